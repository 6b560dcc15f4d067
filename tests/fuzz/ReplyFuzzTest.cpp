// The game server's replies, one family of requests after another, over a real loopback connection: whatever comes
// back, each call ends in exactly one of its callbacks, logs no fault and leaves the save as it was.
#include "engine/store/KeyValueStore.h"
#include "kernel/KernelContr.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/requests/GameRequests.h"
#include "services/requests/TaskRequests.h"
#include "services/requests/UserRequests.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

// Launches the game against a loopback server, then answers its requests with mutants. One member
// holds the body to send, which the test sets just before each call and the server's handler reads
// when the request arrives.
class ReplyFuzzTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The login reply and the settings have to be in place before BeginLaunch, because the launch
    // already awaits answers from the server. With no login text in the corpus, at() throws here.
    loginReply = Replies("login ").at(0);
    Set("alone", "false");
    Set("localHttpPath", server.Url());
    Set("useEncrypt", "false");
    BeginLaunch();
    // Virtual time runs far ahead of a real connection, so each answer is awaited.
    WaitUntil([] {
      LoopbackServer::AwaitAnswers();
      return KernelContr::Instance()->IsModulesInitOver();
    });
    Step(5);
  }

  /// Answers a call with each mutant of the family's replies.
  template <class Reply, class Call>
  void FuzzFamily(std::string_view name, const std::vector<std::string>& replies, Call call) {
    // The caller names Reply because it cannot be deduced: the call is a generic lambda, and the
    // success callback made below needs a definite parameter type.
    fuzz::Fuzz(name, replies, [&](const std::string& body) {
      answer = body;
      // Taken afresh for each mutant, so a change is blamed on the reply that made it and not on
      // an earlier one.
      const std::string before = UserDataToJson(UserDoc());
      int callbacks = 0;
      call([&](const Reply&) { ++callbacks; }, [&](const std::string&) { ++callbacks; });
      // The connection runs in real time, so the answer is awaited before the game steps; steps
      // alone could be over before it came.
      LoopbackServer::AwaitAnswers();
      Step(2);
      EXPECT_EQ(callbacks, 1);
      // The callbacks here throw the reply away, so a changed save would be the work of the
      // request code itself.
      EXPECT_EQ(UserDataToJson(UserDoc()), before);
    });
    EXPECT_FALSE(server.LastRequest().path.empty()) << "the requests never went out";
  }

  // Corpus texts start with their family's name and a space, which is cut off: "gear {}" yields
  // "{}". The space in the prefix makes the whole name match. A family without texts gives an
  // empty list, from which no mutant can be made.
  static std::vector<std::string> Replies(std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& text : fuzz::Corpus("reply")) {
      if (text.starts_with(prefix)) found.push_back(text.substr(prefix.size()));
    }
    return found;
  }

  // Both strings are declared before the server, so they exist when its handler can first run and
  // are destroyed after it.
  std::string loginReply, answer = "{}";
  LoopbackServer server{[this](const LoopbackServer::Request& request) {
    // While the answer is still "{}", as during the launch, /Login gets the good reply and other
    // paths get "{}". Later the mutant goes out as it is, except that one which is exactly "{}"
    // again brings the good reply on /Login.
    return LoopbackServer::Answer{request.path == "/Login" && answer == "{}" ? loginReply : answer};
  }};
};

TEST_F(ReplyFuzzTest, GameRequests) {
  FuzzFamily<StartGame_ResponeData>("reply-start-game", Replies("start "),
                                    [](auto success, auto fail) { Game_StartGame::Call("10002", 0, success, fail); });
  FuzzFamily<Gacha_ResponeData>("reply-gacha", Replies("gacha "), [](auto success, auto fail) {
    Game_Gacha::Call(Game_Gacha::kSingleDraw, success, fail);
  });
  FuzzFamily<UpgradeFunGear_ResponeData>("reply-gear", Replies("gear "), [](auto success, auto fail) {
    Game_UpgradeFunGear::Call("60003", success, fail);
  });
  FuzzFamily<BattleFunGear_ResponeData>("reply-line-up", Replies("line-up "), [](auto success, auto fail) {
    Game_BattleFunGear::Call({"60003"}, success, fail);
  });
}

TEST_F(ReplyFuzzTest, TaskRequests) {
  FuzzFamily<GetDailyTask_ResponeData>("reply-task", Replies("task "), [](auto success, auto fail) {
    Game_GetDailyTask::Call("Daily1", success, fail);
  });
  FuzzFamily<DailyTaskChest_ResponeData>("reply-chest", Replies("chest "),
                                         [](auto success, auto fail) { Game_DailyTaskChest::Call(success, fail); });
  FuzzFamily<SignIn_ResponeData>("reply-sign-in", Replies("sign-in "),
                                 [](auto success, auto fail) { Game_SignIn::Call(success, fail); });
}

TEST_F(ReplyFuzzTest, UserRequests) {
  FuzzFamily<Login_ResponeData>("reply-login", Replies("login "),
                                [](auto success, auto fail) { User_Login::Call("player-7", 0, success, fail); });
  FuzzFamily<JSCode_ResponeData>("reply-code", Replies("code "),
                                 [](auto success, auto fail) { User_JSCode::Call("web-code", success, fail); });
  // This address is separate from the localHttpPath of SetUp and has to point at the same server
  // before the two save families run.
  Settings().dataHttpPath = server.Url();
  FuzzFamily<GetUserData_ResponeData>("reply-get-save", Replies("get-save "), [](auto success, auto fail) {
    Game_UserData::GetUserData("player-7", success, fail);
  });
  FuzzFamily<SaveUserData_ResponeData>("reply-put-save", Replies("put-save "), [](auto success, auto fail) {
    Game_UserData::SaveUserData("player-7", 3, "{}", success, fail);
  });
}

}  // namespace

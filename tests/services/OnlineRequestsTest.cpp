/*
 * Runs the requests against a loopback server to check what is sent, how replies are read and
 * which failures reach the caller. GoOnline prepares the login reply and settings, starts the game
 * and waits for the login; Serve then answers each request from the reply fields that a test may
 * change between calls. StartStage is the usual probe and returns its outcome as text. A callback
 * has run only after AwaitAnswers, so outcomes are read after it.
 */
#include "engine/net/Encoding.h"
#include "engine/net/Http.h"
#include "engine/window/Application.h"
#include "kernel/MyTime.h"
#include "services/requests/GameRequests.h"
#include "services/requests/NetModule.h"
#include "services/requests/TaskRequests.h"
#include "services/requests/UEncrypt.h"
#include "services/requests/UserRequests.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class OnlineRequestsTest : public ServicesTest {
 protected:
  /// Starts the game again against the server, which knows it as "player-7".
  void GoOnline(bool encrypted) {
    // A copy of the current save is given the server's account and area, so the login returns a
    // complete one.
    UserData user = UserDoc();
    user.openId = "player-7";
    user.area = 3;
    loginReply = R"({"code":0,"serverTime":1900000000,"user":)" + UserDataToJson(user) + "}";

    // The settings are written before the engine starts, so the launch already uses the server.
    Set("alone", "false");
    Set("localHttpPath", server.Url());
    Set("serverPublicKey", keys.publicKey);
    Set("useEncrypt", encrypted ? "true" : "false");
    StartEngine();
    BeginLaunch();
    // The login goes out some way into the launch, so the test first waits for it to be pending
    // and only then for its answer.
    WaitUntil([] { return http::PendingCount() > 0; });
    LoopbackServer::AwaitAnswers();
  }

  LoopbackServer::Answer Serve(const LoopbackServer::Request& request) const {
    LoopbackServer::Answer answer = reply;
    if (request.path == "/Login") answer = {loginReply};
    // A plain request, or a test that switched encryption of replies off, gets the answer as it
    // stands.
    if (!request.headers.contains("x-header-encrypt") || !encryptsReplies) return answer;
    // The client sends its AES key in this header, encrypted with the public key. The reply is
    // encrypted with that same key, which is also the initial vector.
    const std::string key = UEncrypt::RSADecrypt(request.headers.at("x-header-token"), keys.privateKey, "PEM");
    return {UEncrypt::EncryptByAES(answer.body, key, key)};
  }

  /// What came of a stage start: the energy left, or the error.
  static std::string StartStage(bool showWait = false) {
    // Appending means that a request answered twice would show both texts. The callbacks hold a
    // reference to this local, so the answers must be awaited before returning.
    std::string outcome;
    Game_StartGame::Call(
        "10002", 1, [&](const StartGame_ResponeData& answer) { outcome += "left " + ToText(answer.leftEnergy); },
        [&](const std::string& error) { outcome += "failed: " + error; }, showWait);
    // Checked before the answer arrives, while the overlay should still be up.
    EXPECT_EQ(IsShown("WaitUI"), showWait);
    LoopbackServer::AwaitAnswers();
    return outcome;
  }

  // Compared as exact text, so the order of the fields counts as well.
  static constexpr const char* kStageRequest = R"({"openID":"player-7","LevelID":"10002","area":3,"levelDegree":1})";

  const UEncrypt::PemKeyPair keys = UEncrypt::CreateKey_PEM_PKCS8(1024);
  std::string loginReply;
  LoopbackServer::Answer reply{R"({"code":0,"leftEnergy":11})"};
  bool encryptsReplies = true;
  // Declared last, so the keys and replies its handler reads exist before the server starts and
  // are still there when it stops.
  LoopbackServer server{[this](const LoopbackServer::Request& request) { return Serve(request); }};
};

TEST_F(OnlineRequestsTest, LogsInAndPostsPlainRequests) {
  GoOnline(false);
  EXPECT_EQ(MyTime::SystemTime(), 1900000000);
  EXPECT_EQ(StartStage(), "left 11");

  const LoopbackServer::Request sent = server.LastRequest();
  EXPECT_EQ(sent.path, "/StartGame");
  EXPECT_EQ(sent.body, kStageRequest);
  EXPECT_EQ(sent.headers.at("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(sent.headers.at("x-header-ts"), ToText(ToInt64(Time::WallClock())));
  // The token is sent even with plain requests: 128 encrypted bytes make 172 Base64 characters.
  EXPECT_EQ(sent.headers.at("x-header-token").size(), 172u);
  EXPECT_FALSE(sent.headers.contains("x-header-encrypt"));

  Game_GetDailyTask::Call("Daily1", nullptr);
  LoopbackServer::AwaitAnswers();
  EXPECT_EQ(server.LastRequest().path + server.LastRequest().body,
            R"(/GetDailyTask{"openID":"player-7","area":3,"taskID":"Daily1"})");

  // Deleting user data goes to its own address, so a different path prefix shows which setting was
  // used.
  Settings().dataHttpPath = server.Url() + "/other";
  Game_UserData::DeleteUserData("player-7", nullptr);
  LoopbackServer::AwaitAnswers();
  EXPECT_EQ(server.LastRequest().path, "/other/data/api/deleteUserData");
  EXPECT_THAT(log.text, Not(HasSubstr("player-7")));
}

TEST_F(OnlineRequestsTest, TheOpensslCommandDecryptsAnEncryptedRequest) {
  // Decrypts with an independent tool, so an error shared by the game's own encrypt and decrypt
  // code could not hide here.
  GoOnline(true);
  EXPECT_EQ(StartStage(), "left 11");

  const LoopbackServer::Request sent = server.LastRequest();
  const TemporaryFolder folder;
  folder.Write("key.pem", keys.privateKey);
  folder.Write("token", Base64Decode(sent.headers.at("x-header-token")).value());
  folder.Write("body", json::Value::Parse(sent.body)["data"].AsString());
  // openssl enc takes its key and vector as hex digits, so od turns the 16 key bytes into 32 of
  // them. The && links carry a failed decryption into the exit status checked below.
  const std::string script = "cd " + folder.Path().string() + R"( &&
      openssl pkeyutl -decrypt -inkey key.pem -pkeyopt rsa_padding_mode:oaep -in token -out key &&
      key=$(od -An -v -tx1 key | tr -d ' \n') &&
      openssl enc -d -aes-128-cbc -a -A -K $key -iv $key -in body -out plain)";
  ASSERT_EQ(std::system(script.c_str()), 0);

  EXPECT_EQ(folder.Read("plain"), kStageRequest);
  EXPECT_THAT(log.text, testing::AllOf(Not(HasSubstr("player-7")), Not(HasSubstr(folder.Read("key")))));
}

TEST_F(OnlineRequestsTest, ErrorStatusesAndGarbageTakeTheFailPath) {
  GoOnline(false);
  // A status of 500 fails even with a good body. The others are empty, not JSON, not an object,
  // without a code, or have the code as text instead of a number.
  const LoopbackServer::Answer bad[] = {
      {R"({"code":0})", 500}, {""}, {"<html>"}, {"null"}, {"[]"}, {R"({"error":"busy"})"}, {R"({"code":"0"})"}};
  for (const LoopbackServer::Answer& answer : bad) {
    reply = answer;
    EXPECT_THAT(StartStage(), testing::StartsWith("failed: ")) << answer.body;
  }
  // Failures of requests made without the wait overlay open no dialog.
  EXPECT_FALSE(IsShown("DialogUI"));

  // The request is now encrypted but the answer is plain, so decryption fails. With the overlay
  // requested, it has to close and a dialog has to appear.
  NetModule::Instance()->useEncrypt = true;
  encryptsReplies = false;
  reply = {R"({"code":0})"};
  EXPECT_THAT(StartStage(true), testing::StartsWith("failed: "));
  EXPECT_FALSE(IsShown("WaitUI"));
  EXPECT_TRUE(IsShown("DialogUI"));
}

TEST_F(OnlineRequestsTest, AnAnswerLackingWhatItsCallerUsesTakesTheFailPath) {
  GoOnline(false);
  std::string outcome;
  // Accepts any reply type as well as the error text, so one helper serves both callbacks of every
  // request.
  const auto heard = [&](std::string_view what) { return [&outcome, what](const auto&) { outcome = what; }; };
  const std::pair<std::string, std::function<void()>> cases[] = {
      {R"({"code":0})", [&] { Game_UpgradeFunGear::Call("60003", heard("ok"), heard("failed")); }},
      {R"({"code":3})", [&] { Game_UpgradeFunGear::Call("60003", heard("ok"), heard("failed")); }},
      {R"({"code":0,"rewardList":[null]})", [&] { Game_Gacha::Call(1, heard("ok"), heard("failed")); }},
      {R"({"code":0,"taskIDs":["NoSuchTask"]})",
       [&] { Game_GetDailyTask::Call("Daily1", heard("ok"), heard("failed")); }},
      {R"({"code":0,"reward":[null]})", [&] { Game_DailyTaskChest::Call(heard("ok"), heard("failed")); }},
      {R"({"code":0,"taskID":""})", [&] { Game_SignIn::Call(heard("ok"), heard("failed")); }},
      {R"({"code":1,"taskID":""})", [&] { Game_SignIn::Call(heard("ok"), heard("failed")); }},
  };
  for (const auto& [answer, call] : cases) {
    reply = {answer};
    // Cleared so that a request which never answers cannot pass on the previous outcome.
    outcome.clear();
    call();
    LoopbackServer::AwaitAnswers();
    // Only an answer with code 0 must carry the data its caller uses. Codes 3 and 1 are refusals,
    // which pass through to the normal callback without it.
    const bool isUsable = answer.starts_with(R"({"code":3)") || answer.starts_with(R"({"code":1)");
    EXPECT_EQ(outcome, isUsable ? "ok" : "failed") << answer;
  }
}

TEST_F(OnlineRequestsTest, ALoginWithoutAUsableSaveOrKeyFails) {
  GoOnline(false);
  int failures = 0;
  const auto logIn = [&] {
    User_Login::Call(
        "id", 0, [](const auto&) { ADD_FAILURE(); }, [&](const std::string&) { ++failures; });
    LoopbackServer::AwaitAnswers();
    Step(2);
  };
  // The first reply has no save and the second an empty one; neither may reach the success
  // callback.
  for (const char* answer : {R"({"code":0})", R"({"code":0,"user":{}})"}) {
    loginReply = answer;
    logIn();
  }
  // With an unreadable key the request cannot build its token, which adds the third failure.
  Settings().serverPublicKey = "no key";
  logIn();
  EXPECT_EQ(failures, 3);
}

TEST_F(OnlineRequestsTest, TheTimeComesFromTheDateHeader) {
  // Ten seconds after the epoch are 10000 milliseconds. An unreadable date and an empty one
  // produce different messages.
  const std::pair<const char*, const char*> cases[] = {{"Thu, 01 Jan 1970 00:00:10 GMT", "10000"},
                                                       {"noon", "无法解析服务器 Date Header: noon"},
                                                       {"", "服务器未返回 Date Header 或 Header 为空"}};
  for (const auto& [header, expected] : cases) {
    reply.headers["Date"] = header;
    std::string outcome;
    NetModule::Instance()->GetServerUtcMillis([&](int64_t millis) { outcome = ToText(millis); },
                                              [&](const std::string& error) { outcome = error; }, server.Url());
    LoopbackServer::AwaitAnswers();
    EXPECT_EQ(outcome, expected);
  }
}

TEST_F(OnlineRequestsTest, StartUpWaitsForTheServersTimeButNotForEver) {
  if (!Application::HasNetwork()) GTEST_SKIP() << "The time is only asked for while the machine has a network";
  Set("timeHttpPath", server.Url());
  const auto launch = [this] {
    StartEngine();
    BeginLaunch();
    // Answers are awaited again on each pass, because a failed time request is followed by further
    // attempts.
    WaitUntil([] {
      LoopbackServer::AwaitAnswers();
      return NetModule::Instance()->serveTimeOver;
    });
  };

  // No date is served yet, so the launch gives up after nine counted failures and leaves the
  // server time at 0.
  launch();
  EXPECT_EQ(NetModule::Instance()->serverTp, 0);
  EXPECT_EQ(NetModule::Instance()->serverFailNum, 9);

  // This date is 1900000000 seconds after the epoch, the value expected once a fresh launch has
  // read it.
  reply.headers["Date"] = "Sun, 17 Mar 2030 17:46:40 GMT";
  launch();
  EXPECT_EQ(NetModule::Instance()->serverTp, 1900000000);
}

}  // namespace

// What the native side sends: messages of its own accord, and answers to the game's calls. A mutant never faults,
// never damages the save, and a call still ends in exactly one of its callbacks.
#include "engine/store/KeyValueStore.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/platform/JsApiBridge.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/services/ServicesTest.h"

namespace {

using BridgeFuzzTest = ServicesTest;

// An ASSERT inside the lambda leaves only the lambda, so control returns to Fuzz, whose own
// failure check then keeps the mutant and ends the run.
TEST_F(BridgeFuzzTest, MessagesDoNoHarm) {
  fuzz::Fuzz("bridge-message", fuzz::Corpus("bridge"), [this](const std::string& message) {
    PlatformModule::OnMessageReceived(message);
    Step(3);
    ASSERT_TRUE(ParseUserData(KeyValueStore::Instance().GetText(UserDataHandler::userSaveKey)).document);
  });
}

TEST_F(BridgeFuzzTest, AVideoEndsInOneCallbackWhateverTheAnswer) {
  const std::vector<std::string> answers = {R"({"status":"reward"})", R"({"status":"noAds"})",
                                            R"({"status":"cancel"})"};
  fuzz::Fuzz("bridge-video", answers, [this](const std::string& answer) {
    Arrange("WatchVideo", {.answer = answer});
    int callbacks = 0;
    PlatformModule::Instance()->WatchVideo([&] { ++callbacks; }, "Patrol", [&] { ++callbacks; });
    Wait(2.5);
    // Both callbacks bump the same counter, so 1 rules out silence, a repeated call and one call
    // of each.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(IsShown("WaitUI"));
  });
}

TEST_F(BridgeFuzzTest, ABValuesTakeOnlyWhatTheyCanRead) {
  Wait(5.5);  // The query that start-up makes.
  const std::vector<std::string> answers = {
      R"([{"params":[{"params_name":"abtest2","value":"b"},{"params_name":"abtest5","value":"a"}]}])"};
  fuzz::Fuzz("bridge-abtest", answers, [this](const std::string& answer) {
    Arrange("KrABTestValue", {.answer = answer});
    PlatformModule::Instance()->KrABTestValue(nullptr);
    Wait(5.5);
    // An answer that reads well may log nothing, and the loop then checks nothing. Whatever is
    // logged has to be the parse failure, so another kind of error fails the test.
    for (const std::string& error : TakeErrors())
      EXPECT_THAT(error, testing::HasSubstr("Failed to parse KrABTestValue"));
    // Nothing here clears the two keys between mutants, so a value may stem from an earlier
    // answer; the check holds either way.
    for (const char* key : {"Abtest2", "Abtest5"}) {
      EXPECT_THAT(KeyValueStore::Instance().GetText(key), testing::AnyOf("", "a", "b")) << key;
    }
  });
}

TEST_F(BridgeFuzzTest, AWebPageAnswerEndsAtMostOneCall) {
  const std::vector<std::string> answers = {R"({"callId": 0, "result": {"ok": 1}})",
                                            R"({"callId": "1", "result": "done"})",
                                            R"({"callId": 2, "error": "closed"})", R"({"callId": 3})"};
  fuzz::Fuzz("bridge-page", answers, [this](const std::string& answer) {
    JsApiBridge bridge;
    // The page function does nothing, so the calls are left waiting for the two deliveries below.
    bridge.pageFunction = [](int, const std::string&) {};
    int callbacks = 0;
    for (int i = 0; i < 4; ++i)
      bridge.CallJsAsync(
          "Share", nullptr, [&](auto) { ++callbacks; }, [&](auto) { ++callbacks; });
    bridge.OnJsSuccess(answer);
    bridge.OnJsError(answer);
    // The same text is delivered once as a success and once as an error. Each delivery may end one
    // of the four calls at most, so two is the limit, and none is allowed.
    EXPECT_LE(callbacks, 2);
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr(" parse failed: "));
  });
}

}  // namespace

/*
 * Checks that a bridge call into the web page reaches its caller exactly once, on the success or
 * the error path, and that answers are matched to calls by id.
 */
#include <gmock/gmock.h>

#include "services/platform/JsApiBridge.h"
#include "tests/support/ConsoleLines.h"

namespace {

class JsApiBridgeTest : public testing::Test {
 protected:
  void Call() {
    bridge.CallJsAsync(
        "Share", nullptr, [this](const std::string& result) { heard.push_back("ok " + result); },
        [this](const std::string& error) { heard.push_back("error " + error); });
  }

  JsApiBridge bridge;
  std::vector<std::string> heard;
  ConsoleLines log;
};

TEST_F(JsApiBridgeTest, FailsAtOnceOutsideTheWebBuild) {
  // No page function is set, so the error has to arrive before the call returns; nothing could
  // answer later.
  Call();
  EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith("error ")));
}

TEST_F(JsApiBridgeTest, EachCallHearsItsFirstReadableAnswer) {
  // A null parameter object is sent as {}.
  bridge.pageFunction = [](int, const std::string& request) { EXPECT_EQ(request, R"({"Func":"Share","Params":{}})"); };
  for (int i = 0; i < 3; ++i) Call();

  // An answer without an id reaches nobody. Call 1 is answered first, and its later error is only
  // logged. The id "0" is accepted as text, and an error without a message gets a default one.
  bridge.OnJsSuccess(R"({"result": "whose?"})");
  bridge.OnJsSuccess(R"({"callId": 1, "result": {"ok": 1}})");
  bridge.OnJsError(R"({"callId": 1})");
  bridge.OnJsSuccess(R"({"callId": "0", "result": "done"})");
  bridge.OnJsError(R"({"callId": 2})");

  EXPECT_THAT(heard, testing::ElementsAre(R"(ok {"ok":1})", "ok done", "error Unknown JS error."));
  EXPECT_THAT(log.text, testing::HasSubstr("OnJsSuccess parse failed"));
  EXPECT_THAT(log.text, testing::HasSubstr("No pending JS callback found for ID: 1 (Error)"));
}

}  // namespace

/*
 * Sends real requests to a server on this machine and checks the answers, the error texts and what
 * a shutdown discards. `http::Send` answers through a callback, so `Fetch` waits for it and
 * returns the response as a plain value. The server echoes the body and names the method in a
 * header, which shows the tests what arrived.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/MainThread.h"
#include "tests/support/LoopbackServer.h"

namespace {

class HttpTest : public testing::Test {
 protected:
  static http::Response Fetch(http::Request request) {
    http::Response result;
    http::Send(std::move(request), [&](const http::Response& response) { result = response; });
    // The callback writes into the local `result`, so it must have run before this returns.
    LoopbackServer::AwaitAnswers();
    return result;
  }

  LoopbackServer server{[](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
    if (request.path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return {"got " + request.body, request.path == "/missing" ? 404 : 200, {{"X-Method", request.method}}};
  }};
};

TEST_F(HttpTest, SendsEachMethodWithHeadersAndBody) {
  // The explicit length keeps the zero byte; from the literal alone the string would end after
  // `a`.
  const std::string body("a\0b", 3);
  const http::Response posted = Fetch({http::Method::Post, server.Url(), {{"x-token", "t"}}, body});
  EXPECT_TRUE(posted.Ok());
  EXPECT_EQ(posted.body, "got " + body);
  EXPECT_EQ(server.LastRequest().headers.at("x-token"), "t");

  EXPECT_EQ(Fetch({.url = server.Url()}).Header("x-method"), "GET");
  EXPECT_EQ(Fetch({http::Method::Head, server.Url()}).Header("x-method"), "HEAD");
}

TEST_F(HttpTest, FailuresSayWhy) {
  using testing::HasSubstr;
  EXPECT_THAT(Fetch({.url = server.Url() + "/missing"}).error, HasSubstr("404"));
  EXPECT_THAT(Fetch({.url = server.Url() + "/slow", .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
  // Even an empty body is answered with `got `, four bytes against a limit of three.
  EXPECT_THAT(Fetch({.url = server.Url(), .maxAnswerBytes = 3}).error, HasSubstr("too long"));
  EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}).error, HasSubstr("protocol"));
  EXPECT_FALSE(Fetch({.url = ""}).Ok());
}

TEST_F(HttpTest, ShutdownDropsWhatIsUnderWay) {
  http::Send({.url = server.Url()}, [](const http::Response&) { ADD_FAILURE() << "answered after shutdown"; });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  http::Shutdown();
  // Runs whatever was posted to the main thread, so an answer that slipped past the shutdown would
  // fail the test here.
  MainThread::RunPosted();
  EXPECT_TRUE(Fetch({.url = server.Url()}).Ok());
}

}  // namespace

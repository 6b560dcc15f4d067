/*
 * Answers HTTP requests on a thread of its own and keeps the latest one for the test to read. The
 * constructor returns only once the server runs, so a test can send requests straight away.
 */
#include "tests/support/LoopbackServer.h"

// The library's classes are laid out by the options it was built with.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/net/Http.h"

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  Request last;
  std::thread thread;
};

LoopbackServer::LoopbackServer(std::function<Answer(const Request&)> answer) : state(std::make_unique<State>()) {
  const auto serve = [this, answer](const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method, in.path, in.body, {in.headers.begin(), in.headers.end()}};
    {
      const std::scoped_lock lock(state->mutex);
      state->last = request;
    }
    // Called after the lock is released, so the test's function may itself call LastRequest
    // without a deadlock.
    const Answer given = answer(request);
    out.status = given.status;
    out.headers.insert(given.headers.begin(), given.headers.end());
    out.set_content(given.body, "text/plain");
  };
  // With a limit of one request, no connection is kept open for a next one.
  state->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // Binding happens before the thread starts, so the port is known by the time Url can be called.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // The game's own HTTP side is shut down while the server still listens; join then waits for the
  // listening thread to end.
  http::Shutdown();
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

LoopbackServer::Request LoopbackServer::LastRequest() const {
  const std::scoped_lock lock(state->mutex);
  return state->last;
}

void LoopbackServer::AwaitAnswers() {
  while (http::PendingCount() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MainThread::RunPosted();
  }
}

// Web requests. They run on a thread of their own; answers come back through the main-thread queue.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

enum class Method { Get, Post, Head };

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  Method method = Method::Get;
  std::string url{};  ///< http or https only. Certificates are verified.
  Headers headers{};
  std::string body{};
  float timeoutSeconds = 10;
  std::size_t maxAnswerBytes = 16 << 20;
};

struct Response {
  /// Why the request failed: no connection, a time-out, an error status or too long an answer. Empty on success.
  std::string error;
  int status = 0;
  Headers headers;
  std::string body;

  bool Ok() const { return error.empty(); }
  /// The value of a header, whatever its letter case; empty if it is missing.
  std::string Header(std::string_view name) const;
};

/// Starts a request. `done` runs once, on the main thread, in a later frame: it must capture Refs, not pointers.
void Send(Request request, std::function<void(const Response&)> done);

/// How many requests have not been answered yet.
int PendingCount();

/// Drops every request without running its callback, and ends the thread. The next Send starts afresh.
void Shutdown();

}  // namespace http

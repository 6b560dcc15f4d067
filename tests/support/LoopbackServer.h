// A web server on this machine that answers every request with the test's function.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class LoopbackServer {
 public:
  struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;
  };
  struct Answer {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
  };

  /// `answer` runs on the server's thread.
  explicit LoopbackServer(std::function<Answer(const Request&)> answer);
  ~LoopbackServer();

  /// As in "http://127.0.0.1:40123".
  std::string Url() const;
  Request LastRequest() const;

  /// Runs the main-thread queue until every web request of the game has had its answer.
  static void AwaitAnswers();

 private:
  struct State;
  std::unique_ptr<State> state;
};

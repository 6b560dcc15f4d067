// The fork that every game request takes: its local rule, or the server.
#pragma once

#include "config/ConfigModule.h"
#include "services/requests/NetModule.h"

/// Who hears the answer, and how the player waits for it.
template <class Response>
struct Caller {
  OnReply<Response> succee;
  OnFail fail;
  bool showWait;

  /// Once the player has acknowledged a failure, the game restarts: it no longer knows what the server holds.
  template <class Request>
  void Post(std::string_view url, const Request& request) const {
    NetModule::Instance()->SPost<Response>(url, request, succee, fail, showWait, /*failedReturn=*/true);
  }

  template <class Request, class Rule>
  void Ask(std::string_view endpoint, const Request& request, Rule localRule) const {
    if (!Settings().alone) return Post("/" + std::string(endpoint), request);
    const Response response = localRule();
    if (succee) succee(response);
  }
};

template <class Response>
Caller(OnReply<Response>, OnFail, bool) -> Caller<Response>;

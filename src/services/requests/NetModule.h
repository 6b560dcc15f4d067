// Talks to the game server, and settles the server's time at start-up. docs/services.md has the wire format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "kernel/ModuleBase.h"
#include "services/requests/Reply.h"

class NetModule : public Module<NetModule> {
 public:
  NetModule() : Module("网络模块") {}

  void Init() override;
  void ModuleUpdate() override;

  /// Posts a record, encrypted if the settings say so, and hands the reply's record to `success`. A `url` without a
  /// scheme lies under the base path. On any failure `fail` runs, if there is one, and then ShowFail.
  template <class T, class Request>
  void SPost(std::string_view url, const Request& requestData, OnReply<T> success, OnFail fail, bool showWait,
             bool failedReturn) {
    const auto read = [success = std::move(success)](const std::string& text) -> Action {
      return [success, reply = ReadReply<T>(json::Value::Parse(text))] { CallIfSet(success, reply); };
    };
    PostSigned({ResolveUrl(url), json::Stringify(requestData), read, std::move(fail), showWait, failedReturn});
  }

  /// The same without token or encryption; `success` gets the reply's text.
  template <class Request>
  void NPost(std::string_view url, const Request& requestData, OnReply<std::string> success, OnFail fail, bool showWait,
             bool failedReturn) {
    const auto read = [success = std::move(success)](const std::string& text) -> Action {
      return [success, text] { CallIfSet(success, text); };
    };
    Send({ResolveUrl(url), json::Stringify(requestData), read, std::move(fail), showWait, failedReturn});
  }

  /// Reads the time, in milliseconds since 1970, off the "Date" header of any page.
  void GetServerUtcMillis(std::function<void(int64_t)> success, OnFail fail, std::string_view url);

  /// The failure dialog, shown only if the player was kept waiting. With `failedReturn` its button restarts the game.
  static void ShowFail(bool isWait, bool failedReturn);

  bool useEncrypt = false;
  std::string path;
  /// The server's time in seconds at the moment it was fetched; 0 if it is not known.
  int64_t serverTp = 0;
  int serverFailNum = 0;
  /// Start-up may go on: the time is settled, given up, or, with no `timeHttpPath`, not asked for.
  bool serveTimeOver = false;
  bool serTimeSucc = false;

 private:
  struct Post {
    std::string url;
    std::string body;
    /// Throws if the reply is unusable; otherwise returns the step that delivers it.
    std::function<Action(const std::string&)> read;
    OnFail fail;
    bool showWait;
    bool failedReturn;
    std::vector<std::pair<std::string, std::string>> headers;
  };

  template <class T>
  static T ReadReply(const json::Value& document) {
    T reply;
    document.Expect(json::Value::Kind::Object);
    // Some other JSON, such as a proxy's error page, would otherwise read as a success.
    if (requires { reply.code; } && document["code"].IsNull()) throw json::Error("the reply has no result code");
    json::Read(document, reply);
    if constexpr (requires { reply.Validate(); }) reply.Validate();
    return reply;
  }

  std::string ResolveUrl(std::string_view url) const;
  void PostSigned(Post post);
  void Sign(Post& post) const;
  void Send(Post post);
  static void Deliver(const Post& post, const std::string& reply);
  static void Fail(const Post& post, const std::string& error);

  void PollServerTime();
  void SettleServerTime(int64_t millis);

  float maxGetSeverTimeIng = 10;
  float timeInterval = 0;
};

/*
 * Carries each posted record through one path and finds out the server's time at start-up.
 * PostSigned adds the token and, if set, the encryption, Send puts the request on the wire, and
 * the answer ends in Deliver or Fail. Each Post takes its own reader and callbacks along, so
 * requests can overlap without sharing state. Separately, ModuleUpdate drives the time polling
 * frame by frame until `serveTimeOver` is set, which needs Init to have run first.
 */
#include "services/requests/NetModule.h"

#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Console.h"
#include "engine/core/Date.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/Cipher.h"
#include "engine/net/Http.h"
#include "engine/window/Application.h"
#include "kernel/Debuger.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/global/DialogUI.h"
#include "services/requests/UEncrypt.h"

namespace {

// AES takes keys of 16, 24 or 32 bytes, so this cannot be set to any other length.
constexpr int kRequestKeyLength = 16;
constexpr float kPostTimeoutSeconds = 10;
constexpr float kTimeFetchTimeoutSeconds = 6;
constexpr float kSecondsBetweenTimeFetches = 1;
constexpr int64_t kMillisPerSecond = 1000;

/// The overlay stays until the request ends, and a quick request is over before it can be seen.
constexpr float kOverlayCloseSeconds = 100000;
constexpr float kOverlayHiddenSeconds = 0.5f;

// An empty `error` marks success; `seconds` means something only then.
struct FetchedTime {
  int64_t seconds = 0;
  std::string error;
};

// A header of "Thu, 01 Jan 1970 00:01:00 GMT" gives 60, which GetServerUtcMillis passes on as
// 60000 and SettleServerTime divides back to 60.
FetchedTime ReadDateHeader(const http::Response& response) {
  if (!response.Ok()) return {.error = response.error};
  const std::string date = response.Header("Date");
  if (date.empty()) return {.error = "服务器未返回 Date Header 或 Header 为空"};
  const std::optional<int64_t> seconds = Date::Parse(date, Date::kRfc1123);
  if (!seconds) return {.error = "无法解析服务器 Date Header: " + date};
  return {.seconds = *seconds};
}

// Runs every frame while the device is offline, so it must return early if the dialog is already
// up. It also waits for the screens and tables, since the dialog and its texts come from them.
void ShowNoNetworkDialog() {
  const Ptr<UIModule> screens = UIModule::Instance();
  const Ptr<DataModule> data = DataModule::Instance();
  if (!screens || !screens->isInitOver || !data || !data->isInitOver || screens->IsShown(DialogUI::UIName)) return;

  UI_Utility::ShowCheckDialog(Lz().GetNetLanguageCode());
  GetUI<DialogUI>()->SetButtonTitles(Lz().GetNetLanguageCode1(), {});
}

}  // namespace

void NetModule::Init() {
  path = Settings().useLocalHttp ? Settings().localHttpPath : Settings().netHttpPath;
  useEncrypt = Settings().useEncrypt;
  serveTimeOver = Settings().timeHttpPath.empty();
  InitOver();
}

// While offline PollServerTime is not called, so the time limit for the server's answer stands
// still as well.
void NetModule::ModuleUpdate() {
  if (!isInitOver || serveTimeOver) return;
  if (Application::HasNetwork()) {
    PollServerTime();
  } else {
    ShowNoNetworkDialog();
  }
}

// No separator is put between the two parts, so the base path has to bring its own.
std::string NetModule::ResolveUrl(std::string_view url) const {
  const bool isAbsolute = Contains(url, "http:") || Contains(url, "https:");
  return (isAbsolute ? "" : path) + std::string(url);
}

void NetModule::PostSigned(Post post) {
  Console::Debug("POST::{} ({} bytes)", post.url, post.body.size());
  try {
    Sign(post);
  } catch (const CipherError& error) {
    // Delayed by a frame, so that the caller does not get its failure while still inside SPost.
    // The overlay is not up yet, as only Send shows it.
    DelayFrame(this, [post, reason = fmt::format("serverPublicKey: {}", error.what())] { Fail(post, reason); });
    return;
  }
  Send(std::move(post));
}

// There are three cases. Without encryption and without a public key the post stays as it is; with
// just the key it gains the token header over a plain body; with encryption the body and the reply
// are encrypted too.
void NetModule::Sign(Post& post) const {
  if (!useEncrypt && UEncrypt::publicKey().empty()) return;
  const std::string key = UEncrypt::GetRandomString(kRequestKeyLength);
  post.headers.emplace_back("x-header-token", UEncrypt::RSAEncrypt(key, UEncrypt::publicKey(), "PEM"));
  if (!useEncrypt) return;

  post.headers.emplace_back("x-header-encrypt", "True");
  post.body = json::Value::Object({{"data", UEncrypt::EncryptByAES(post.body, key, key)}}).Dump();
  // The reply is decrypted with this request's own key, so the reader keeps a copy of it. The old
  // reader is moved into the new one, which then takes its place.
  post.read = [key, readPlain = std::move(post.read)](const std::string& reply) {
    return readPlain(UEncrypt::DecryptByAES(reply, key, key));
  };
}

void NetModule::Send(Post post) {
  if (post.showWait) UI_Utility::ShowShortWait("", kOverlayCloseSeconds, kOverlayHiddenSeconds);

  // The body can be moved out because Deliver and Fail use only the URL, the reader, the callbacks
  // and the flags.
  http::Request request{http::Method::Post, post.url, post.headers, std::move(post.body), kPostTimeoutSeconds};
  request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
  request.headers.emplace_back("x-header-ts", ToText(ToInt64(Time::WallClock())));

  http::Send(std::move(request), Owned(this, [post](const http::Response& response) {
               // Hidden before the callbacks run; otherwise an overlay opened by a follow-up
               // request would be closed here.
               if (post.showWait) UI_Utility::HideShortWait();
               response.Ok() ? Deliver(post, response.body) : Fail(post, response.error);
             }));
}

void NetModule::Deliver(const Post& post, const std::string& reply) {
  Console::Debug("POST::{} answered ({} bytes)", post.url, reply.size());
  Action succeed;
  try {
    succeed = post.read(reply);
  } catch (const std::exception& error) {
    return Fail(post, fmt::format("The reply cannot be read: {}", error.what()));
  }
  // Runs outside the `try`, so an exception from the caller's own code is not reported as an
  // unreadable reply.
  succeed();
}

void NetModule::Fail(const Post& post, const std::string& error) {
  Debuger::Warn("POST::" + post.url + "::" + error);
  if (!post.fail) return;
  post.fail(error);
  ShowFail(post.showWait, post.failedReturn);
}

void NetModule::ShowFail(bool isWait, bool failedReturn) {
  if (!isWait) return;
  UI_Utility::ShowCheckDialog("网络请求失败,请检查网络后重试!", [failedReturn] {
    if (failedReturn) KernelContr::Restart();
  });
}

// A HEAD request is enough, as only a header is read. `success` must be set, while `fail` may be
// empty.
void NetModule::GetServerUtcMillis(std::function<void(int64_t)> success, OnFail fail, std::string_view url) {
  const http::Request request{http::Method::Head, ResolveUrl(url), {}, {}, kTimeFetchTimeoutSeconds};
  http::Send(request, Owned(this, [success, fail, url = request.url](const http::Response& response) {
               const FetchedTime time = ReadDateHeader(response);
               if (time.error.empty()) return success(time.seconds * kMillisPerSecond);
               Debuger::Warn("GetServerUtcMillis::" + url + "::" + time.error);
               CallIfSet(fail, time.error);
             }));
}

// A new fetch starts without waiting for the last one, so several can be under way. With frames of
// 0.5 s the first starts on the third frame, since 1.0 is not above the limit, and polling gives
// up on the twentieth.
void NetModule::PollServerTime() {
  timeInterval += Time::Delta();
  if (timeInterval > kSecondsBetweenTimeFetches) {
    timeInterval = 0;
    const auto countFailure = [this](const std::string& error) {
      Debuger::Warn("获取服务器时间失败: " + error);
      ++serverFailNum;
    };
    GetServerUtcMillis([this](int64_t millis) { SettleServerTime(millis); }, countFailure, Settings().timeHttpPath);
  }

  maxGetSeverTimeIng -= Time::Delta();
  if (maxGetSeverTimeIng <= 0) {
    Debuger::Warn("获取服务器时间超时");
    serveTimeOver = true;
  }
}

void NetModule::SettleServerTime(int64_t millis) {
  const int64_t seconds = millis / kMillisPerSecond;
  Console::Debug("服务器 本地时间: {} serverMillis:{}", Date::Format(Date::UtcToLocal(seconds), "%F %T"), millis);
  // Overlapping fetches can each arrive here; the first one counts. An answer that comes after
  // polling gave up is still stored.
  if (serTimeSucc) return;
  serverTp = seconds;
  serTimeSucc = true;
  serveTimeOver = true;
}

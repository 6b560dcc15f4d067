/*
 * Fetches strictly in turn: the next request goes out only after the last one was answered, so
 * results follow the order of the URLs. An answer is judged as it arrives, and its error field
 * carries the verdict.
 */
#include "kernel/resources/DownloadJsonHelper.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/net/Http.h"

namespace {

DownloadJsonResult ToDownloadResult(const std::string& url, const http::Response& response) {
  DownloadJsonResult result{url, response.body, response.error};
  if (response.Ok()) {
    // A parse failure puts its message into result.error. Valid JSON such as [1] passes here but
    // is refused by the next check.
    const auto parsed = json::TryParse<json::Value>(response.body, &result.error);
    if (parsed && !parsed->IsObject()) result.error = "not a JSON object";
  }
  if (result.error.empty()) {
    Console::Debug("[下载成功] {}\n内容长度: {}字节", url, result.json.size());
  } else {
    Console::Error("[下载失败] {}: {}", url, result.error);
  }
  return result;
}

}  // namespace

Routine DownloadJsonHelper::DownloadMultipleJson(const std::vector<std::string>& urls,
                                                 std::vector<DownloadJsonResult>& results) {
  // The callback writes to locals of this routine, so it is tied to a scope that ends with them.
  const Scope waiting;
  for (const std::string& url : urls) {
    bool answered = false;
    http::Send({.url = url}, Owned(waiting, [&](const http::Response& response) {
                 results.push_back(ToDownloadResult(url, response));
                 answered = true;
               }));
    co_await Until([&answered] { return answered; });
  }
}

/*
 * Runs web requests through libcurl's multi interface on one worker thread and hands the answers
 * back on the main thread. Send keeps the callback under a new id and gives the request to the
 * Worker, which wraps it in a Transfer, drives it and posts the finished Response to Deliver.
 * Deliver finds the callback again by its id. The mutex guards only the list of waiting transfers;
 * the callbacks, the id counter and the worker pointer have no lock, so Send, PendingCount and
 * Shutdown belong on the main thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace http {
namespace {

constexpr long kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 5;
constexpr int kIdleWaitMilliseconds = 1000;

/// One request on its way, with everything the library reads from or writes to meanwhile.
class Transfer {
 public:
  Transfer(int id, Request toSend) : id(id), request(std::move(toSend)) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Zero would mean no time limit to libcurl, so a timeout of 0 seconds becomes 1 millisecond.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, ToInt(request.timeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    SetMethod();
    SetHeaders();
  }

  ~Transfer() {
    // The handle goes first, because it still points to the header list.
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  // The handle keeps `this` for Receive, so a Transfer must stay at one address; its owners pass a
  // unique_ptr around instead.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Moves the response out, so it can be called only once, after the transfer has ended.
  Response Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Request -1 is the last one made, so after redirects only the final answer's headers are
    // kept.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, -1, header));) {
      response.headers.emplace_back(header->name, Trim(header->value));
    }

    if (result == CURLE_WRITE_ERROR) {
      response.error = "The answer is too long";
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = "HTTP status " + std::to_string(status);
    }
    return std::move(response);
  }

  const int id;
  CURL* const handle = curl_easy_init();

 private:
  // Runs inside curl_multi_perform on the worker thread. Refusing a chunk ends the transfer with
  // CURLE_WRITE_ERROR, which Finish turns into its own message; the body received so far stays in
  // the response.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.response.body.size() + count > transfer.request.maxAnswerBytes) return CURL_WRITEFUNC_ERROR;
    transfer.response.body.append(bytes, count);
    return count;
  }

  void SetMethod() {
    if (request.method == Method::Post) {
      // libcurl does not copy this data: it reads from `request`, which lives as long as the
      // handle.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      return;  // Not redirected: its body and headers are meant for this server alone.
    }
    curl_easy_setopt(handle, CURLOPT_NOBODY, request.method == Method::Head ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  }

  void SetHeaders() {
    for (const auto& [name, value] : request.headers)
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  }

  const Request request;
  Response response;
  curl_slist* headers = nullptr;
};

/// The thread that drives all transfers. It sees requests and responses only, never the game's callbacks.
class Worker {
 public:
  explicit Worker(void (*deliver)(int id, const Response&)) : deliver(deliver) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, because Run uses `multi` at once.
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }

  ~Worker() {
    // The stop comes before the wake-up, or the thread could go back to sleep for up to a second.
    // The join comes before `running` is touched, because only the thread may use it until then.
    thread.request_stop();
    curl_multi_wakeup(multi);
    thread.join();
    for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi, handle);
    running.clear();
    curl_multi_cleanup(multi);
  }

  // Only queues the transfer: a multi handle may not be used by two threads at once, except for
  // curl_multi_wakeup, so the worker adds it itself.
  void Add(int id, Request request) {
    const std::scoped_lock guard(mutex);
    waiting.push_back(std::make_unique<Transfer>(id, std::move(request)));
    curl_multi_wakeup(multi);
  }

 private:
  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      StartWaiting();
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      DeliverFinished();
      // A wake-up sent before this call makes it return at once, so a request queued after
      // StartWaiting does not wait out the second.
      curl_multi_poll(multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
  }

  void StartWaiting() {
    const std::scoped_lock guard(mutex);
    for (std::unique_ptr<Transfer>& transfer : std::exchange(waiting, {})) {
      CURL* const handle = transfer->handle;
      curl_multi_add_handle(multi, handle);
      running[handle] = std::move(transfer);
    }
  }

  void DeliverFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      const std::unique_ptr<Transfer> transfer = std::move(running.extract(message->easy_handle).mapped());
      // The result is read here, before the handle is removed below, since removal invalidates the
      // message. The id travels instead of the callback, which stays on the main thread.
      MainThread::Post([deliver = deliver, id = transfer->id, response = transfer->Finish(message->data.result)] {
        deliver(id, response);
      });
      curl_multi_remove_handle(multi, transfer->handle);
    }
  }

  void (*const deliver)(int id, const Response&);
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> waiting;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  std::jthread thread;
};

std::unique_ptr<Worker> worker;
std::map<int, std::function<void(const Response&)>> callbacks;
// Not reset by Shutdown, so a late answer from an earlier worker cannot reach a newer callback.
int nextRequestId = 0;

void Deliver(int id, const Response& response) {
  // Taken out before it runs, so the callback may send again or shut down, and no longer counts as
  // pending.
  const auto taken = callbacks.extract(id);
  if (taken && taken.mapped()) taken.mapped()(response);
}

}  // namespace

std::string Response::Header(std::string_view name) const {
  for (const auto& [headerName, value] : headers) {
    if (EqualsIgnoringCase(headerName, name)) return value;
  }
  return "";
}

void Send(Request request, std::function<void(const Response&)> done) {
  if (!worker) worker = std::make_unique<Worker>(Deliver);
  callbacks[nextRequestId] = std::move(done);
  worker->Add(nextRequestId++, std::move(request));
}

int PendingCount() { return static_cast<int>(callbacks.size()); }

void Shutdown() {
  // Joins the thread first. Answers already posted then find no callback in Deliver and are
  // dropped.
  worker.reset();
  callbacks.clear();
}

}  // namespace http

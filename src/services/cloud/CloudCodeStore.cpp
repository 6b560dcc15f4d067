/*
 * Checks and redeems gift codes, each a document in one cloud collection. A code counts as used
 * once its document has the field `userId`: ReadCDKData looks for it and SaveCDKData adds it. Both
 * let AnswerWithoutCloud deal with codes that cannot be asked about, and turn the result into a
 * status word. A read that answers "ok" reserves nothing; the mark decides who gets the code.
 */
#include "services/cloud/CloudCodeStore.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/MainThread.h"
#include "host/Host.h"
#include "services/cloud/CloudAccess.h"

namespace CloudCodeStore {
namespace {

constexpr const char* kCollection = "CDKEY";
constexpr const char* kUsedByField = "userId";

/// Answers in the cloud's place where it cannot be asked about this code, and returns whether it did.
bool AnswerWithoutCloud(std::string_view cdkey, const CloudService::Completion& done) {
  if (IsCloudName(cdkey) && Host::Instance()) return false;
  // An invalid code gets neither an error nor a document, which both status functions read as
  // kNotExist. A missing host gives an error and so kError.
  const CloudResult result{.error = IsCloudName(cdkey) ? "There is no cloud." : ""};
  MainThread::Post([done, result] { done(result); });
  return true;
}

std::string_view StatusOfRead(const CloudResult& result) {
  if (!result.error.empty()) {
    Console::Warning("readCDKData get failed with {}", result.error);
    return kError;
  }
  if (!result.json) {
    Console::Debug("readCDKData No such document,远端无记录");
    return kNotExist;
  }
  const std::optional<json::Value> fields = json::TryParse<json::Value>(*result.json);
  if (!fields || !fields->IsObject()) {
    Console::Warning("readCDKData the document is no JSON object");
    return kError;
  }
  // The presence of the field is enough. The account in it is not compared, so whoever used the
  // code also gets kAlreadyUsed.
  if (!fields->Find(kUsedByField)) return kOk;
  Console::Debug("readCDKData cdkey is already used.");
  return kAlreadyUsed;
}

std::string_view StatusOfMark(const CloudResult& result) {
  if (!result.error.empty()) {
    Console::Warning("saveCDKData Error writing document {}", result.error);
    return kError;
  }
  // If nothing was written but a document came back, the field was there before. Without a
  // document there is no such code.
  if (!result.written) return result.json ? kAlreadyUsed : kNotExist;
  Console::Debug("saveCDKData 写入成功");
  return kOk;
}

}  // namespace

void ReadCDKData(std::string_view cdkey, ReadListener listener) {
  // The answer comes after this call has returned, when the caller's text may be gone, so the code
  // is copied.
  const std::string code(cdkey);
  const auto done = FirstCloudAnswer([code, listener](const CloudResult& result) {
    const std::string status(StatusOfRead(result));
    // kOk implies that `json` has a value, since StatusOfRead returns kNotExist without one.
    CallIfSet(listener, status, status == kOk ? *result.json : "", code);
  });
  if (!AnswerWithoutCloud(code, done)) Host::Instance()->cloud.GetDocument(kCollection, code, done);
}

void SaveCDKData(std::string_view cdkey, std::string_view userId, MarkListener listener) {
  const auto done = FirstCloudAnswer(
      [listener](const CloudResult& result) { CallIfSet(listener, std::string(StatusOfMark(result))); });
  if (AnswerWithoutCloud(cdkey, done)) return;
  Host::Instance()->cloud.AddField(kCollection, std::string(cdkey), kUsedByField, std::string(userId), done);
}

}  // namespace CloudCodeStore

/*
 * Uploads the save to the cloud under the account's path, and reads the cloud's copy when the
 * player may have to choose between the two. Save writes directly unless uploads are held for the
 * account; then it reads first. OnRead uploads if there is no copy, or else may offer the choice,
 * and the hold ends there or in ConfirmChoice. The hold keeps a newly linked account's copy from
 * being overwritten unseen, so HoldUploads has to come before the first Save for that account.
 */
#include "services/cloud/CloudSaveStore.h"

#include "config/DataModule.h"
#include "engine/core/Console.h"
#include "engine/core/Resettable.h"
#include "engine/net/Encoding.h"
#include "engine/store/KeyValueStore.h"
#include "host/Host.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/LoadedSave.h"
#include "services/analytics/SystemEvents.h"
#include "services/cloud/CloudAccess.h"

namespace CloudSaveStore {
namespace {

/// Why the copy is read. Only a player who has just asked for something is shown the choice.
enum class Occasion { SignIn, ManualUpload, SilentUpload };

/// The account whose copy the player is being offered.
Resettable<std::string> offeredAccount;

// The id becomes a part of the path as it stands, so Save, Get and Del check it with IsCloudName
// first.
std::string PathOf(std::string_view userId) { return "users/" + std::string(userId); }

/// In the store and not in the save, which the choice may replace.
std::string HoldKeyOf(std::string_view userId) { return "CloudUploadHeld_" + Md5Hex(userId); }

void ReleaseUploads(std::string_view userId) { KeyValueStore::Instance().Delete(HoldKeyOf(userId)); }

/// A sign-out or a cancelled link may come before a read's answer.
bool IsLinked(std::string_view userId) {
  if (!IsSaveLoaded()) return false;
  const UserData& save = UserDoc();
  // An empty id would match any provider that is not linked. Save and Get refuse empty ids before
  // a read begins.
  return save.googleOpenId == userId || save.facebookOpenId == userId || save.appleOpenId == userId;
}

void TellPlayer(const std::string& outcome) {
  UI_Utility::HideShortWait();
  UI_Utility::ShowTip(outcome, true);
}

void OnUploaded(const CloudResult& result, bool showTip) {
  if (result.error.empty()) {
    Console::Debug("Save data success!");
    // Silent uploads are reported too; `showTip` only decides whether the player is told.
    TrackSdkUtility::cloud_save();
    if (showTip) TellPlayer("Save data success!");
  } else {
    Console::Warning("Save data failed! {}", result.error);
    if (showTip) TellPlayer("Save data failed!" + result.error);
  }
}

/// Neither a document nor a problem if the account has no copy.
ParsedUserData DecodeCopy(const CloudResult& result) {
  if (!result.error.empty()) return {.problem = result.error};
  // No value and an empty one both mean that the account has no copy, which lets OnRead upload.
  if (result.json.value_or("").empty()) return {};

  const auto undecodable = [](const std::string& why) {
    return ParsedUserData{.problem = "Error decoding Base64 string: " + why};
  };
  std::string error;
  const std::optional<DBData> record = json::TryParse<DBData>(*result.json, &error);
  if (!record) return undecodable(error);
  if (record->data.empty()) return {};

  std::string_view data = record->data;
  // Quotes do not belong to the Base64 alphabet, so a value stored as "QUJD" with its quotes is
  // cut to QUJD. The size check matters for a lone quote, which both starts and ends with one: 1 -
  // 2 would wrap round to a huge length.
  if (data.size() >= 2 && data.starts_with('"') && data.ends_with('"')) data = data.substr(1, data.size() - 2);
  const std::optional<std::string> text = Base64Decode(data);
  if (!text) return undecodable("not Base64");
  const ParsedUserData copy = ParseUserData(*text);
  // A copy that cannot be parsed comes back with a problem and never as an empty result. Otherwise
  // OnRead would take it for a missing copy and upload over it.
  return copy.document ? copy : undecodable(copy.problem);
}

void OfferChoice(const std::string& userId, const std::shared_ptr<UserData>& copy) {
  Console::Debug("Version:  {}|{}", copy->dataVersion, UserDoc().dataVersion);
  // ConfirmChoice gets no argument, so the account is remembered here. A later offer replaces it.
  offeredAccount = userId;
  UICommon_Utility::ShowSignSaveSelectUI(DataModule::Instance()->GetUser()->GetData(), copy);
}

// After a failed read, or when a silent upload finds a copy, the hold stays. The cloud's copy is
// then left as it is, and the next Save reads again.
void OnRead(const std::string& userId, Occasion occasion, const CloudResult& result) {
  const bool isPlayerWaiting = occasion == Occasion::ManualUpload;
  if (!IsLinked(userId)) return;

  const ParsedUserData copy = DecodeCopy(result);
  if (!copy.problem.empty()) {
    Console::Warning("Get data failed! {}", copy.problem);
    if (isPlayerWaiting) TellPlayer("Save data failed!" + copy.problem);
  } else if (!copy.document) {
    Console::Debug("Get data is empty! save it");
    // The hold has to go before the upload, because Save would answer a held account with another
    // read instead of writing.
    ReleaseUploads(userId);
    DataModule::Instance()->GetUser()->CloudSave(isPlayerWaiting);
  } else if (occasion != Occasion::SilentUpload) {
    if (isPlayerWaiting) UI_Utility::HideShortWait();
    OfferChoice(userId, copy.document);
  }
}

void Read(std::string_view userId, Occasion occasion) {
  // The id is copied into the function, since the view may be gone when the answer comes.
  const auto done = [id = std::string(userId), occasion](const CloudResult& result) { OnRead(id, occasion, result); };
  Host::Instance()->cloud.GetValue(PathOf(userId), FirstCloudAnswer(done));
}

}  // namespace

void Save(std::string_view userId, std::string_view json, bool ShowTip) {
  if (!Host::Instance()) return;
  // The refusal takes the same way as a failed upload, so a waiting player gets the message and
  // the wait ends.
  if (!IsCloudName(userId)) return OnUploaded({.error = "The account id is not valid."}, ShowTip);
  if (KeyValueStore::Instance().Has(HoldKeyOf(userId))) {
    // The `json` given here is not sent. If the account turns out to have no copy, OnRead starts a
    // new upload.
    return Read(userId, ShowTip ? Occasion::ManualUpload : Occasion::SilentUpload);
  }

  Console::Debug("Save: {} bytes", json.size());
  const DBData record{std::string(userId), std::string(json)};
  Host::Instance()->cloud.SetValue(
      PathOf(userId), json::Stringify(record),
      FirstCloudAnswer([ShowTip](const CloudResult& result) { OnUploaded(result, ShowTip); }));
}

void Get(std::string_view userId) {
  if (!Host::Instance()) return;
  if (!IsCloudName(userId)) return Console::Warning("Get data failed! The account id is not valid.");
  Read(userId, Occasion::SignIn);
}

void Del(std::string_view userId) {
  if (Host::Instance() && IsCloudName(userId)) Host::Instance()->cloud.RemoveValue(PathOf(userId));
}

// Save asks only whether the key exists, so the 1 carries no meaning, and lifting the hold means
// deleting the key.
void HoldUploads(std::string_view userId) { KeyValueStore::Instance().SetInt(HoldKeyOf(userId), 1); }

// The account is taken out as it is released, so none stays on offer afterwards.
void ConfirmChoice() { ReleaseUploads(std::exchange(*offeredAccount, {})); }

void Update() {
  // The flag is cleared as it is read, so one request shows one dialog, however often Update runs.
  // The restart itself is left to the dialog's callback.
  if (std::exchange(beginRestart, false)) UI_Utility::ShowCheckDialog("Reload game？", KernelContr::Restart);
}

}  // namespace CloudSaveStore

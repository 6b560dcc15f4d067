#include "playerdata/save/UserDataHandler.h"

#include "ecs/progress/BattleSnapshots.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/net/Encoding.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/save/UserData.h"
#include "services/cloud/CloudSaveStore.h"

void UserDataHandler::Adopt(std::shared_ptr<UserData> document) {
  FreeAtFrameEnd(std::exchange(userData, std::move(document)));
}

// A copy that falls due is made of the same text as the newest save, when that is composed: it costs a write and
// no second text, and it never holds what others may have put under the newest's key. Each text's checksum goes
// into the same commit.
void UserDataHandler::SaveData() {
  if (!userData) return;
  if (CopyIsDue()) *dueCopy = SaveGenerations::NextCopy(*lastCopy);
  KeyValueStore::Instance().SetTextLazily(userSaveKey, [document = userData, dueCopy = dueCopy] {
    Debuger::Log("保存玩家数据");
    std::string text = UserDataToJson(*document);
    const std::string check = SaveGenerations::WriteCheck(userSaveKey, text);
    if (*dueCopy) SaveGenerations::Write(*std::exchange(*dueCopy, std::nullopt), text, check);
    return text;
  });
}

// A clock set back counts as due, so that the copies never stop. A damaged copy's time may lie at the bottom of its
// range, where the time since it would overflow.
bool UserDataHandler::CopyIsDue() {
  const int64_t now = MyTime::SystemTime();
  if (lastCopy && now >= *lastCopy && *lastCopy > now - SaveGenerations::kRotationSeconds) return false;
  lastCopy = now;
  return true;
}

void UserDataHandler::ClearData() {
  KeyValueStore::Instance().SetText(userSaveKey, "");
  SaveGenerations::RemoveAll();
  dueCopy->reset();
  lastCopy.reset();
  DropUnfinishedBattles();
}

void UserDataHandler::DropUnfinishedBattles() {
  InGameEndlessSaveDataUtility::Clear();
  InGameMainSaveDataUtility::Clear();
}

void UserDataHandler::SetData(std::shared_ptr<UserData> document) {
  if (!document) throw Fault("The save cannot be replaced by nothing");
  Adopt(std::move(document));
  SaveData();
}

// The account id is the cloud record's only key, so neither it nor the save ever goes into the log.
void UserDataHandler::CloudSave(bool isShowTip) {
  KeyValueStore::Instance().Flush();
  Debuger::Log("云存档开始");
  const std::string account = GetOpenID();
  if (account.empty()) return;

  Debuger::Log("云存档发送");
  userData->dataVersion += 1;
  SaveData();
  KeyValueStore::Instance().Flush();
  CloudSaveStore::Save(account, Base64Encode(UserDataToCloudJson(*userData)), isShowTip);
}

std::string UserDataHandler::GetOpenID() const {
  if (!userData) return {};
  return userData->googleOpenId.empty() ? userData->facebookOpenId : userData->googleOpenId;
}

UserData& UserDataHandler::Edit() {
  SaveData();
  return *Ptr<UserData>(userData);
}

void UserDataHandler::SetAppleOpenId(std::string_view openId) { Edit().appleOpenId = openId; }

void UserDataHandler::SetGoogleOpenId(std::string_view openId) { Edit().googleOpenId = openId; }

void UserDataHandler::SetFacebookOpenId(std::string_view openId) { Edit().facebookOpenId = openId; }

void UserDataHandler::ClearOpenId() {
  SetGoogleOpenId("");
  SetAppleOpenId("");
  SetFacebookOpenId("");
}

#include "playerdata/save/UserDataHandler.h"

#include "ecs/progress/BattleSnapshots.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/net/Encoding.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "playerdata/save/UserData.h"
#include "services/cloud/CloudSaveStore.h"

void UserDataHandler::Adopt(std::shared_ptr<UserData> document) {
  FreeAtFrameEnd(std::exchange(userData, std::move(document)));
}

void UserDataHandler::SaveData() {
  if (!userData) return;
  KeyValueStore::Instance().SetTextLazily(userSaveKey, [document = userData] {
    Debuger::Log("保存玩家数据");
    return UserDataToJson(*document);
  });
}

void UserDataHandler::ClearData() {
  KeyValueStore::Instance().SetText(userSaveKey, "");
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

// What the platform module reports when the game leaves the foreground and comes back.
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/LoadedSave.h"
#include "services/analytics/SystemEvents.h"
#include "services/platform/AndroidPlatform.h"
#include "services/platform/PlatformModule.h"

namespace {

int MembershipLevel() {
  // The higher level is tested first, so a player with both memberships active is reported as 2.
  if (UserVipData_Utility::IsSVipActive()) return 2;
  return UserVipData_Utility::IsVipActive() ? 1 : 0;
}

// Reads the player's document and inventory, so it may be called only once the save is loaded;
// OnApplicationPause checks that.
json::Value BackgroundReport() {
  return json::Value::Object({
      {"gem_num", UserItemData_Utility::GetItemCount(UserItemType::Gem)},
      {"energe_num", UserItemData_Utility::GetItemCount(UserItemType::Energy)},
      {"main_lev", UserDoc().userExpLevel.level},
      {"vip_lev", MembershipLevel()},
      {"last_battle_id", UserDoc().levelProgress.nowLevelID},
      {"battle_power", GameKnowledgeData::allCombatValue},
      {"game_time", Timestamp_Utility::TimestampToDateTime(MyTime::SystemTime())},
  });
}

void ReportPermissionOnce(std::string_view reportedKey, bool agreed) {
  KeyValueStore& store = KeyValueStore::Instance();
  if (store.GetInt(reportedKey) == 1) return;
  // Marked and flushed before the event is sent: if the game is killed in between, the report is
  // lost rather than sent twice.
  store.SetInt(reportedKey, 1);
  store.Flush();
  // Each answer has its own key, so a player who first refuses and later agrees is reported twice,
  // with 0 and then with 1. Further changes send nothing.
  TrackSdkUtility::agree_push(agreed ? 1 : 0);
}

}  // namespace

void PlatformModule::OnApplicationPause(bool paused) {
  Console::Debug("The game is in the {}", paused ? "background" : "foreground");
  if (paused) {
    if (IsSaveLoaded()) AndroidPlatform::SendOnApplicationPause(BackgroundReport());
  } else if (AndroidPlatform::CheckNotificationPermission()) {
    Console::Debug("通知权限已开启");
    OnPermissionAgreed();
  } else {
    Console::Debug("通知权限已关闭");
    OnPermissionRejected();
  }
}

void PlatformModule::OnPermissionAgreed() {
  Console::Debug("OnPermissionAgreed");
  ReportPermissionOnce("HasNotifPermissionAgreed", true);
}

void PlatformModule::OnPermissionRejected() {
  Console::Debug("OnPermissionRejected");
  ReportPermissionOnce("HasNotifPermissionRejected", false);
}

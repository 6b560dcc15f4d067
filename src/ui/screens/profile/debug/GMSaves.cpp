/*
 * Turns the live save into JSON, kept on the device as a snapshot or packed into text, and puts
 * such JSON back. LoadSnapshot and Import both end in Restore, which parses first and replaces the
 * save only on success. In the key-value store, one key lists the snapshot names, and each name is
 * itself the key of its JSON.
 */
#include "ui/screens/profile/debug/GMSaves.h"

#include "config/DataModule.h"
#include "engine/core/Date.h"
#include "engine/core/Time.h"
#include "engine/net/Encoding.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "kernel/KernelContr.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/analytics/SimTrackUtility.h"

namespace GMSaves {
namespace {

// The names are joined with commas under this key, so a name must not contain one; the time format
// in TakeSnapshot does not.
constexpr std::string_view kSnapshotListKey = "DataList";

void Restore(std::string_view json) {
  const ParsedUserData parsed = ParseUserData(json);
  if (!parsed.document) return Debuger::Warn("导入玩家数据失败: " + parsed.problem);
  DataModule::Instance()->GetUser()->SetData(parsed.document);
  KernelContr::Restart();
}

}  // namespace

std::vector<std::string> Snapshots() { return SplitNonEmpty(KeyValueStore::Instance().GetText(kSnapshotListKey), ','); }

void TakeSnapshot() {
  std::vector<std::string> names = Snapshots();
  names.push_back(Date::Format(Date::UtcToLocal(Time::WallClock()), "%m-%d %H:%M:%S"));
  KeyValueStore::Instance().SetText(kSnapshotListKey, Join(names, ","));
  KeyValueStore::Instance().SetText(names.back(), UserDataToJson(UserDoc()));
}

void LoadSnapshot(std::string_view name) {
  // A name with nothing stored yields empty text and is ignored.
  if (const std::string json = KeyValueStore::Instance().GetText(name); !json.empty()) Restore(json);
}

std::string Export() {
  const std::string json = UserDataToJson(UserDoc());
  Debuger::Log("导出玩家数据: " + ToText(json.size()));  // The save holds account ids, so only its length.
  return Base64Encode(Gzip(json));
}

void Import(std::string_view text) {
  // Undoes Export in reverse: Base64 first, then gzip. A failure in either step ends in the one
  // warning below, before Restore is reached.
  const std::optional<std::string> packed = Base64Decode(text);
  const std::optional<std::string> json = packed ? Gunzip(*packed) : std::nullopt;
  if (!json) return Debuger::Warn("导入玩家数据失败: the text is damaged, or unpacks to too much");
  Restore(*json);
}

void Clear() {
  DataModule::Instance()->GetUser()->ClearData();
  SimTrackUtility::Clear();
}

}  // namespace GMSaves

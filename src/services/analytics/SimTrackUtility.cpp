/*
 * Keeps a play-test log as JSON under one key of the save and answers questions about it by
 * filtering. The recording functions build a JSON object and pass it to AddTrack, which appends
 * it, trims the log and writes it back whole. The counting functions go through Select, so they
 * see only what the limit has left. Both sides share `trackList`, which is read from the save at
 * first use and not compared with it again, so it must be reset, as Clear does, before another
 * save's log can be read.
 */
#include "services/analytics/SimTrackUtility.h"

#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/window/Application.h"
#include "kernel/MyTime.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/platform/BridgeMessage.h"

namespace SimTrackUtility {
namespace {

constexpr std::string_view kRecordKey = "SimTrackData";

using Records = std::vector<SimTrackData>;
// The optional tells a log that has not been read yet from one that was read and holds no records.
Resettable<std::optional<Records>> trackList;

Records& LoadedLog() {
  // A log that cannot be read is replaced by an empty one in memory, so the parse is not tried
  // again at each call. The next AddTrack then overwrites the unreadable text in the save.
  if (!*trackList) trackList = json::TryParse<Records>(GetUserKVData(kRecordKey)->s).value_or(Records());
  return **trackList;
}

// Recorded values are strings, numbers or bools, while the report and the counts need text.
std::string ValueText(const SimTrackData& record, std::string_view key) {
  return BridgeMessage::TextOf(record.data[key]);
}

/// The records of a kind whose values include all those given.
Records Select(std::string_view kind, std::initializer_list<std::pair<std::string_view, json::Value>> wanted = {}) {
  Records selected;
  for (const SimTrackData& record : LoadedLog()) {
    const auto matches = [&](const auto& value) { return record.data[value.first] == value.second; };
    // With no wanted values all_of is true, so Select(kind) returns each record of that kind. A
    // wanted value should have the type that was recorded, as `isWin` has in Endings, where it is
    // a bool.
    if (record.e == kind && std::ranges::all_of(wanted, matches)) selected.push_back(record);
  }
  return selected;
}

// Wins and defeats are the same kind of record and differ only in `isWin`.
Records Endings(std::string_view levelId, bool won) {
  return Select("LevelEnd", {{"levelName", levelId}, {"isWin", won}});
}

// The stage is the one chosen at the moment of the call. GetInGameVideoTime looks for the same two
// keys, so a rename has to be made in both places.
void AddBattleVideo(std::string_view type) {
  AddTrack("InGameVideo",
           json::Value::Object({{"levelName", UserStageData_Utility::GetChooseStage()}, {"Type", type}}));
}

}  // namespace

void AddTrack(std::string_view eventName, json::Value data) {
  // The switch stops recording only. What was logged before can still be queried.
  if (!*useTrack) return;
  Records& log = LoadedLog();
  log.push_back({std::string(eventName), MyTime::SystemTime(), std::move(data)});
  // With 200 records stored, the new one makes 201 and the oldest is erased. A stored log of 250
  // would become 251 and lose its oldest 51 in the same step.
  if (Count(log) > kMaxRecords) log.erase(log.begin(), log.end() - kMaxRecords);
  // Writing at once keeps the save equal to the copy in memory, at the price of turning the whole
  // log into text for each record.
  SetUserKVData(kRecordKey, 0, json::Stringify(log));
  Console::Debug("模拟打点{}", eventName);
}

void LevelStart(std::string_view levelName) {
  // Both values are cleared before AddTrack looks at the switch, so this happens with tracking off
  // too. Otherwise a battle in which the wall holds would keep the times of an earlier one.
  halfTime = 0;
  halfTimeReal = 0;
  AddTrack("LevelStart", json::Value::Object({{"levelName", levelName}}));
}

void LevelEnd(std::string_view levelName, bool isWin, float destioyTime, float destioyTimeRealTime, float scale,
              float gameTime, int wave) {
  // Endings and GetFailedDestoryTime read these keys by the same spelling, and records already in
  // a save keep the spelling they were written with.
  AddTrack("LevelEnd", json::Value::Object({{"levelName", levelName},
                                            {"isWin", isWin},
                                            {"destioyTime", destioyTime},
                                            {"destioyTimeRealTime", destioyTimeRealTime},
                                            {"scale", scale},
                                            {"gameTime", gameTime},
                                            {"wave", wave}}));
}

void InGameVideo_Fresh() { AddBattleVideo("Fresh"); }
void InGameVideo_Gear() { AddBattleVideo("Gear"); }
void InGameVideo_SpeedUp() { AddBattleVideo("SpeedUp"); }
// This and BuyItem store their argument under `pos`, the key by which GetPosCount groups. For
// purchases the report takes it as the id of a shop row.
void VideoWatch(std::string_view pos) { AddTrack("VideoWatch", json::Value::Object({{"pos", pos}})); }
void BuyItem(std::string_view pos) { AddTrack("BuyItem", json::Value::Object({{"pos", pos}})); }

const std::vector<SimTrackData>& GetTrackList() { return LoadedLog(); }

void Clear() { trackList->reset(); }

std::vector<std::string> GetAllLevelIDs() {
  std::vector<std::string> ids;
  for (const SimTrackData& start : Select("LevelStart")) AddUnique(ids, ValueText(start, "levelName"));
  return ids;
}

int GetLevelStarTime(std::string_view levelId) { return Count(Select("LevelStart", {{"levelName", levelId}})); }
int GetLevelWinTime(std::string_view levelId) { return Count(Endings(levelId, true)); }
int GetLevelFailedTime(std::string_view levelId) { return Count(Endings(levelId, false)); }

int64_t GetLevelPlayTime(std::string_view levelId) {
  const Records starts = Select("LevelStart", {{"levelName", levelId}});
  const Records ends = Select("LevelEnd", {{"levelName", levelId}});
  if (starts.empty() || ends.empty()) return 0;
  // The span runs from the earliest start to the latest end and includes the time between battles.
  // Starts at 100 and 400 with ends at 220 and 500 give 400, not the 220 spent in battle.
  return std::ranges::max(ends, {}, &SimTrackData::t).t - std::ranges::min(starts, {}, &SimTrackData::t).t;
}

int GetInGameVideoTime(std::string_view levelid, std::string_view id) {
  return Count(Select("InGameVideo", {{"levelName", levelid}, {"Type", id}}));
}

std::vector<std::string> GetFailedDestoryTime(std::string_view levelId) {
  std::vector<std::string> lines;
  for (const SimTrackData& defeat : Endings(levelId, false)) {
    // The game's clock shows local time already.
    lines.push_back(fmt::format("失败记录{}失败波数:{}城墙半血摧毁时间：{}速度缩放：{}",
                                Timestamp_Utility::TimestampToDateTime(defeat.t), ValueText(defeat, "wave"),
                                ValueText(defeat, "destioyTimeRealTime"), ValueText(defeat, "scale")));
  }
  return lines;
}

OrderedMap<std::string, int> GetPosCount(std::string_view id) {
  OrderedMap<std::string, int> counts;
  // A position seen for the first time begins at 0, so records at A, B and A give 2 for A and 1
  // for B.
  for (const SimTrackData& record : Select(id)) counts[ValueText(record, "pos")] += 1;
  return counts;
}

void CopyToClipboard(std::string_view text) {
  Application::SetClipboard(text);
  // The size is in bytes, so a report in Chinese shows a larger number than it has characters.
  Console::Debug("[Clipboard] Copied successfully: {} bytes", text.size());
}

}  // namespace SimTrackUtility

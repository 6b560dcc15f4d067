// The play-test log: the newest stage starts, results, videos and packs, kept in the save. It is sent nowhere; the
// GM panel turns it into a report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Resettable.h"

struct SimTrackData {
  std::string e;  ///< The kind of record.
  int64_t t = 0;
  json::Value data = json::Value::Object();

  JSON_FIELDS(e, t, data)
};

namespace SimTrackUtility {

/// The log rides along with every write of the save, so older records are dropped.
inline constexpr int kMaxRecords = 200;

inline Resettable<bool> useTrack(true);
/// Set by the battle rules when the wall falls: the battle seconds it lasted from half health, and when those began.
inline Resettable<float> halfTime;
inline Resettable<int64_t> halfTimeReal;

void AddTrack(std::string_view eventName, json::Value data);
void LevelStart(std::string_view levelName);
void LevelEnd(std::string_view levelName, bool isWin, float destioyTime, float destioyTimeRealTime, float scale,
              float gameTime, int wave);
void InGameVideo_Fresh();
void InGameVideo_Gear();
void InGameVideo_SpeedUp();
void VideoWatch(std::string_view pos);
void BuyItem(std::string_view pos);

/// Oldest first. A stored log that cannot be read counts as empty.
const std::vector<SimTrackData>& GetTrackList();
/// Forgets the copy in memory; the next use reads the save again.
void Clear();

/// The stages started, in order of first appearance.
std::vector<std::string> GetAllLevelIDs();
/// How often a stage was started, won and lost.
int GetLevelStarTime(std::string_view levelId);
int GetLevelWinTime(std::string_view levelId);
int GetLevelFailedTime(std::string_view levelId);
/// Seconds from its first start to its last end; 0 without either.
int64_t GetLevelPlayTime(std::string_view levelId);
int GetInGameVideoTime(std::string_view levelid, std::string_view id);
/// A line of the report for each defeat.
std::vector<std::string> GetFailedDestoryTime(std::string_view levelId);
/// How often each position occurs among the records of that kind.
OrderedMap<std::string, int> GetPosCount(std::string_view id);

/// The report for testers.
std::string ExpotTxt();
void CopyToClipboard(std::string_view text);

}  // namespace SimTrackUtility

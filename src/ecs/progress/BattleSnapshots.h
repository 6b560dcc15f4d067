// Between waves a battle is written to the key-value store, so that it can be resumed after the game was closed.
// The campaign and the endless mode have a snapshot each; the duel has none.
// Like every write to the store, it is committed as the frame ends, together with the save.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ecs/core/EcsComponent.h"
#include "ecs/progress/InGameTaskStatisUtility.h"

struct BattleSaveData {
  std::shared_ptr<FormationComponent> fomationComData;
  std::shared_ptr<LevelComponent> levelComData;
  std::shared_ptr<InGameTaskStatisData> inGameTaskStatisData;  ///< Null in an endless snapshot.
  float hp = -1;                                               ///< The wall's; -1 when there was none.
  std::int64_t playedTime = 0;  ///< Seconds of the battle played before this was written; older snapshots hold none.
  JSON_FIELDS(fomationComData, levelComData, inGameTaskStatisData, hp, playedTime)

  /// `playedTime`, or none where it is out of reason: below 0, or more than has passed since the battle began.
  std::int64_t PlayedTimeAt(std::int64_t now) const;
};
using InGameMainSaveData = BattleSaveData;
using InGameEndLessSaveData = BattleSaveData;

namespace InGameMainSaveDataUtility {

inline constexpr std::string_view SaveKey = "InGameMain";
inline bool needLoadLevel = false;  ///< A snapshot has just been restored.
inline bool triggerSave = false;    ///< The board has changed and wants to be written again.

/// Writes the running battle, if it has a board.
void SaveNow();
/// The first stages are too short to be resumed, and are never written.
void Save(const FormationComponent& formation, const LevelComponent& level, const InGameTaskStatisData& statistics);
bool IsExist();
/// With its board and level, or null. A snapshot that cannot be read is deleted.
std::shared_ptr<InGameMainSaveData> Load();
void Clear();

}  // namespace InGameMainSaveDataUtility

namespace InGameEndlessSaveDataUtility {

inline constexpr std::string_view SaveKey = "InGameEndless";
inline bool needLoadLevel = false;
inline bool triggerSave = false;

void SaveNow();
void Save(const FormationComponent& formation, const LevelComponent& level);
bool IsExist();
std::shared_ptr<InGameEndLessSaveData> Load();
/// Leaves `needLoadLevel` as it is.
void Clear();

}  // namespace InGameEndlessSaveDataUtility

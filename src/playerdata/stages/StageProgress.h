// Which stages are open and which is selected. Where no difficulty is named, the chosen one is meant.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

struct StageData;
struct UserLevelProgressData;

/// A difficulty is also called a degree.
namespace Difficulty {
inline constexpr int kChosen = -1;
inline constexpr int kNormal = 0;
inline constexpr int kElite = 1;
inline constexpr int kNightmare = 2;
inline constexpr int kCount = 3;
}  // namespace Difficulty

namespace UserStageData_Utility {

/// The live record.
UserLevelProgressData& GetLevelProgress(int difficulty = Difficulty::kChosen);

int GetChooseDegree();
void SetChooseDegree(int difficulty);
inline void SetLevelDegree(int difficulty) { SetChooseDegree(difficulty); }
/// The stage that the player is on.
std::string GetChooseStage();
/// The same in one of the three difficulties; any other number means normal.
std::string GetChooseStage(int difficulty);
void SetChooseStage(std::string_view stageId);
/// Its number within the difficulty, and its coins.
int GetChooseStageValue();
int GetNowLevelCoinByLevelId();

bool IsUnlock(std::string_view stageId, int difficulty = Difficulty::kChosen);
/// Whether it is the newest stage.
bool IsLastUnlockLevel(std::string_view stageId, int difficulty = Difficulty::kChosen);
/// Whether the campaign's last stage is open.
bool IsMainLevelPass(int difficulty = Difficulty::kChosen);
/// The `index` of the furthest open stage; 0 if none is.
int GetLastUnloclStage();
/// The furthest open stage of a difficulty, in table order; its first stage if none is open, null if it has none.
Ptr<const StageData> GetFurthestOpenStage(int difficulty = Difficulty::kChosen);
/// The stage that the lobby shows as the player's. A campaign's last row only marks its end, and opens when the
/// stage before it is won: a passed difficulty shows that stage. A chosen id that is not one of the difficulty's
/// shows its first stage. Null if the difficulty has no stages.
Ptr<const StageData> GetShownStage(int difficulty = Difficulty::kChosen);
/// For a save as it is loaded: a difficulty's chosen stage that is not one of its stages becomes its furthest open
/// one, and a chosen difficulty that does not exist becomes normal. One warning for each change; does not save.
void CheckChosenStages();
/// Whether the stage has been won before: the one after it is open.
bool GetLevelIsSweep(std::string_view stageId);
/// Whether a win would open the next stage, which is what counts as the first.
bool IsFirstPass(std::string_view stageId);

void Unlock(std::string_view stageId);
/// Whether opening that stage of the normal campaign opens the endless mode, which then rolls its first offers.
bool OpensEndlessMode(std::string_view normalStageId);
/// After a win: opens and selects the next stage. A harder difficulty never gets ahead of the normal one.
void UnlockAndSetNextStage();

struct NextStageAccess {
  bool ok = false;
  /// If not ok, the normal stage to reach first. At the campaign's end, the selected stage. Otherwise empty.
  std::string stageId;
};
/// Whether the stage after the selected one may be played.
NextStageAccess GetDegree();

/// Keeps the best wave of the newest stage.
void SaveWave(std::string_view stageId, int wave);
int GetMaxWave(std::string_view stageId);

}  // namespace UserStageData_Utility

/*
 * Answers which stages are open and selected by matching the save's progress records against the
 * stage tables. A difficulty has its own record, and its campaign is the table rows in order, so
 * "next" means the following row and not the next number. StageAfter is the centre: sweep, first
 * win, access and advancing after a win all follow from the successor it finds. GetLevelProgress
 * hands out the live record, so code that changes it must call SaveData itself or leave that to
 * its caller.
 */
#include "playerdata/stages/StageProgress.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/stages/StageData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "playerdata/endless/EndlessDay.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageNotices.h"

namespace UserStageData_Utility {
namespace {

StageDataHandler::Rows Campaign(int difficulty = Difficulty::kChosen) {
  return StageDataHandler::Instance().GetDatasByDegree(difficulty == Difficulty::kChosen ? GetChooseDegree()
                                                                                         : difficulty);
}

/// A stage that is not in the campaign counts as its first.
int PlaceIn(const StageDataHandler::Rows& campaign, std::string_view stageId) {
  // An unknown id and the first stage both give 0. Where the difference matters, ask IsInCampaign.
  const auto found = std::ranges::find_if(campaign, [&](const auto& stage) { return stage->ID == stageId; });
  return found == campaign.end() ? 0 : static_cast<int>(found - campaign.begin());
}

/// Null if none is.
Ptr<const StageData> LastOpenIn(const StageDataHandler::Rows& campaign, int difficulty) {
  // Searches from the end, so gaps do not matter: with the first, second and fourth rows open, the
  // fourth is found.
  const auto last = std::find_if(campaign.rbegin(), campaign.rend(),
                                 [&](const auto& stage) { return IsUnlock(stage->ID, difficulty); });
  return last == campaign.rend() ? nullptr : *last;
}

bool IsInCampaign(const StageDataHandler::Rows& campaign, std::string_view stageId) {
  return std::ranges::any_of(campaign, [&](const auto& stage) { return stage->ID == stageId; });
}

/// A content update may have dropped the stage, and a damaged write may have left anything there.
void KeepChosenStageInItsCampaign(int difficulty) {
  static constexpr std::string_view kNames[Difficulty::kCount] = {"normal", "elite", "nightmare"};
  // A reference into the save, so the assignment at the end changes the record itself.
  std::string& chosen = GetLevelProgress(difficulty).nowLevelID;
  const Ptr<const StageData> furthest = GetFurthestOpenStage(difficulty);
  // Without any rows there is nothing to fall back on, and the id is left as it is.
  if (!furthest || IsInCampaign(Campaign(difficulty), chosen)) return;
  // Must come before the assignment, since it reports the old id.
  Console::Warning("The save's {} stage \"{}\" is none of its stages; the player is now on \"{}\", the furthest open.",
                   kNames[difficulty], chosen, furthest->ID);
  chosen = furthest->ID;
}

struct Successor {
  std::string id;
  /// The normal stage at the same place, if this one has to wait for it.
  std::string waitsFor;
};

/// Nothing after the last stage.
std::optional<Successor> StageAfter(std::string_view stageId) {
  // An unknown id counts as the first stage, so its successor is the second row.
  const auto campaign = Campaign();
  const int place = PlaceIn(campaign, stageId) + 1;
  if (!HasIndex(campaign, place)) return std::nullopt;

  const std::string& normal = Campaign(Difficulty::kNormal).at(place)->ID;
  // Only the harder difficulties wait. A player at place 4 of elite moves on to place 5 only once
  // place 5 of normal is open. This pairs the campaigns by position, so their rows must line up.
  const bool waits = GetChooseDegree() != Difficulty::kNormal && !IsUnlock(normal, Difficulty::kNormal);
  return Successor{campaign[place]->ID, waits ? normal : ""};
}

}  // namespace

// The chosen difficulty is resolved first; after that, whatever is neither elite nor nightmare
// falls to the normal record.
UserLevelProgressData& GetLevelProgress(int difficulty) {
  UserData& save = UserDoc();
  if (difficulty == Difficulty::kChosen) difficulty = save.levelDegree;
  if (difficulty == Difficulty::kElite) return save.levelProgress2;
  return difficulty == Difficulty::kNightmare ? save.levelProgress3 : save.levelProgress;
}

int GetChooseDegree() { return UserDoc().levelDegree; }
void SetChooseDegree(int difficulty) { EditUserDoc().levelDegree = difficulty; }
std::string GetChooseStage() { return GetLevelProgress().nowLevelID; }
std::string GetChooseStage(int difficulty) {
  // Unlike elsewhere in this file, -1 means normal here and not the chosen difficulty.
  return GetLevelProgress(std::max(difficulty, Difficulty::kNormal)).nowLevelID;
}

void SetChooseStage(std::string_view stageId) {
  // Writes to the chosen difficulty's record, so a change of difficulty has to come before this
  // call. It does not check that the stage is open.
  GetLevelProgress().nowLevelID = stageId;
  SaveData();
}

// Keeps the last three digits: "10012" gives 12.
int GetChooseStageValue() { return ParseInt(GetChooseStage()) % 1000; }

int GetNowLevelCoinByLevelId() {
  const auto campaign = Campaign();
  return campaign.empty() ? 0 : campaign[PlaceIn(campaign, GetChooseStage())]->Coin;
}

bool IsUnlock(std::string_view stageId, int difficulty) {
  return Contains(GetLevelProgress(difficulty).unLockLevels, stageId);
}

bool IsLastUnlockLevel(std::string_view stageId, int difficulty) {
  const std::vector<std::string>& open = GetLevelProgress(difficulty).unLockLevels;
  // Newest means last added to the list, which is the order of opening. GetFurthestOpenStage goes
  // by table order instead.
  return !open.empty() && open.back() == stageId;
}

bool IsMainLevelPass(int difficulty) {
  const auto campaign = Campaign(difficulty);
  return !campaign.empty() && IsUnlock(campaign.back()->ID, difficulty);
}

int GetLastUnloclStage() {
  const Ptr<const StageData> last = LastOpenIn(Campaign(), Difficulty::kChosen);
  return last ? last->index : 0;
}

Ptr<const StageData> GetFurthestOpenStage(int difficulty) {
  const auto campaign = Campaign(difficulty);
  if (const Ptr<const StageData> last = LastOpenIn(campaign, difficulty)) return last;
  return campaign.empty() ? nullptr : campaign.front();
}

Ptr<const StageData> GetShownStage(int difficulty) {
  const auto campaign = Campaign(difficulty);
  if (campaign.empty()) return nullptr;
  const int place = PlaceIn(campaign, GetLevelProgress(difficulty).nowLevelID);
  // The test for a place above 0 keeps a campaign of one row on that row. With three rows and the
  // third selected, place 2 is the end mark and the second row is shown.
  const bool isEndMark = place > 0 && place == Count(campaign) - 1;
  return campaign.at(isEndMark ? place - 1 : place);
}

void CheckChosenStages() {
  UserData& save = UserDoc();
  if (save.levelDegree < Difficulty::kNormal || save.levelDegree >= Difficulty::kCount) {
    Console::Warning("The save's chosen difficulty {} does not exist; it is now normal.", save.levelDegree);
    save.levelDegree = Difficulty::kNormal;
  }
  // Difficulties are passed by number here, so all three are checked whichever one is chosen.
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) KeepChosenStageInItsCampaign(difficulty);
}

bool GetLevelIsSweep(std::string_view stageId) {
  const std::optional<Successor> next = StageAfter(stageId);
  // The last stage has no successor, so it never counts as swept.
  return next && IsUnlock(next->id);
}

bool IsFirstPass(std::string_view stageId) {
  const std::optional<Successor> next = StageAfter(stageId);
  // This is not the opposite of GetLevelIsSweep: both are false for the last stage, and for a
  // harder stage whose closed successor still waits for the normal campaign.
  return next && next->waitsFor.empty() && !IsUnlock(next->id);
}

void Unlock(std::string_view stageId) {
  const bool isNew = AddUnique(GetLevelProgress().unLockLevels, stageId);
  // Only a stage that was not open before may queue an animation, or a repeated call would play it
  // again. The gates name normal stages, so other difficulties are left out.
  if (isNew && GetChooseDegree() == Difficulty::kNormal) MarkDifficultyUnlockAnimPendingByStageId(stageId);
  SaveData();
}

bool OpensEndlessMode(std::string_view normalStageId) {
  constexpr int kNumbersPerDifficulty = 10000;
  // Compares the numbers without their difficulty part, and the stage after the gate is the one
  // that counts: with F1 at 10020, the id "10021" matches, as 21 equals 20 + 1.
  return ParseInt(normalStageId) % kNumbersPerDifficulty ==
         ToInt(GameRule("EndlessMode").F1) % kNumbersPerDifficulty + 1;
}

void UnlockAndSetNextStage() {
  const std::optional<Successor> next = StageAfter(GetChooseStage());
  if (!next || !next->waitsFor.empty()) return;

  // The wave record belongs to the newest stage, so it starts over only when a stage is newly
  // opened. Winning an old stage again moves the selection and keeps the record. SetChooseStage
  // below saves the reset.
  if (!IsUnlock(next->id)) {
    Unlock(next->id);
    GetLevelProgress().nowWave = 0;
  }
  SetChooseStage(next->id);
  if (GetChooseDegree() == Difficulty::kNormal && OpensEndlessMode(next->id)) UserEndlessData_Utility::DailyData();
}

NextStageAccess GetDegree() {
  const std::optional<Successor> next = StageAfter(GetChooseStage());
  if (!next) return {true, GetChooseStage()};
  return {next->waitsFor.empty(), next->waitsFor};
}

void SaveWave(std::string_view stageId, int wave) {
  // The record has one wave number, kept for the newest stage. A wave from an older stage would
  // overwrite its meaning, so it is ignored.
  if (!IsLastUnlockLevel(stageId)) return;
  int& best = GetLevelProgress().nowWave;
  // A worse try changes nothing: with 7 on record, reaching 5 leaves 7.
  best = std::max(best, wave);
  SaveData();
}

int GetMaxWave(std::string_view stageId) {
  const auto waves = LevelEvoDataHandler::Instance().GetLevelList(stageId);
  // Row IDs begin with the stage id and the rest is the wave: for stage "1003", a last row
  // "100315" gives 15. The rows must therefore be in wave order.
  return waves.empty() ? 0 : ParseInt(waves.back()->ID.substr(stageId.size()));
}

}  // namespace UserStageData_Utility

/*
 * Developer commands that hand out items and push progress forward. Items are given by building
 * reward keys as text and passing them to the inventory, which parses them. Levels, stages and
 * task counts are written straight into the player's records. MaxOutGears, JumpToStage and
 * Test_ArchiveUI call SaveData themselves, and the latter two also refresh their page if it is on
 * screen.
 */
#include "ui/screens/profile/debug/GMProgress.h"

#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/Debuger.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/tasks/MonsterBook.h"
#include "playerdata/tasks/TaskProgress.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/profile/archive/ArchiveUI.h"

namespace GMProgress {
namespace {

constexpr int kTopRarity = 5, kTopUnitLevel = 50, kTopGearLevel = 30, kTopCastleLevel = 40, kTopWallLevel = 400;
constexpr int kKillLevels = 3;

// Builds one key per row: type "FunGear", ID "10001" and count 5 give "FunGear_10001_5". The rows
// must be pointers to something with a text ID.
template <class Rows>
std::vector<std::string> KeysFor(const std::string& type, const Rows& rows, int count) {
  std::vector<std::string> keys;
  for (const auto& row : rows) keys.push_back(type + "_" + row->ID + "_" + ToText(count));
  return keys;
}

// Narrower than isHero alone, which UnlockHeroesAndKings uses.
HeroDataHandler::Rows UnitHeroes() {
  return HeroDataHandler::Instance().Where(
      [](const HeroData& row) { return row.isHero && row.Type == HeroType::Unit; });
}

// Only adds: stages that are already unlocked stay, including those beyond lastStage.
void UnlockStagesUpTo(int difficulty, int lastStage) {
  UserLevelProgressData& progress = UserStageData_Utility::GetLevelProgress(difficulty);
  for (const auto& stage : StageDataHandler::Instance().GetDatasByDegree(difficulty)) {
    // Skipping stages already in the list keeps it free of duplicates when the command is
    // repeated.
    if (ParseInt(stage->ID) > lastStage || std::ranges::count(progress.unLockLevels, stage->ID)) continue;
    progress.unLockLevels.push_back(stage->ID);
    progress.nowWave = 0;
  }
}

// A null task is allowed and changes nothing. The result tells whether there was a task, so that
// callers can add it to a total.
bool SetTaskCount(Ptr<const TaskData> task, int count) {
  if (task) UserTaskData_Utility::GetUserTaskData(task->ID)->count = count;
  return task != nullptr;
}

}  // namespace

void Grant(const std::vector<std::string>& keys) { UserItemData_Utility::GrantRewardKeys(keys); }

void GrantAndShow(const std::vector<std::string>& keys) {
  const ItemList granted = UserItemData_Utility::GrantRewardKeys(keys);
  // When nothing was granted, the keys are logged and no reward window opens.
  if (granted.empty()) return Debuger::Log("输入 奖励错误：" + Join(keys, ","));
  UICommon_Utility::ShowReward(granted);
}

void GrantEveryGear(int count) { Grant(KeysFor("FunGear", FunGearDataHandler::Instance().GetAllFunGear(), count)); }

void GrantHeroCards() { Grant(KeysFor("Hero", UnitHeroes(), kPlenty)); }

void GrantHeroSplinters() {
  // Scaled by the number of heroes: with 40 of them, each rarity gets 5000 * 40 = 200000
  // splinters.
  const std::string count = ToText(kPlenty * UnitHeroes().size());
  for (int rarity = 1; rarity <= kTopRarity; ++rarity) Grant({"HeroSplinter_" + ToText(rarity) + "_" + count});
}

void UnlockHeroesAndKings() {
  const HeroDataHandler& units = HeroDataHandler::Instance();
  Grant(KeysFor("Hero", units.WhereEqual(&HeroData::isHero, true), 1));
  // Kings need a pass of their own because their keys start with "King".
  Grant(KeysFor("King", units.WhereEqual(&HeroData::Type, HeroType::King), 1));
}

void Test_AddCastleSkin() { GrantAndShow(KeysFor("CastleSkin", CastleSkinDataHandler::Instance().GetDatas(), 1)); }

void MaxOutHeroesAndKings() {
  // Writes into the owned items in place and leaves other types alone. Rarity and level are set,
  // not raised, so a higher value would come down.
  for (const ItemPtr& item : EditUserDoc().itemList) {
    if (item->type != UserItemType::Hero && item->type != UserItemType::King) continue;
    item->rare = kTopRarity;
    item->level = kTopUnitLevel;
  }
}

void MaxOutGears() {
  for (const ItemPtr& gear : UserItemData_Utility::GetItemsByType(UserItemType::FunGear)) gear->level = kTopGearLevel;
  SaveData();
}

void MaxOutCastle() {
  UserCastleData& castle = EditUserDoc().castle;
  castle.level = kTopCastleLevel;
  castle.hpLevel = kTopWallLevel;
}

void JumpToStage(const std::string& stageId) {
  const std::optional<int> number = TryParseInt(stageId);
  if (!number) return;
  // The first digit is the difficulty, counted from 1: "30512" gives 2. The text is not empty
  // here, because it parsed as a number, and a minus sign lands below 0 and is refused.
  const int difficulty = stageId.front() - '1';
  if (difficulty < 0 || difficulty >= Difficulty::kCount) return;
  UnlockStagesUpTo(difficulty, *number);
  SaveData();
  // The stage need not exist for the unlocking above, which only compares numbers. Without such a
  // stage, the command ends here and the chosen stage stays.
  if (!StageDataHandler::Instance().Get(stageId)) return;

  UserDoc().levelDegree = difficulty;
  UserLevelProgressData& progress = UserStageData_Utility::GetLevelProgress(difficulty);
  progress.nowLevelID = stageId;
  progress.nowWave = 0;
  if (const Ptr<CoverUI> cover = ShownUI<CoverUI>()) cover->InitStage();
}

void Test_ArchiveUI() {
  const TaskDataHandler& tasks = TaskDataHandler::Instance();
  // These count the tasks found, not the records that changed.
  int unlocks = 0, kills = 0;
  for (const auto& entry : MonsterBookDataHandler::Instance().GetDatas()) {
    const Ptr<const TaskData> unlock = tasks.GetMonsterBookUnlockTask(entry->ID);
    // The unlock task is set to its first target, or to 1 if it has none. The test for null guards
    // the read of Target; SetTaskCount handles null itself.
    unlocks += SetTaskCount(unlock, unlock && !unlock->Target.empty() ? unlock->Target.front() : 1);
    for (int level = 1; level <= kKillLevels; ++level)
      kills += SetTaskCount(tasks.GetMonsterBookKillTask(entry->ID, level), 1);
  }
  // Saved before the refresh, so an open archive redraws after all counts are in place.
  SaveData();
  if (UIModule::Instance()->IsShown(ArchiveUI::UIName)) GetUI<ArchiveUI>()->RefreshAll();
  Debuger::Log("Test_ArchiveUI unlock:" + ToText(unlocks) + " killTask:" + ToText(kills));
}

void MasterOneMonster() {
  constexpr std::string_view kMonster = "30402";
  // Uses the game's own unlock and kill calls, where Test_ArchiveUI writes the task counts
  // directly.
  UserTaskData_Utility::UnlockMonsterBookByHeroID(kMonster);
  for (int level = 1; level <= kKillLevels; ++level)
    UserTaskData_Utility::AddMonsterBookKillCount(kMonster, level, 100);
}

}  // namespace GMProgress

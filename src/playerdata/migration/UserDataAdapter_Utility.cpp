/*
 * Upgrades an old save by running, in order, each step above its stored version, and then stores
 * the new number. The steps sit in a table indexed by version. Some edit the document they are
 * given, others call utilities that find the live save themselves, so the document passed in has
 * to be the live one. The last step also credits monster book kills for stages already passed.
 */
#include "playerdata/migration/UserDataAdapter_Utility.h"

#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/migration/UserTimeOneCheck_Utility.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "ui/screens/lobby/ranking/RankingListData.h"

namespace UserDataAdapter_Utility {
namespace {

void BeginCampaignIfMissing(UserLevelProgressData& progress, const std::string& firstStage) {
  // An empty list of unlocked stages is what counts as missing, so a repeated run leaves a
  // campaign in progress alone.
  if (progress.unLockLevels.empty()) progress = {firstStage, {firstStage}};
}

/// Adds the elite and nightmare campaigns.
void AdapterDeal_1(UserData& document) {
  BeginCampaignIfMissing(document.levelProgress2, "20001");
  BeginCampaignIfMissing(document.levelProgress3, "30001");
}

/// Adds the patrol record, which reading the save has already done.
void AdapterDeal_2(UserData&) {}

/// Takes away a king that was withdrawn from the game.
void AdapterDeal_3(UserData& document) {
  constexpr std::string_view kRetiredKing = "50001";
  std::vector<std::string>& groups = document.heroGroup.groups;
  // Only the first group is edited: the king's id is cut out and the rest of the text stays.
  if (!groups.empty()) groups.front() = ReplaceAll(groups.front(), kRetiredKing, "");
  const ItemPtr king = UserItemData_Utility::GetItem(kRetiredKing);
  // The type is checked so that nothing but a king is removed under this uuid.
  if (king && king->type == UserItemType::King) UserItemData_Utility::RemoveUserItem(kRetiredKing);
}

void ClearFirstHoliday() {
  using namespace UserTimeActivityData_Utility;
  constexpr std::string_view kHoliday = "Holiday1OpenRule";
  ClearTimeActivityFunTypeData(kHoliday);
  UserGiftBagData_Utility::ClearActivityGiftPurchases(kHoliday);
  ClearAllActivityStoreData(kHoliday);
  ClearSignInData(kHoliday);
  ClearCJDrawData(kHoliday);
  ClearTimeActivityTaskChestGetIndex(kHoliday);
  ClearTimeActivityOneUIPopUpState(kHoliday);
  ClearTimeActivityUIUpNumber(kHoliday);
  UserOnoData_Utility::SaveOnoExp(0);
  for (const char* currency :
       {UserItemType::Holiday1Currency1, UserItemType::Holiday1Currency2, UserItemType::Holiday1Currency3}) {
    // Spending exactly the current balance brings it to zero, and a second run spends 0.
    UserItemData_Utility::ReduceUserItemCount(currency, UserItemData_Utility::GetItemCount(currency));
  }
}

/// Ends the first run of the first holiday event, and tidies up after that release.
void AdapterDeal_4(UserData&) {
  Debuger::Log("清理新年活动数据");
  ClearFirstHoliday();
  for (const ItemPtr& splinters : UserItemData_Utility::GetItemsByType(UserItemType::KingSplinter)) {
    // New records made from splinter keys carry the bare type as tableID, and this brings owned
    // piles in line. The rarity stays in the uuid.
    splinters->tableID = UserItemType::KingSplinter;
  }
  ClearUserKVData("DivinationUI_jump");
  RankingListData::SyncStoredFakeRankingIconsByCurrentTable();
}

/// This version changed nothing in the save.
void AdapterDeal_5(UserData&) {}

/// Caps the boosts' levels, repairs future times, and adds the player card.
void AdapterDeal_6(UserData& document) {
  for (const auto& boost : UserTimeLimitedBuffData_Utility::kBoosts) {
    const GameRuleData& rule = GameRule(boost.ruleKey);
    const KVRecord takes = GetUserKVData(boost.recordKey);
    // Lowers the count to the cap and leaves smaller ones alone: with F3 at 3 and F4 at 5, the cap
    // is 12.
    takes->v = std::min(takes->v, (rule.F4 - 1) * rule.F3);
  }
  // This check returns early for a save that has not unlocked stage 10008; the player card is
  // added either way.
  UserTimeOneCheck_Utility::AdapterDeal_TimeCheck(document);
  UserHeadData_Utility::InitData();
}

// Repairs the membership dates again, now also for saves that step 6 passed over because of their
// stage. It changes nothing while the server time is unknown.
void AdapterDeal_7(UserData& document) {
  UserTimeOneCheck_Utility::FixVipAndSvipTimeData(document, MyTime::SystemTime());
}

/// Adds the monster book and the castle's skill slots, and repairs future times again.
void AdapterDeal_8(UserData& document) {
  constexpr size_t kCastleSkillSlots = 3;
  UserDataStageIDTest();
  document.castle.useSkinIndex = 0;
  // Keeps what the first three slots hold, adds empty ones if there are fewer and cuts off any
  // beyond.
  document.castle.skillSkinList.resize(kCastleSkillSlots);

  // One moment serves all four repairs. Unlike step 6, they run here whatever stage the save has
  // reached.
  const int64_t now = MyTime::SystemTime();
  UserTimeOneCheck_Utility::FixEnergy(document, now);
  UserTimeOneCheck_Utility::FixLimitedTime(document, now);
  UserTimeOneCheck_Utility::FixSpeedTime(document, now);
  UserTimeOneCheck_Utility::FixShopAndDivnationTime(document, now);
}

// The step at index i leads to version i + 1, so new steps go at the end. Steps that do nothing
// must stay, or the later ones would move to the wrong version.
constexpr void (*kSteps[])(UserData&) = {AdapterDeal_1, AdapterDeal_2, AdapterDeal_3, AdapterDeal_4,
                                         AdapterDeal_5, AdapterDeal_6, AdapterDeal_7, AdapterDeal_8};
// Raising the version without adding a step, or the reverse, fails to compile.
static_assert(std::ssize(kSteps) == UserDataVersion);

void FillInKills(const MonsterBookData& entry, int killLevel) {
  constexpr int kAllClaimed = 2;
  const Ptr<const TaskData> task = UserTaskData_Utility::GetMonsterBookKillTask(entry.ID, killLevel);
  // A task whose reward was already claimed is left alone, as is an entry that names no enemy.
  if (!task || entry.HeroId.empty() || UserTaskData_Utility::GetTaskState(task->ID) == kAllClaimed) return;
  const std::string& enemy = entry.HeroId.front();
  UserTaskData_Utility::UnlockMonsterBookByHeroID(enemy);
  // Credits the task's whole first target at once: a target of 50 adds 50 kills. A task without a
  // target gets 1.
  UserTaskData_Utility::AddMonsterBookKillCount(enemy, killLevel, task->Target.empty() ? 1 : task->Target.front());
}

}  // namespace

void Adapter() {
  // A missing or negative number counts as 0 and starts at step 1. A save at version 5 runs steps
  // 6, 7 and 8.
  int64_t version = std::max<int64_t>(GetUserKVData(kVersionKey)->l, 0);
  while (version < UserDataVersion) AdapterDeal(UserDoc(), ++version);
  EditUserKVData(kVersionKey)->l = version;
}

void AdapterDeal(UserData& document, int64_t version) {
  // A version outside the table does nothing. Version 3 runs the step at index 2.
  if (version >= 1 && version <= UserDataVersion) kSteps[version - 1](document);
}

void UserDataStageIDTest() {
  const UserLevelProgressData& progress = UserDoc().levelProgress;
  for (const Ptr<const MonsterBookData> entry : MonsterBookDataHandler::Instance().GetDatas()) {
    for (int index = 0; index < Count(entry->StageID); ++index) {
      const std::string& stage = entry->StageID[index];
      // The current stage is unlocked but not yet passed, so it earns nothing. A stage's place in
      // the list gives the kill level: for stages 10002 and 10005 with 10005 current, only level 1
      // is filled in.
      if (stage != progress.nowLevelID && Contains(progress.unLockLevels, stage)) FillInKills(*entry, index + 1);
    }
  }
}

}  // namespace UserDataAdapter_Utility

/*
 * Shows one entry of the monster book with its counters, its unlock reward and three kill bars.
 * SetShowInfo stores the entry and draws it through RefreshInfo. A click on a claimable reward
 * goes to Claim, which grants it, redraws the screen the same way and then calls the caller back.
 * Task states are read afresh at each draw and click, so no copy here can go stale.
 */
#include "ui/screens/profile/archive/ArchiveInfoUI.h"

#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/ChestSparkle.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/MonsterBook.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/hero/HeroRestrainedUI.h"
#include "ui/screens/lobby/home/BuffHeroButton.h"
#include "views/UI_ArchiveInfoUI.h"
#include "views/UI_ArchiveUI_btn_reward.h"
#include "views/UI_UI_HeroItem.h"

REGISTER_SCREEN(ArchiveInfoUI);

using namespace UserTaskData_Utility;

void ArchiveInfoUI::OnLoad() {
  HideOnClick(view->m_btn_close);
  OnClick(view->m_restraintInfoBtn, [] { ShowUI<HeroRestrainedUI>(); });
}

void ArchiveInfoUI::SetShowInfo(std::string_view id, Action onChanged) {
  monsterBookID = id;
  onRewardChanged = std::move(onChanged);
  RefreshInfo();
}

void ArchiveInfoUI::RefreshInfo() {
  const Ptr<const MonsterBookData> entry = MonsterBookDataHandler::Instance().Get(monsterBookID);
  // An entry is shown by its first unit, and front() needs a list that is not empty. If the entry
  // or the unit is missing, the screen stays as it was.
  if (!entry || entry->HeroId.empty()) return;
  const Ptr<const HeroData> unit = HeroDataHandler::Instance().Get(entry->HeroId.front());
  if (!unit) return;
  const HeroData& enemy = *unit;
  const bool isUnlocked = IsMonsterBookUnlocked(monsterBookID);
  const int rewardState = GetMonsterBookRewardState(monsterBookID);
  constexpr int kMetRewardClaimed = 1;
  view->m_c_type->SetIndex(rewardState);
  view->m_text_tip3->SetText(Lz().GetText(rewardState == kMetRewardClaimed ? "ArchiveUI_007" : "ArchiveUI_009"));
  view->m_c_unlock->SetIndex(isUnlocked);
  // A locked entry hides its name and description; the map, occupation and icon are filled in all
  // the same.
  view->m_text_name->SetText(isUnlocked ? Lz().GetText_MonsterBook_Name(monsterBookID) : "???");
  view->m_text_info->SetText(isUnlocked ? Lz().GetText_MonsterBook_Info(monsterBookID) : Lz().GetText("ArchiveUI_010"));
  view->m_text_world->SetText(Lz().GetText_MonsterBook_Map(monsterBookID));
  view->m_text_type->SetText(UnitLooks::OccupationName(enemy.Occupation));
  view->m_load_icon->SetUrl(ResPath::GetItem_Enemy(enemy.IconRes));
  // A rarity below 1 is raised to 1.
  UnitLooks::ShowOccupation(*view->m_zyiicon, enemy.Occupation, std::max(enemy.rare, 1));

  ShowCounters(enemy);
  RefreshRewardList();
  RefreshKillBar(*view->m_bar_lv1, 1);
  RefreshKillBar(*view->m_bar_lv2, 2);
  RefreshKillBar(*view->m_bar_lv3, 3);
}

void ArchiveInfoUI::ShowCounters(const HeroData& enemy) {
  UnitLooks::ShowCounter(*view->m_RestraintCom, enemy);
  HeroDataHandler::Rows heroes = HeroDataHandler::Instance().GetAllHero();
  // Keeps the heroes whose Restraint names this enemy's occupation, that is, those that counter
  // it.
  std::erase_if(heroes, [&enemy](Ptr<const HeroData> hero) { return hero->Restraint != enemy.Occupation; });
  view->m_list_hero->SetRenderer<UI_UI_HeroItem>(
      [heroes](int index, Ptr<UI_UI_HeroItem> cell) { SetHeroItem(heroes.at(index)->ID, cell, /*isEndless=*/false); });
  view->m_list_hero->SetItemCount(Count(heroes));
}

void ArchiveInfoUI::RefreshRewardList() {
  const Ptr<const TaskData> unlock = TaskDataHandler::Instance().GetMonsterBookUnlockTask(monsterBookID);
  // Setting the count to 0 also removes rows left from an earlier entry.
  if (!unlock) return view->m_list_reward->SetItemCount(0);

  const ItemList rewards = UserItemData_Utility::GetItemsByKeyList(unlock->ChestReward, /*getFnialReward=*/false);
  // The rewards and the task id are captured by copy, so the renderer does not lean on locals of
  // this call.
  view->m_list_reward->SetRenderer<UI_ArchiveUI_btn_reward>(
      [this, rewards, id = unlock->ID](int index, Ptr<UI_ArchiveUI_btn_reward> cell) {
        const bool isClaimable = GetTaskState(id) == TaskState::kClaimable;
        // While the reward can be claimed, the cell gets no info click, which leaves the tap to
        // the claim below.
        UICommon_Utility::FreshRewardItemAll(cell->m_com, rewards.at(index), {.isAddOnClickInfo = !isClaimable});
        cell->m_c_rewardIng->SetIndex(isClaimable);
        // Any cell claims the whole task, not just its own item. The click is wired in every
        // state, and Claim turns away those that come too early or too late.
        cell->onClick.Set(whileLoaded, [this, id] { Claim(id, "Unlock"); });
      });
  view->m_list_reward->SetItemCount(Count(rewards));
}

// Levels run from 1 to 3, because killLevel - 1 indexes kRewardTypes. A level without a task shows
// an empty bar at 0/0 and a box in the claimed state.
void ArchiveInfoUI::RefreshKillBar(UI_ArchiveUI_bar1& bar, int killLevel) {
  static constexpr const char* kRewardTypes[] = {"NormalKill", "EliKill", "NightKill"};
  const Ptr<const TaskData> task = GetMonsterBookKillTask(monsterBookID, killLevel);
  const int target = task ? GetTaskTargetValue(task, 0, 1) : 0;
  // Capped at the target: 130 kills for a target of 100 read 100/100.
  const int kills = task ? std::min(GetUserTaskData(task->ID)->count, target) : 0;
  bar.m_c_lv->SetIndex(killLevel - 1);
  bar.m_text_lv->SetText(Lz().GetText(fmt::format("DifficultyUI_00{}", killLevel)));
  // The divisor is at least 1, so a target of 0 gives an empty bar and no division by zero; 30 of
  // 100 fills 0.3.
  bar.m_bar->SetFillAmount(static_cast<float>(kills) / static_cast<float>(std::max(target, 1)));
  bar.m_text_bar->SetText(fmt::format("{}/{}", kills, target));
  bar.m_btn_box->m_c_reward->SetIndex(task ? GetTaskState(task->ID) : TaskState::kClaimed);
  // Comes before the return, so that a box without a task does not keep the handler of an earlier
  // entry.
  bar.m_btn_box->onClick.Clear();
  if (!task) return;

  if (GetTaskState(task->ID) == TaskState::kClaimable) UI_Utility::Effect_Chest1(bar.m_btn_box->m_com2, view);
  // The state is asked again at the click: a claimable box is claimed, any other shows what it
  // holds. The box and the id are captured by value, as the handler outlives this call.
  bar.m_btn_box->onClick.Set(
      whileLoaded, [this, box = bar.m_btn_box, id = task->ID, type = kRewardTypes[killLevel - 1]] {
        if (GetTaskState(id) == TaskState::kClaimable) return Claim(id, type);
        UICommon_Utility::ShowRewardListBar(UnitLooks::BubblePoint(*box), GetTaskRewerdByTaskID(id));
      });
}

void ArchiveInfoUI::Claim(const std::string& taskId, std::string_view rewardType) {
  // Stops a second tap from claiming the same task again.
  if (GetTaskState(taskId) != TaskState::kClaimable) return;
  // An empty result is neither tracked nor shown, but the screen is still refreshed.
  if (const ItemList items = ClaimMonsterBookTaskReward(taskId); !items.empty()) {
    TrackSdkUtility::monsterbook_reward(monsterBookID, rewardType, 0, 0, items);
    UICommon_Utility::ShowReward(items);
  }
  // This replaces the click handlers, and taskId may refer to a string inside one of them, so do
  // not use it from here on.
  RefreshInfo();
  CallIfSet(onRewardChanged);
}

/*
 * Runs the track of daily chests: it draws their states, claims them, opens padlocks and counts
 * the points up. Attach comes first, since the other methods use the view and owner that it
 * stores. nowAp is the number on display and may lag behind the points held: CountUp lets it catch
 * up frame by frame, and FreshChest sets it at once and judges the chests by it. While the count
 * runs, taps on chests are ignored.
 */
#include "ui/screens/lobby/difficulty/DifficultyChests.h"

#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/FlyEffects.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/requests/TaskRequests.h"
#include "views/UI_DailyLevel.h"
#include "views/UI_OptForDifficultyUI.h"

namespace {

constexpr int kPointsPerChest = 10;
constexpr float kChestUnlockAnimDelay = 1.4f;

std::vector<Ptr<const TaskData>> TodaysChests() {
  return TaskDataHandler::Instance().GetChestForType(TaskType::DailyLevel);
}

int HeldPoints() { return UserItemData_Utility::GetItemCount(UserItemType::DailyLevelAp); }

/// Each chest stands for ten points of the bar; a day without chests has nothing to fill.
float ChestBarFill(int points, int chests) {
  // With 6 chests the bar is full at 60 points, so 45 points fill 0.75 of it and 70 are clamped to
  // 1. The test for chests also avoids a division by zero.
  return chests > 0 ? Clamp01(static_cast<float>(points) / static_cast<float>(chests * kPointsPerChest)) : 0;
}

// Keeps the heroes, FunGear and CastleStone of the chest's reward and drops the rest, so the
// result may be empty.
ItemList SpecialRewards(const TaskData& chest) {
  using namespace UserItemType;
  ItemList items = UserItemData_Utility::CreatUserItemListByKey(chest.ChestReward);
  std::erase_if(items, [](const ItemPtr& item) {
    return item->type != Hero && item->type != FunGear && item->type != CastleStone;
  });
  return items;
}

}  // namespace

bool IsDifficultyUnlocked(int difficulty) {
  if (difficulty == Difficulty::kNormal) return true;
  // Whatever is neither normal nor elite is judged by the nightmare gate, so callers must pass a
  // real difficulty.
  return UserData_Utility::IsUnUnlock(difficulty == Difficulty::kElite ? FunName::EliteDegree
                                                                       : FunName::NightmareDegree);
}

void DifficultyChests::Attach(Ptr<UI_OptForDifficultyUI> screenView, Owner viewOwner) {
  using namespace UserStageData_Utility;
  view = screenView;
  owner = viewOwner;
  // The same object is attached again when the screen loads again, so what the last visit left is
  // cleared.
  counting = {};
  stillPadlocked.clear();
  // Must precede FreshChest: OpenPadlock puts the difficulty into stillPadlocked before its first
  // wait, and FreshChest reads that set to draw the padlock closed until the animation.
  if (GetlevelDegree2UnlockAnimPending()) StartRoutine(*owner, OpenPadlock(Difficulty::kElite));
  if (GetlevelDegree3UnlockAnimPending()) StartRoutine(*owner, OpenPadlock(Difficulty::kNightmare));
  FreshChest();

  UICommon_Utility::SetApPos(view->m_apicon->TopLeft() + view->m_apicon->Size() / 2.0f);
  view->m_chestList->onClickItem.Set(
      *owner, [this](const ui::TouchEvent& tap) { ClickChest(view->m_chestList->IndexOf(tap.item)); });
}

Ptr<UI_DailyLevel> DifficultyChests::Chest(int index) const {
  return As<UI_DailyLevel>(view->m_chestList->CellOf(index));
}

void DifficultyChests::FreshChest() {
  const auto chests = TodaysChests();
  const int claimed = UserTaskData_Utility::GetChestGetIndex(TaskType::DailyLevel);
  // The cells must exist before Chest is asked for them, and the fill of the bar in ShowPoints is
  // worked out from this count.
  view->m_chestList->SetItemCount(Count(chests));
  // Also sets nowAp, which the chest states below are computed from.
  ShowPoints(HeldPoints());

  bool isSpecialShown = false;
  for (int index = 0; index < Count(chests); ++index) {
    const Ptr<UI_DailyLevel> cell = Chest(index);
    const int state = UserTaskData_Utility::GetChestState(chests[index], claimed, nowAp);
    cell->m_count->SetText(ToText(chests[index]->Ap));
    cell->m_c1_Size->SetIndex(index == Count(chests) - 1);
    cell->m_state->SetIndex(state);
    state == TaskState::kClaimable ? cell->m_anim->Play(ui::Transition::kForever, 0) : cell->m_anim->Stop();
    // The first chests double as signs of the difficulties: chest 1 carries the padlock of elite
    // and chest 2 that of nightmare. Chests beyond them have no padlock.
    const bool isLocked = index < Difficulty::kCount && !IsDifficultyUnlocked(index);
    cell->m_c1_UnLock->SetIndex(isLocked || stillPadlocked.contains(index));

    // Only the first unclaimed chest with special rewards displays them. If chests 2 and 4 have
    // some and 2 is claimed, those of 4 are shown.
    const ItemList special =
        isSpecialShown || state == TaskState::kClaimed ? ItemList() : SpecialRewards(*chests[index]);
    cell->m_showSp->SetIndex(!special.empty());
    if (special.empty()) continue;
    UI_Utility::InitUIBoxRewardList(cell->m_box_List, special);
    isSpecialShown = true;
  }
}

void DifficultyChests::ShowPoints(int points) {
  nowAp = points;
  view->m_apCount->SetText(ToText(points));
  view->m_chestBar->SetFillAmount(ChestBarFill(points, view->m_chestList->ItemCount()));
}

void DifficultyChests::ClickChest(int index) {
  if (IsCounting()) return;
  PlaySound(SoundAssetsEnum::Click);
  const Ptr<UI_DailyLevel> chest = Chest(index);
  // The state is read back from the page that FreshChest set, so the pages must keep the numbering
  // of TaskState.
  if (chest->m_state->Index() == TaskState::kInProgress) {
    UICommon_Utility::ShowRewardListBar(chest->LocalToRoot({chest->Width() / 2, 0}),
                                        UserTaskData_Utility::GetTaskRewerdByTaskID(TodaysChests().at(index)->ID));
  } else if (chest->m_state->Index() == TaskState::kClaimable) {
    // The redraw uses this object and is therefore bound to the owner, while the reward is booked
    // without touching the screen. An answer other than success changes nothing.
    const auto grant = [redraw = Owned(*owner, [this] { FreshChest(); })](const DailyLevelChest_ResponeData& answer) {
      if (answer.code != NetCode::Success) return;
      UICommon_Utility::ShowReward(answer.reward);
      UserItemData_Utility::AddUserItemData(answer.reward);
      // Comes after the reward is added, so that the track is drawn from the new holdings.
      redraw();
      UserStageData_Utility::SetAddDifficultyTaskGetNumber();
    };
    Game_DailyLevelChest::Call(grant, {}, /*showWait=*/true);
  }
}

Routine DifficultyChests::OpenPadlock(int difficulty) {
  if (!IsDifficultyUnlocked(difficulty)) co_return;
  stillPadlocked.insert(difficulty);
  co_await Seconds(kChestUnlockAnimDelay);

  // Taken out before the drawing, so that a later FreshChest leaves the padlock open.
  stillPadlocked.erase(difficulty);
  const Ptr<UI_DailyLevel> chest = Chest(difficulty);
  if (!chest) co_return;
  chest->m_c1_UnLock->SetIndex(0);
  chest->m_unLockAnim->Play();
  PlaySound(SoundAssetsEnum::Click);
  // Marked as seen only now, so a visit that ends before the padlock opens leaves the animation
  // pending.
  difficulty == Difficulty::kElite ? UserStageData_Utility::ConsumelevelDegree2UnlockAnimPending()
                                   : UserStageData_Utility::ConsumelevelDegree3UnlockAnimPending();
}

void DifficultyChests::CountUp() { counting = StartRoutine(*owner, RunCount()); }

Routine DifficultyChests::RunCount() {
  constexpr float kFlightSeconds = 0.8f;
  constexpr float kPointsPerSecond = 100;
  // Waits until the reward window is gone. The text must equal the UIName of the screen.
  co_await Until([] { return UIModule::Instance()->GetNowTopUIName() == "OptForDifficultyUI"; });
  co_await Seconds(kFlightSeconds);
  while (nowAp < HeldPoints()) {
    // A frame of 0.05 seconds adds 5 points. At least 1 is added, so that very short frames still
    // make progress, and the points held are the limit. They are read anew each time, so points
    // gained meanwhile are counted too.
    ShowPoints(std::min(nowAp + std::max(1, ToInt(Time::Delta() * kPointsPerSecond)), HeldPoints()));
    co_await NextFrame();
  }
  // The chests were not redrawn during the count; here those that the new points have reached
  // become claimable.
  FreshChest();
}

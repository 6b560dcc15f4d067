/*
 * Runs a prize board of sixteen slots around which a highlight walks. PlacePrizes decides which
 * lottery row sits in which slot, and drawing, highlighting and walking all go through that
 * mapping. BeginPrizeWheelAnimation takes the results already drawn and plans a walk to the first;
 * AdvanceAnimation then plays the steps, marks each result and plans the next walk from where the
 * highlight stands. After the last result comes a short delay, then the reward popup and a clean
 * board. The animation only shows results and never chooses them.
 */
#include "ui/screens/events/holiday/TimeActivityTwoDrawUI.h"

#include <cmath>
#include <numbers>

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "views/TimeActivityTwoUI/UI_DrawAwardPanel.h"
#include "views/TimeActivityTwoUI/UI_DrawRewardItem.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoDrawUI.h"
#include "views/UI_RewardItemAll.h"
#include "views/UI_RewardItemAllBtn.h"

REGISTER_SCREEN(TimeActivityTwoDrawUI);

namespace holiday_board {

// Compared with a row's Limit as text, so the match must be exact.
constexpr std::string_view kGuaranteeLimit = "100";
constexpr float kHighlightScale = 1.08f;
constexpr int kLongestWalk = 4096;

/// The highlight goes round from the big slot: 15, 0, 1 ... 14.
int RingPosition(int slot) { return slot == TimeActivityTwoDrawUI::kBigSlot ? 0 : slot + 1; }
// Undoes RingPosition and wraps round, so callers may pass a position beyond one lap: 17 becomes
// 17 % 16 = 1, which is slot 0.
int SlotAt(int ringPosition) {
  const int position = ringPosition % TimeActivityTwoDrawUI::kSlots;
  return position == 0 ? TimeActivityTwoDrawUI::kBigSlot : position - 1;
}

// The alone page is only ever switched on, so a holder has to be used with the same isAlone each
// time, as the slots' two holders are.
void ShowPrize(Ptr<ui::Component> holder, const ItemPtr& item, int rarity, bool isAlone) {
  const Ptr<UI_RewardItemAll> cell = Cast<UI_RewardItemAll>(holder);
  UICommon_Utility::FreshRewardItemAll(cell, item);
  TimeActivityTwoDrawUI::SetControllerIndexSafe(cell->m_rare, rarity, 0);
  if (isAlone) cell->m_ItemBtn->m_c1_alone->SetIndex(1);
}

}  // namespace holiday_board

Ptr<TimeActivityTwoDrawUI::View> TimeActivityTwoDrawUI::TwoView() const { return Cast<View>(view.Get()); }

// Keeps table values that the art has no page for from reaching the controller: with 4 pages,
// index 6 and fallback 0, page 0 is chosen. A missing or empty controller is left alone.
void TimeActivityTwoDrawUI::SetControllerIndexSafe(Ptr<ui::Controller> controller, int index, int fallback) {
  if (!controller || controller->PageCount() < 1) return;
  const int last = controller->PageCount() - 1;
  controller->SetIndex(index >= 0 && index <= last ? index : std::clamp(fallback, 0, last));
}

void TimeActivityTwoDrawUI::LoadLook() {
  HolidayScreens::ShowArt(*view->m_Bg, Holiday::Art("bg_cjcj_d"));
  view->m_title->SetText(Lz().GetText(Holiday::Words("TimeActivityDrawUI_001")));
  // Forgets the last anchor positions, so that the next layout places the close button even though
  // it is not forced.
  closeAnchorTop = closeAnchorBottom = -1;
  ResetAnimation();
}

void TimeActivityTwoDrawUI::LayOutFrame() { RefreshCloseBtnLayout(false); }

// Centres the close button between two anchors: at 100 and 180 it goes to 140. It does nothing
// while both have moved less than 0.1 since the last time, which makes repeated calls cheap.
void TimeActivityTwoDrawUI::RefreshCloseBtnLayout(bool force) {
  constexpr float kMoved = 0.1f;
  const Ptr<View> page = TwoView();
  if (!page || !page->m_n95 || !page->m_n96) return;
  const float top = page->m_n95->Y(), bottom = page->m_n96->Y();
  if (!force && std::abs(top - closeAnchorTop) < kMoved && std::abs(bottom - closeAnchorBottom) < kMoved) return;
  closeAnchorTop = top;
  closeAnchorBottom = bottom;
  page->m_CloseBtn->SetY((top + bottom) / 2);
}

// The board.

std::array<Ptr<TimeActivityTwoUI::UI_DrawRewardItem>, TimeActivityTwoDrawUI::kSlots>
TimeActivityTwoDrawUI::GetDrawAwardSlots() const {
  const TimeActivityTwoUI::UI_DrawAwardPanel& board = *TwoView()->m_obj_DrawAward;
  return {board.m_obj_01, board.m_obj_02, board.m_obj_03, board.m_obj_04, board.m_obj_05, board.m_obj_06,
          board.m_obj_07, board.m_obj_08, board.m_obj_09, board.m_obj_10, board.m_obj_11, board.m_obj_12,
          board.m_obj_13, board.m_obj_14, board.m_obj_15, board.m_obj_16};
}

// Lists the rows in slot order with the guaranteed one last, which puts it in the big slot when
// there are at least 16 rows. With 16 rows and the guarantee at 3, the order is 0, 1, 2, 4 to 15,
// then 3.
std::vector<int> TimeActivityTwoDrawUI::GetDrawAwardLotteryIndices() const {
  std::optional<int> guarantee;
  for (int index = 0; index < Count(lotteryDatas) && !guarantee; ++index) {
    if (lotteryDatas[index]->Limit == holiday_board::kGuaranteeLimit) guarantee = index;
  }
  std::vector<int> indices;
  for (int index = 0; index < Count(lotteryDatas) && Count(indices) < kSlots - 1; ++index) {
    // With no guaranteed row the optional is empty and differs from every index, so no row is
    // skipped.
    if (index != guarantee) indices.push_back(index);
  }
  if (guarantee) indices.push_back(*guarantee);
  // Matters when no row is guaranteed: the loop above stops at 15 entries, and this one gives the
  // last slot the next unused row.
  for (int index = 0; index < Count(lotteryDatas) && Count(indices) < kSlots; ++index) {
    if (!Contains(indices, index)) indices.push_back(index);
  }
  return indices;
}

int TimeActivityTwoDrawUI::GetSlotIndexByLotteryIndex(int lotteryIndex) const {
  const int slot = IndexOf(slotLotteryIndices, lotteryIndex);
  return slot < kSlots ? slot : -1;
}

// A slot counts as drawable while its prize has any left; empty slots and rows outside the table
// do not.
bool TimeActivityTwoDrawUI::IsPrizeWheelSlotDrawable(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= Count(slotLotteryIndices) || slotIndex >= kSlots) return false;
  const int lotteryIndex = slotLotteryIndices[slotIndex];
  return HasIndex(lotteryDatas, lotteryIndex) && HolidayLottery::LeftOf(Event(), lotteryDatas, lotteryIndex) > 0;
}

// The sixteenth step comes back to the starting slot, so a full lap is searched. If nothing is
// drawable the highlight stays where it is.
int TimeActivityTwoDrawUI::GetNextDrawableSlotIndex(int fromSlotIndex) const {
  const int from = holiday_board::RingPosition(fromSlotIndex);
  for (int step = 1; step <= kSlots; ++step) {
    const int slot = holiday_board::SlotAt(from + step);
    if (IsPrizeWheelSlotDrawable(slot)) return slot;
  }
  return fromSlotIndex;
}

void TimeActivityTwoDrawUI::PlacePrizes() {
  slotLotteryIndices = GetDrawAwardLotteryIndices();
  RefreshDrawAwardBigRare();
  if (currentSelectedSlotIndex < 0) currentSelectedSlotIndex = kBigSlot;
}

void TimeActivityTwoDrawUI::RefreshDrawAwardBigRare() {
  for (const Ptr<const LotteryData> prize : lotteryDatas) {
    if (!HolidayLottery::IsGuaranteed(*prize)) continue;
    SetControllerIndexSafe(TwoView()->m_obj_DrawAward->m_c1_Rare, prize->RareC, 0);
    return;
  }
}

// Draws the prizes first and the highlight last, using the mapping from PlacePrizes; rows added to
// lotteryDatas without a new mapping would not appear.
void TimeActivityTwoDrawUI::FreshDrawItems() {
  if (!view || lotteryDatas.empty()) return;
  const auto slots = GetDrawAwardSlots();
  for (int slot = 0; slot < kSlots && slot < Count(slotLotteryIndices); ++slot) {
    const int lotteryIndex = slotLotteryIndices[slot];
    if (slots[slot] && HasIndex(lotteryDatas, lotteryIndex)) RefreshDrawAwardItem(*slots[slot], slot, lotteryIndex);
  }
  RefreshHighlight();
}

void TimeActivityTwoDrawUI::RefreshDrawAwardItem(TimeActivityTwoUI::UI_DrawRewardItem& drawItem, int slot,
                                                 int lotteryIndex) {
  const LotteryData& prize = *lotteryDatas.at(lotteryIndex);
  const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(prize.Bonus + "_1");
  if (!item) return;
  // The item is created from a key for a single piece, so the real amount and rarity are written
  // over it from the lottery row.
  item->count = prize.Amount1;
  item->rare = prize.RareC;
  const bool isGuaranteed = HolidayLottery::IsGuaranteed(prize);

  // Fills both the normal and the big holder, whichever kind of prize it is, so neither keeps the
  // picture of an earlier prize when the slot is redrawn.
  holiday_board::ShowPrize(drawItem.m_RewardItem, item, prize.RareC, false);
  holiday_board::ShowPrize(drawItem.m_BigRewardItem, item, prize.RareC, true);
  drawItem.m_c1_IsBigAward->SetIndex(isGuaranteed ? 1 : 0);
  Cast<UI_RewardItemAll>(drawItem.m_RewardItem.Get())->m_ItemBtn->m_c1_NoIcon->SetIndex(isGuaranteed ? 1 : 0);
  drawItem.m_c1_isNull->SetIndex(HolidayLottery::LeftOf(Event(), lotteryDatas, lotteryIndex) < 1 ? 1 : 0);

  TimeActivityTwoUI::UI_DrawAwardPanel& board = *TwoView()->m_obj_DrawAward;
  // The guaranteed prize is also shown on the panel itself, together with the draws still needed
  // to reach it.
  if (isGuaranteed) {
    holiday_board::ShowPrize(board.m_BigRewardItem, item, prize.RareC, true);
    board.m_txt_Rare->SetText(UICommon_Utility::GetRareName(prize.RareC));
    board.m_txt_GetNumberInfo->SetText(
        Lz().GetTextByParam("TimeActivityDrawUI_002", {ToText(HolidayLottery::DrawsToGuarantee(Event(), prize))}));
    board.m_txt_BigAwardInfo->SetText(Lz().GetText("TimeActivityDrawUI_003"));
  }
  if (slot == kBigSlot) SetControllerIndexSafe(board.m_c1_Rare, prize.RareC, 0);
}

// Sets lit and unlit slots alike, so the slot just left returns to normal size. Drawn marks go by
// lottery index and stay while the highlight moves on.
void TimeActivityTwoDrawUI::RefreshHighlight() {
  const auto slots = GetDrawAwardSlots();
  for (int slot = 0; slot < kSlots && slot < Count(slotLotteryIndices); ++slot) {
    if (!slots[slot]) continue;
    const bool isLit = slot == currentSelectedSlotIndex;
    slots[slot]->m_c1_OptFor->SetIndex(isLit ? 1 : 0);
    slots[slot]->m_c1_Draw->SetIndex(Contains(drawnLotteryIndicesInCurrentAnimation, slotLotteryIndices[slot]) ? 1 : 0);
    const float scale = isLit ? holiday_board::kHighlightScale : 1;
    slots[slot]->m_RewardItem->SetScale(scale, scale);
    slots[slot]->m_BigRewardItem->SetScale(scale, scale);
  }
}

// Passing -1 lights no slot.
void TimeActivityTwoDrawUI::SelectSlot(int slot) {
  currentSelectedSlotIndex = slot;
  RefreshHighlight();
}

// Animation.

void TimeActivityTwoDrawUI::ResetCurrentAnimationDrawState() {
  currentSelectedSlotIndex = -1;
  drawnLotteryIndicesInCurrentAnimation.clear();
}

// Stops everything at once without opening the popup. The cursors may keep old values, since
// BeginPrizeWheelAnimation resets them.
void TimeActivityTwoDrawUI::ResetAnimation() {
  isPrizeWheelAnimating = false;
  isWaitingShowRewardAfterAnimation = false;
  prizeWheelStepSlots.clear();
  prizeWheelStepIntervals.clear();
  showRewardDelayTimer = idlePrizeWheelStepTimer = 0;
  ResetCurrentAnimationDrawState();
  SetAnimationing(false);
}

void TimeActivityTwoDrawUI::BeginPrizeWheelAnimation() {
  if (drawResultLotteryIndices.empty()) return;
  showRewardDelayTimer = 0;
  isPrizeWheelAnimating = true;
  isWaitingShowRewardAfterAnimation = false;
  drawnLotteryIndicesInCurrentAnimation.clear();
  prizeWheelStepCursor = 0;
  prizeWheelStepTimer = 0;
  prizeWheelTargetCursor = 0;
  SetAnimationing(true);
  // Picks a starting slot before the plan is made, because the walk is counted from the current
  // slot. The big slot stands in when nowRandomIndex is not on the board.
  if (currentSelectedSlotIndex < 0) {
    const int slot = GetSlotIndexByLotteryIndex(nowRandomIndex);
    currentSelectedSlotIndex = slot >= 0 ? slot : kBigSlot;
  }
  FreshDrawItems();
  PrepareNextPrizeWheelTargetPlan();
}

float TimeActivityTwoDrawUI::GetCurrentHitStepInterval() const {
  const int target = prizeWheelTargetCursor, results = Count(drawResultLotteryIndices);
  if (results >= 10 && target <= 5) return 0.055f - 0.037f * Clamp01(static_cast<float>(target) / 5);
  if (results >= 10) return 0.02f + 0.04f * Clamp01(static_cast<float>(target - 6) / 3);
  // A single result takes the angle pi, whose sine is practically zero, and so the slow 0.09.
  // Rounding can make that sine slightly negative, which the check below catches.
  const float angle = results >= 2
                          ? static_cast<float>(target) / static_cast<float>(results - 1) * std::numbers::pi_v<float>
                          : std::numbers::pi_v<float>;
  const float sine = std::sin(angle);
  return sine < 0 ? 0.09f : 0.09f - 0.07f * std::min(sine, 1.0f);
}

// Lists the slots from the highlight to the next result, with extra laps for show. From slot 2 to
// slot 5 with one extra lap and all slots drawable, that is 3 + 16 = 19 steps. A result that is
// not on the board ends at the current slot.
void TimeActivityTwoDrawUI::PrepareNextPrizeWheelTargetPlan() {
  prizeWheelStepSlots.clear();
  prizeWheelStepIntervals.clear();
  prizeWheelStepCursor = 0;
  prizeWheelStepTimer = 0;
  const int target = prizeWheelTargetCursor, results = Count(drawResultLotteryIndices);
  if (target < 0 || target >= results) return;

  const int onBoard = GetSlotIndexByLotteryIndex(drawResultLotteryIndices[target]);
  const int goal = onBoard >= 0 ? onBoard : currentSelectedSlotIndex;
  const bool isLongSeries = results > 9;
  int extraLaps = target == 0 ? (isLongSeries ? 1 : 2) : (isLongSeries ? 0 : 1);
  const int start = currentSelectedSlotIndex >= 0 ? holiday_board::RingPosition(currentSelectedSlotIndex) : 0;
  for (int walked = 1; walked <= holiday_board::kLongestWalk; ++walked) {
    const int slot = holiday_board::SlotAt(start + walked);
    // Slots with nothing left are passed over, but the goal never is, since this very draw may
    // have taken its last prize.
    if (slot != goal && !IsPrizeWheelSlotDrawable(slot)) continue;
    prizeWheelStepSlots.push_back(slot);
    // Each meeting with the goal uses up one extra lap, and the walk ends when none remain. At
    // most two extra laps make that 48 steps or fewer, well below kLongestWalk.
    if (slot == goal && extraLaps-- == 0) break;
  }
  if (prizeWheelStepSlots.empty()) prizeWheelStepSlots.push_back(goal);
  // One cursor indexes both lists, so they must have the same length.
  prizeWheelStepIntervals.assign(prizeWheelStepSlots.size(), GetCurrentHitStepInterval());
}

void TimeActivityTwoDrawUI::AdvanceAnimation(float deltaTime) {
  AdvancePrizeWheelAnimation(deltaTime);
  AdvanceIdlePrizeWheelAnimation(deltaTime);
  AdvanceRewardPopupDelay(deltaTime);
}

// Takes at most one step a call and restarts the timer from zero, so a long frame slows the walk
// instead of skipping slots. At 60 frames a second an interval of 0.018 therefore lasts two
// frames. The result is handled on the call after its last step.
void TimeActivityTwoDrawUI::AdvancePrizeWheelAnimation(float deltaTime) {
  if (!isPrizeWheelAnimating) return;
  if (prizeWheelStepCursor < Count(prizeWheelStepSlots)) {
    prizeWheelStepTimer += deltaTime;
    if (prizeWheelStepTimer < prizeWheelStepIntervals.at(prizeWheelStepCursor)) return;
    prizeWheelStepTimer = 0;
    SelectSlot(prizeWheelStepSlots[prizeWheelStepCursor++]);
    PlaySlotMachineSfx(SlotMachineSfxCue::StepRoll);
    return;
  }

  const int reached = drawResultLotteryIndices.at(prizeWheelTargetCursor);
  AddUnique(drawnLotteryIndicesInCurrentAnimation, reached);
  const bool isLast = prizeWheelTargetCursor + 1 >= Count(drawResultLotteryIndices);
  if (!isLast) {
    constexpr float kFastStep = 0.03f;
    // The interval is read before the cursor moves on, so the sound fits the result just reached;
    // the next plan needs the cursor already moved.
    PlaySlotMachineSfx(GetCurrentHitStepInterval() > kFastStep ? SlotMachineSfxCue::HitNormal
                                                               : SlotMachineSfxCue::HitFast);
    ++prizeWheelTargetCursor;
    PrepareNextPrizeWheelTargetPlan();
    RefreshHighlight();
    return;
  }
  showRewardDelayTimer = 0;
  isPrizeWheelAnimating = false;
  isWaitingShowRewardAfterAnimation = true;
  // Puts the highlight out, while the marks on the drawn slots stay until the popup opens.
  SelectSlot(-1);
}

// Lets the highlight wander over slots that still hold prizes while no draw is playing. After a
// draw has cleared the selection it starts again at the big slot.
void TimeActivityTwoDrawUI::AdvanceIdlePrizeWheelAnimation(float deltaTime) {
  if (IsAnimating() || lotteryDatas.empty() || !TwoView()->m_obj_DrawAward) return;
  if (currentSelectedSlotIndex < 0) return SelectSlot(kBigSlot);
  if ((idlePrizeWheelStepTimer += deltaTime) < IdlePrizeWheelStepInterval) return;
  idlePrizeWheelStepTimer = 0;
  const int next = GetNextDrawableSlotIndex(currentSelectedSlotIndex);
  if (next != currentSelectedSlotIndex) SelectSlot(next);
}

// Clears its own flag first, so the popup opens once. The marks are removed only after that, and
// the redraw shows what is left on the board.
void TimeActivityTwoDrawUI::AdvanceRewardPopupDelay(float deltaTime) {
  if (!isWaitingShowRewardAfterAnimation) return;
  if ((showRewardDelayTimer += deltaTime) < ShowRewardDelayAfterAnimation) return;
  isWaitingShowRewardAfterAnimation = false;
  showRewardDelayTimer = 0;
  SetAnimationing(false);
  OpenRewardPopup();
  ResetCurrentAnimationDrawState();
  FreshDrawItems();
}

// Both hit cues play the same sound.
void TimeActivityTwoDrawUI::PlaySlotMachineSfx(SlotMachineSfxCue cue) const {
  if (cue == SlotMachineSfxCue::StepRoll) PlaySound(SoundAssetsEnum::AbattoirDrawBGM);
  if (cue == SlotMachineSfxCue::HitNormal || cue == SlotMachineSfxCue::HitFast)
    PlaySound(SoundAssetsEnum::AbattoirDrawTwoBGM);
}

// The prize draw of the second holiday generation. Its prizes sit on a ring of sixteen slots; a highlight idles round
// the ring, and after a draw it visits each prize won in turn before the reward pop-up opens.
#pragma once

#include <array>

#include "ui/screens/events/holiday/TimeActivityDrawUI.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoDrawUI;
class UI_DrawRewardItem;
}  // namespace TimeActivityTwoUI
namespace ui {
class Controller;
}

class TimeActivityTwoDrawUI : public HolidayDrawScreen<HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoDrawUI";
  using View = TimeActivityTwoUI::UI_TimeActivityTwoDrawUI;
  static constexpr int kSlots = 16;
  static constexpr int kBigSlot = 15;
  enum class SlotMachineSfxCue { StartSingle, StartTen, StepRoll, HitNormal, HitFast, HitFinal, RewardPopup };
  static constexpr float IdlePrizeWheelStepInterval = 0.32f;
  static constexpr float ShowRewardDelayAfterAnimation = 0.5f;

  TimeActivityTwoDrawUI() : HolidayDrawScreen("Holiday2OpenRule") {}

  /// The place in draw order of the prize on each slot, the pity prize last.
  std::vector<int> GetDrawAwardLotteryIndices() const;
  int GetSlotIndexByLotteryIndex(int lotteryIndex) const;
  bool IsPrizeWheelSlotDrawable(int slotIndex) const;
  /// The next slot round the ring that can still be won; `fromSlotIndex` itself when none can.
  int GetNextDrawableSlotIndex(int fromSlotIndex) const;
  float GetCurrentHitStepInterval() const;
  int HighlightedSlot() const { return currentSelectedSlotIndex; }

  static void SetControllerIndexSafe(Ptr<ui::Controller> controller, int index, int fallback);

 private:
  std::string_view FallbackPool() const override { return "Holiday2Lottery"; }
  void LoadLook() override;
  void PlacePrizes() override;
  void FreshDrawItems() override;
  void BeginAnimation(int) override { BeginPrizeWheelAnimation(); }
  void BeginPrizeWheelAnimation();
  void AdvanceAnimation(float deltaTime) override;
  bool IsAnimating() const override { return isPrizeWheelAnimating || isWaitingShowRewardAfterAnimation; }
  void ResetAnimation() override;
  void LayOutFrame() override;

  Ptr<View> TwoView() const;
  std::array<Ptr<TimeActivityTwoUI::UI_DrawRewardItem>, kSlots> GetDrawAwardSlots() const;
  void RefreshDrawAwardBigRare();
  void RefreshDrawAwardItem(TimeActivityTwoUI::UI_DrawRewardItem& drawItem, int slot, int lotteryIndex);
  /// Only what a step changes: the highlight and the marks of prizes reached.
  void RefreshHighlight();
  void SelectSlot(int slot);
  void ResetCurrentAnimationDrawState();
  void PrepareNextPrizeWheelTargetPlan();
  void AdvancePrizeWheelAnimation(float deltaTime);
  void AdvanceIdlePrizeWheelAnimation(float deltaTime);
  void AdvanceRewardPopupDelay(float deltaTime);
  void PlaySlotMachineSfx(SlotMachineSfxCue cue) const;
  void RefreshCloseBtnLayout(bool force);

  std::vector<int> slotLotteryIndices;  ///< The board's prizes, worked out once a fill.
  std::vector<int> prizeWheelStepSlots;
  std::vector<float> prizeWheelStepIntervals;
  bool isPrizeWheelAnimating = false;
  bool isWaitingShowRewardAfterAnimation = false;
  int prizeWheelTargetCursor = 0;
  int prizeWheelStepCursor = 0;
  float prizeWheelStepTimer = 0;
  int currentSelectedSlotIndex = -1;
  float idlePrizeWheelStepTimer = 0;
  float showRewardDelayTimer = 0;
  std::vector<int> drawnLotteryIndicesInCurrentAnimation;
  float closeAnchorTop = -1, closeAnchorBottom = -1;
};

// A holiday's prize draw: one draw or ten for the event's draw currency, a bar of milestones for lifetime draws, and
// the prizes on a wheel (first generation) or a board (second). The twins share HolidayDrawScreen and differ in how
// they show the prizes and animate a draw.
#pragma once

#include <string>
#include <vector>

#include "config/tables/tasks/TaskData.h"
#include "playerdata/events/EventRecords.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/events/holiday/FerrisWheelLottery.h"
#include "ui/screens/events/holiday/HolidayLottery.h"
#include "ui/screens/events/holiday/HolidayScreen.h"

namespace NewYearUI {
class UI_TimeActivityDrawUI;
class UI_CjDrawItem;
class UI_CjRewardBarItem;
}  // namespace NewYearUI

/// Both generations' views derive from the first's, which is all that this part touches.
template <class Holiday>
class HolidayDrawScreen : public HolidayScreen<NewYearUI::UI_TimeActivityDrawUI, Holiday> {
 public:
  void OnRewardLanded() override;

  /// Set by the lobby's tutorial: the next draw gives its prize.
  bool inGuideOneRw = false;

 protected:
  /// Until an opener names the event, the screen shows its own generation's.
  explicit HolidayDrawScreen(std::string_view firstType) { this->showTimeActivityType = firstType; }

  // What each generation shows in its own way.
  virtual std::string_view FallbackPool() const { return {}; }
  virtual void LoadLook() = 0;
  virtual void PlacePrizes() = 0;
  virtual void FreshDrawItems() = 0;
  virtual void BeginAnimation(int draws) = 0;
  virtual void AdvanceAnimation(float deltaTime) = 0;
  /// Whether a draw is still being shown, before its reward pop-up.
  virtual bool IsAnimating() const = 0;
  /// Forgets a running animation; what it shows is granted already.
  virtual void ResetAnimation() = 0;
  virtual void LayOutFrame() {}
  /// Lets go of what pointed into the view that is going.
  virtual void ReleaseView() {}

  void OpenRewardPopup();
  void SetAnimationing(bool isOn);
  const std::string& Event() const { return this->showTimeActivityType; }

  HolidayLottery::PrizeRows lotteryDatas;  ///< In draw order; kept only while the view is there.
  TaskRows taskDatas;
  ItemList rewardItems, showRewardItems, newHeroList;
  std::vector<int> drawResultLotteryIndices;
  int nowRandomIndex = 0;

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void Fill() override;
  void Update() override;
  void EverySecond() override;
  void WireButtons();
  void Draw(int draws);
  bool DrawAll(int draws);
  void RecalNew();
  void FreshBtn();
  void FreshItemsBar();
  void FreshBarCell(int index, NewYearUI::UI_CjRewardBarItem& cell);
  void GetReward(int index);
  void RefreshRewardListMeshVisible();
  bool IsRewardListItemFullyVisible(int index) const;
  void ScrollToMilestoneOfInterest();

  bool needRefreshRewardListMeshOnNextFrame = false;
};

/// The first generation, whose five prizes ride a wheel.
class TimeActivityDrawUI : public HolidayDrawScreen<HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityDrawUI";
  enum AnimaState { kIdle = 0, kSingleSpin = 1, kTenSpin = 2, kAwaitingPopup = 100 };

  TimeActivityDrawUI() : HolidayDrawScreen("Holiday1OpenRule") {}

 private:
  void LoadLook() override;
  void PlacePrizes() override;
  void FreshDrawItems() override;
  void FreshOnDraw(NewYearUI::UI_CjDrawItem& card, int index);
  void DressPrize(NewYearUI::UI_CjDrawItem& card, const LotteryData& prize);
  void ShowDrawsLeft(NewYearUI::UI_CjDrawItem& card, int index);
  static void SeatCountdown(NewYearUI::UI_CjDrawItem& card);
  void BeginAnimation(int draws) override;
  void AdvanceAnimation(float deltaTime) override;
  bool IsAnimating() const override { return animaState == kSingleSpin || animaState == kTenSpin; }
  void ResetAnimation() override;
  void ReleaseView() override;
  void EndSpin();

  std::vector<Ref<NewYearUI::UI_CjDrawItem>> drawItems;
  FerrisWheelLottery wheel;
  int animaState = kIdle;
  float waitTime = 0;
};

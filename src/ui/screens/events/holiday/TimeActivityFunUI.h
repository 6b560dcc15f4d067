// A holiday's pass: rows of pass points, each with a reward on the free lane and on two lanes that are bought.
// Both generations share it.
#pragma once

#include <string>

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/events/holiday/HolidayScreen.h"

namespace NewYearUI {
class UI_TimeActivityFunUI;
class UI_TimeActivityRewardTeam;
}  // namespace NewYearUI
class UI_RewardButton;
class UI_VipBtn;

/// What a generation changes of the pass.
struct HolidayPassLook {
  std::string banner, backdrop;
};

/// The part of the pass that does not depend on its view's class.
class HolidayPassLogic {
 public:
  virtual ~HolidayPassLogic() = default;
  /// Draws the rows again, after a lane was bought.
  void FreshRewardList();
  /// Claims everything that can be claimed, on every lane.
  void GetFundReward();

 protected:
  explicit HolidayPassLogic(HolidayPassLook look) : look(std::move(look)) {}

  virtual Ptr<NewYearUI::UI_TimeActivityFunUI> Pass() const = 0;
  virtual void Close() = 0;
  virtual const std::string& ActivityType() const = 0;
  bool IsOpen() const { return Pass(); }

  void SetUpPass();
  void InitNewYearUI();
  void UpdataUIText();

 private:
  void RenderRow(int index, NewYearUI::UI_TimeActivityRewardTeam& row);
  /// One lane's reward of a row, shown at its page, and the button over it that claims it or tells what it is.
  void RenderReward(Ptr<UI_RewardButton> shown, Ptr<UI_RewardButton> tapped, int lane, int page, const ItemPtr& item);
  void FillLaneButton(UI_VipBtn& button, int lane, bool isBought);
  void TapLane(int lane);
  void BuyMissingPoints(int threshold);
  void ShowPoints();

  HolidayPassLook look;
  float LvUnlock = 0;
};

template <class View, class Holiday>
class HolidayPass : public HolidayScreen<View, Holiday>, public HolidayPassLogic {
 protected:
  HolidayPass() : HolidayPassLogic({.banner = Holiday::Art("cj_txz01"), .backdrop = Holiday::Art("gw_txz")}) {}

 private:
  Ptr<NewYearUI::UI_TimeActivityFunUI> Pass() const override { return this->view.Get(); }
  void Close() override { this->Hide(); }
  const std::string& ActivityType() const override { return this->showTimeActivityType; }

  void OnLoad() override {
    this->PopIn();
    SetUpPass();
    this->Init(this->GetInitialActivityType());
    if (this->view) UpdataUIText();
  }
  void Fill() override { InitNewYearUI(); }
  void EverySecond() override { UpdataUIText(); }
};

class TimeActivityFunUI : public HolidayPass<NewYearUI::UI_TimeActivityFunUI, HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityFunUI";
};

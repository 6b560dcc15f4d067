// A holiday's pass: rows of pass points, each with a reward on the free lane and on two lanes that are bought.
// Both generations share it.
#pragma once

#include <string>

#include "kernel/ui/GameScreen.h"
#include "ui/screens/events/EventScreens.h"

namespace NewYearUI {
class UI_TimeActivityFunUI;
class UI_TimeActivityRewardTeam;
}  // namespace NewYearUI
class UI_VipBtn;

/// What a generation changes of the pass.
struct HolidayPassLook {
  std::string_view hubName;
  std::string_view banner, backdrop;
  bool acceptsSecondHoliday = false;
};

class HolidayPass : public TimeActivityScreen {
 public:
  /// Fills the shown pass with that holiday's rows.
  void Init(std::string_view activityType) override;
  /// Draws the rows again, after a lane was bought.
  void FreshRewardList();
  /// Claims everything that can be claimed, on every lane.
  void GetFundReward();
  const std::string& GetShowTimeActivityType() const { return showTimeActivityType; }

 protected:
  explicit HolidayPass(const HolidayPassLook& look) : look(look) {}

  virtual Ptr<NewYearUI::UI_TimeActivityFunUI> Pass() const = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  void SetUpPass();
  void Tick();

 private:
  std::string GetInitialActivityType() const;
  void RenderRow(int index, NewYearUI::UI_TimeActivityRewardTeam& row);
  void FillLaneButton(UI_VipBtn& button, int lane, bool isBought);
  void TapLane(int lane);
  void BuyMissingPoints(int threshold);
  void UpdataUIText();
  void ShowPoints();

  HolidayPassLook look;
  std::string showTimeActivityType;
  float LvUnlock = 0;
  float timer = 0;
};

template <class View>
class HolidayPassScreen : public GameScreen<View>, public HolidayPass {
 protected:
  using HolidayPass::HolidayPass;

 private:
  Ptr<NewYearUI::UI_TimeActivityFunUI> Pass() const override { return this->view.Get(); }
  void Close() override { this->Hide(); }
  bool IsOpen() const override { return this->isShow && this->view; }
  void OnLoad() override {
    this->PopIn();
    SetUpPass();
  }
  void Update() override { Tick(); }
};

class TimeActivityFunUI : public HolidayPassScreen<NewYearUI::UI_TimeActivityFunUI> {
 public:
  static constexpr std::string_view UIName = "TimeActivityFunUI";
  TimeActivityFunUI();
};

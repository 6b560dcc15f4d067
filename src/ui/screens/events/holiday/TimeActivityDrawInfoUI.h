// The odds of a holiday's prize draw: every prize with its chance on the next draw, and the prizes of the guaranteed
// draw. The first generation holds its lists itself, the second in a panel.
#pragma once

#include <string>

#include "kernel/ui/GameScreen.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/events/holiday/HolidayLottery.h"

namespace NewYearUI {
class UI_TimeActivityDrawInfoUI;
}
namespace TimeActivityTwoUI {
class UI_TimeActivityTwoDrawInfoUI;
}
namespace ui {
class Button;
class List;
class TextField;
}  // namespace ui

/// What the odds screen fills, wherever its view keeps it.
struct HolidayOddsPanel {
  Ptr<ui::List> chances, guaranteed;
  Ptr<ui::TextField> title, chancesInfo, guaranteedInfo;
  Ptr<ui::Button> close;
};

struct HolidayOddsLook {
  std::string_view titleKey;
  std::string_view fallbackPool;
  HolidayLottery::Weights weights;
  bool logsAndFits;  ///< Logs each chance and fits the lists' heights to their cells.
};

namespace HolidayOdds {
void SetUp(const HolidayOddsPanel& panel, const HolidayOddsLook& look);
void Fill(const HolidayOddsPanel& panel, const HolidayOddsLook& look, std::string_view activityType);
}  // namespace HolidayOdds

template <class ViewClass>
class HolidayOddsScreen : public GameScreen<ViewClass>, public TimeActivityScreen {
 public:
  void Init(std::string_view showTimeActivityType) override {
    activityType = showTimeActivityType;
    if (this->view) HolidayOdds::Fill(Panel(), Look(), activityType);
  }

 protected:
  explicit HolidayOddsScreen(std::string_view firstType) : activityType(firstType) {}
  virtual HolidayOddsPanel Panel() const = 0;
  virtual HolidayOddsLook Look() const = 0;

 private:
  void OnLoad() override;
  void Update() override;

  std::string activityType;
};

class TimeActivityDrawInfoUI : public HolidayOddsScreen<NewYearUI::UI_TimeActivityDrawInfoUI> {
 public:
  static constexpr std::string_view UIName = "TimeActivityDrawInfoUI";
  TimeActivityDrawInfoUI() : HolidayOddsScreen("Holiday1OpenRule") {}

 private:
  HolidayOddsPanel Panel() const override;
  HolidayOddsLook Look() const override;
};

class TimeActivityTwoDrawInfoUI : public HolidayOddsScreen<TimeActivityTwoUI::UI_TimeActivityTwoDrawInfoUI> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoDrawInfoUI";
  TimeActivityTwoDrawInfoUI() : HolidayOddsScreen("Holiday2OpenRule") {}

 private:
  HolidayOddsPanel Panel() const override;
  HolidayOddsLook Look() const override;
};

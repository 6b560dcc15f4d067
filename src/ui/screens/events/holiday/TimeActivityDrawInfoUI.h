// The odds of a holiday's prize draw: every prize with its chance on the next draw, and the prizes of the guaranteed
// draw. The first generation holds its lists itself, the second in a panel.
#pragma once

#include <memory>
#include <string>

#include "ui/screens/events/holiday/HolidayLottery.h"
#include "ui/screens/events/holiday/HolidayScreen.h"

struct LotteryData;
struct UserItemData;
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

template <class ViewClass, class Holiday>
class HolidayOddsScreen : public HolidayScreen<ViewClass, Holiday> {
 protected:
  /// Until an opener names the event, the screen shows its own generation's.
  explicit HolidayOddsScreen(std::string_view firstType) { this->showTimeActivityType = firstType; }
  virtual HolidayOddsPanel Panel() const = 0;
  virtual HolidayOddsLook Look() const = 0;

 private:
  void OnLoad() override;
  void Fill() override;
};

class TimeActivityDrawInfoUI : public HolidayOddsScreen<NewYearUI::UI_TimeActivityDrawInfoUI, HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityDrawInfoUI";
  TimeActivityDrawInfoUI() : HolidayOddsScreen(kFirstHoliday) {}

 private:
  HolidayOddsPanel Panel() const override;
  HolidayOddsLook Look() const override;
};

class TimeActivityTwoDrawInfoUI
    : public HolidayOddsScreen<TimeActivityTwoUI::UI_TimeActivityTwoDrawInfoUI, HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoDrawInfoUI";
  TimeActivityTwoDrawInfoUI() : HolidayOddsScreen(kSecondHoliday) {}

  /// The prize of a row as a reward: one of its kind unless the row says how many, in its frame's rarity.
  static std::shared_ptr<UserItemData> CreateLotteryRewardItemData(const LotteryData& lotteryData);

 private:
  HolidayOddsPanel Panel() const override;
  HolidayOddsLook Look() const override;
};

// A holiday's seven-day sign-in: one day a calendar day, always the next one, with the seventh day's chest of prizes.
#pragma once

#include "ui/screens/events/holiday/HolidayScreen.h"

namespace NewYearUI {
class UI_TimeActivitySignInUI;
class UI_DailySignInItem;
class UI_RewardItem;
}  // namespace NewYearUI
namespace TimeActivityTwoUI {
class UI_TimeActivityTwoSignInUI;
class UI_DailySignInItem_Two;
class UI_RewardItem_Two;
}  // namespace TimeActivityTwoUI

template <class ViewClass, class Generation, class DayCell, class RewardCell>
class HolidaySignIn : public HolidayScreen<ViewClass, Generation> {
 public:
  void InitNewYearUI();
  /// Fills the screen again after that long, unless it has closed.
  void DelayedRefreshInit(float delay);

 private:
  static constexpr int kListDays = 6;
  static constexpr int kLastDay = 6;  ///< The index of the seventh day.

  void OnLoad() override;
  void Fill() override { InitNewYearUI(); }
  void EverySecond() override { UpdateTextInfo(); }
  /// The next day opens at midnight.
  void OnNewDay() override { this->Init(this->showTimeActivityType); }

  void UpdateTextInfo();
  void RenderDay(int index, Ptr<DayCell> cell);
  void InitSevenDay();
  /// Whether that day was claimed now.
  bool Claim(int day);
};

class TimeActivitySignInUI : public HolidaySignIn<NewYearUI::UI_TimeActivitySignInUI, HolidayOne,
                                                  NewYearUI::UI_DailySignInItem, NewYearUI::UI_RewardItem> {
 public:
  static constexpr std::string_view UIName = "TimeActivitySignInUI";
};

class TimeActivityTwoSignInUI
    : public HolidaySignIn<TimeActivityTwoUI::UI_TimeActivityTwoSignInUI, HolidayTwo,
                           TimeActivityTwoUI::UI_DailySignInItem_Two, TimeActivityTwoUI::UI_RewardItem_Two> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoSignInUI";
};

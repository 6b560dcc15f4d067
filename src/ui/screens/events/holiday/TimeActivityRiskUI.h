// The way into a holiday's duel: its rules, the player's duel level, the reward, and a start that spends tickets.
#pragma once

#include "ui/screens/events/holiday/HolidayScreen.h"

namespace NewYearUI {
class UI_TimeActivityRiskUI;
}
namespace TimeActivityTwoUI {
class UI_TimeActivityTwoRiskUI;
}

template <class ViewClass, class Generation>
class HolidayAdventure : public HolidayScreen<ViewClass, Generation> {
 public:
  void Init(std::string_view activityType) override;
  /// The ticket count.
  void InitUIPanel();
  void UpdateTimeText();
  void OnRewardLanded() override { InitUIPanel(); }

 private:
  void OnLoad() override;
  void Fill() override { InitUIPanel(); }
  void Update() override;
  void EverySecond() override { UpdateTimeText(); }

  void LoadLanguage();
  void ShowRewardInfo();
  void Challenge();
  /// Keeps the view out of sight while a screen other than a reward or a message covers it.
  void FollowTopScreen();
};

class TimeActivityRiskUI : public HolidayAdventure<NewYearUI::UI_TimeActivityRiskUI, HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityRiskUI";
};

class TimeActivityTwoRiskUI : public HolidayAdventure<TimeActivityTwoUI::UI_TimeActivityTwoRiskUI, HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoRiskUI";
};

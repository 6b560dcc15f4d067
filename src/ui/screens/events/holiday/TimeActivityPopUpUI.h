// The pop-up that invites the player into a running holiday on entering the lobby: the draw's grand prize, the time
// left, a box to keep it away for the rest of the day, and the ways to the hub and, on leaving, to the pass.
#pragma once

#include "ui/screens/events/holiday/HolidayScreen.h"

namespace NewYearUI {
class UI_TimeActivityPopUpUI;
}
namespace TimeActivityTwoUI {
class UI_TimeActivityTwoPopUpUI;
}

template <class ViewClass, class Generation>
class HolidayPopUp : public HolidayScreen<ViewClass, Generation> {
 public:
  /// Previews the rarest prize of the event's draw, or closes the pop-up when the draw has no prizes.
  void RefreshLotteryPreview();
  static std::string GetLotteryTableID(std::string_view activityType);
  void InitUIPanel();
  void UpdateTimeActivityText();

 private:
  void OnLoad() override;
  void Fill() override;
  bool Shows(std::string_view) const override { return true; }
  bool IsOver() const override { return !this->IsScreenPeriodOpen(); }
  void EverySecond() override { UpdateTimeActivityText(); }

  void Leave();
  void ToggleCheck();
  void GoToHub();
  void ShowPrizeDetails();
  /// Counts the pop-up as seen today if the box is ticked.
  void KeepAwayIfTicked() const;

  bool setPopUp = false;
  std::string bigPrize;
};

class TimeActivityPopUpUI : public HolidayPopUp<NewYearUI::UI_TimeActivityPopUpUI, HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityPopUpUI";
};

class TimeActivityTwoPopUpUI : public HolidayPopUp<TimeActivityTwoUI::UI_TimeActivityTwoPopUpUI, HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoPopUpUI";
};

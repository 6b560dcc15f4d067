// The sprint: its goal and a start button, and then the five lanes of the race.
#pragma once

#include "ui/screens/events/cycle/CycleEventScreen.h"

class UI_CycleActivitySprintUI;

class CycleActivitySprintUI : public CycleEventScreen<UI_CycleActivitySprintUI> {
 public:
  static constexpr std::string_view UIName = "CycleActivitySprintUI";

 private:
  bool ShouldAutoCloseByActivityState() override;
  void SetUp() override;
  void EverySecond() override;
  void ReportShown() override;

  void StartLimitTimeSprintActivity();
  void ClickMedalBox(int lane);
};

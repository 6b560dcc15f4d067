// The sign-in, the daily and weekly tasks, and the achievements.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_TaskUI;

class TaskUI : public GameScreen<UI_TaskUI> {
 public:
  static constexpr std::string_view UIName = "TaskUI";

  enum Tab { kSignInTab, kDailyTab, kWeeklyTab, kAchievementTab };

  void ChooseTab(int index);
};

// The sign-in, the daily and weekly tasks, and the achievements.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/profile/tasks/TaskPages.h"

class UI_TaskUI;
class UI_TaskTabBtn;

class TaskUI : public GameScreen<UI_TaskUI> {
 public:
  static constexpr std::string_view UIName = "TaskUI";
  // kTabCount comes last, so it equals the number of tabs and sizes the array of pages; a new tab
  // has to go before it.
  enum Tab { kSignInTab, kDailyTab, kWeeklyTab, kAchievementTab, kTabCount };

  void ChooseTab(int index);

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;
  void RedPointUpDate();
  Ptr<UI_TaskTabBtn> TabButton(int index) const;

  std::array<std::unique_ptr<TaskPage>, kTabCount> pages;
  // No Tab has the value -1, so at first no tab matches.
  int nowTabIndex = -1;
  float flashRedPointTime = 0;
};

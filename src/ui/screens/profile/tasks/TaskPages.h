// The pages of the task screen. Each lives as long as the screen's view.
#pragma once

#include "engine/core/Object.h"
#include "services/requests/TaskRequests.h"

class UI_AchievementsTaskView;
class UI_DailyTaskView;
class UI_SignInView;

class TaskPage : public Object {
 public:
  virtual void Show() = 0;
  /// Every frame while it is the open page.
  virtual void Update() {}
  /// Its view is going: answers that are still under way pay, but draw nothing.
  void Close() { MarkDestroyed(); }
};

class TaskUISignInView : public TaskPage {
 public:
  explicit TaskUISignInView(UI_SignInView& view);
  void Show() override;
  void Update() override;

 private:
  void FreshDay7SingIn();
  void FreshDay7Chest();
  void ClickSignIn(int index);

  UI_SignInView& view;
};

/// What tells the daily page from the weekly one.
struct PeriodBoard {
  const char* taskType;
  int days;
  float coinsPerSparePoint;
  decltype(&Game_GetDailyTask::Call) claimTasks;
  decltype(&Game_DailyTaskChest::Call) claimChests;
};

class TaskUIDailyTaskView : public TaskPage {
 public:
  TaskUIDailyTaskView(UI_DailyTaskView& view, const PeriodBoard& board);
  void Show() override;
  void Update() override;

 private:
  void FreshTask();
  void FreshChest();
  void ShowPoints(int points);
  void CountPointsUp();
  void Claim(const std::string& taskId);
  int PointsHeld() const;

  UI_DailyTaskView& view;
  const PeriodBoard board;
  int nowAp = 0;       ///< What the counter shows: it follows the points once they have flown in.
  float waitTime = 0;  ///< Until then.
};

class TaskUIAchievementsTaskView : public TaskPage {
 public:
  explicit TaskUIAchievementsTaskView(UI_AchievementsTaskView& view) : view(view) {}
  void Show() override;

 private:
  void Claim(const std::string& taskId);

  UI_AchievementsTaskView& view;
};

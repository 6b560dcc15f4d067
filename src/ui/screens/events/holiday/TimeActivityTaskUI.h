// A holiday's task board: its tasks day by day, and the five chests that their points open. Both generations share it.
#pragma once

#include <optional>
#include <string>

#include "config/tables/tasks/TaskData.h"
#include "kernel/ui/GameScreen.h"
#include "playerdata/events/EventRecords.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/rewards/RewardReceiver.h"

namespace NewYearUI {
class UI_TimeActivityTaskUI;
class UI_TimeActivityTaskPanel;
class UI_TaskDayItem;
class UI_TaskInfoItem;
}  // namespace NewYearUI

/// What a generation changes of the board.
struct HolidayTaskBoardLook {
  std::string_view hubName;
  std::string_view backdrop, banner;
  bool acceptsSecondHoliday = false;
  /// The first generation counts its points up when they land; the second at once after a claim.
  bool countsUpOnClaim = false;
};

class HolidayTaskBoard : public TimeActivityScreen, public RewardReceiver {
 public:
  /// Fills the board with that holiday's tasks. The board may have closed itself meanwhile: then it only remembers.
  void Init(std::string_view activityType) override;
  /// Selects the first day, for the tutorial.
  void SetTaskPanelOneDay() { SetDaySelectedIndex(0); }
  void RefreshApDisplay(bool animate);
  void OnRewardLanded() override;

  /// The fill of the bar for so many points, given the chests' thresholds in ascending order.
  static float BarFill(int points, const std::vector<int>& thresholds);

 protected:
  explicit HolidayTaskBoard(const HolidayTaskBoardLook& look) : look(look) {}

  virtual Ptr<NewYearUI::UI_TimeActivityTaskUI> Board() const = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  void SetUpBoard();
  void ForgetBoard();
  void Tick();

 private:
  std::string GetInitialActivityType() const;
  bool Builds(std::string_view activityType) const;
  void InitNewYearUI();
  void InitTaskChest();
  void InitTaskDayList();
  void RenderDay(int index, NewYearUI::UI_TaskDayItem& tab);
  void SetDaySelectedIndex(int index);
  void CenterDayInList(int index);
  bool HasCompletedTaskInDay(int index) const;
  bool IsDayOpen(int index) const;
  void InitTaskDayTaskList(int day);
  void RenderTask(int index, NewYearUI::UI_TaskInfoItem& row);
  void RefreshTaskState();
  void UpdateProgressVisual(int points);
  void UpdateTextInfo();
  void ClaimTasks(const std::string& taskID);
  void GoTo(const std::string& taskID);
  void PressChest(int index);
  const TaskRows& TasksOfDay(int day) const;
  int Points() const;

  HolidayTaskBoardLook look;
  std::string showTimeActivityType;
  int timeActivityUnLockDay = 0;
  int currentSelectedDayIndex = -1;
  /// Rows of the table: only while the view lives.
  TaskGroups taskDatas;
  int displayedApValue = 0, apStartValue = 0, apTargetValue = 0;
  /// While the points count up: for how long they have.
  std::optional<float> apLerpElapsed;
  float timer = 0;
};

template <class View>
class HolidayTaskBoardScreen : public GameScreen<View>, public HolidayTaskBoard {
 protected:
  using HolidayTaskBoard::HolidayTaskBoard;

 private:
  Ptr<NewYearUI::UI_TimeActivityTaskUI> Board() const override { return this->view.Get(); }
  void Close() override { this->Hide(); }
  bool IsOpen() const override { return this->isShow && this->view; }
  void OnLoad() override {
    this->PopIn();
    SetUpBoard();
  }
  void OnUnLoad() override { ForgetBoard(); }
  void Update() override { Tick(); }
};

class TimeActivityTaskUI : public HolidayTaskBoardScreen<NewYearUI::UI_TimeActivityTaskUI> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTaskUI";
  TimeActivityTaskUI();
};

// A holiday's task board: its tasks day by day, and the five chests that their points open. Both generations share it.
#pragma once

#include <optional>
#include <string>

#include "config/tables/tasks/TaskData.h"
#include "kernel/ui/GameScreen.h"
#include "playerdata/events/EventRecords.h"
#include "ui/screens/events/holiday/HolidayScreen.h"

namespace NewYearUI {
class UI_TimeActivityTaskUI;
class UI_TimeActivityTaskPanel;
class UI_TaskDayItem;
class UI_TaskInfoItem;
}  // namespace NewYearUI

/// What a generation changes of the board.
struct HolidayTaskBoardLook {
  std::string hubName;
  std::string backdrop, banner;
  /// The first generation counts its points up when they land; the second at once after a claim.
  bool countsUpOnClaim = false;
};

/// The part of the board that does not depend on its view's class.
class HolidayTaskBoardLogic {
 public:
  virtual ~HolidayTaskBoardLogic() = default;
  /// Selects the first day, for the tutorial.
  void SetTaskPanelOneDay() { SetDaySelectedIndex(0); }
  void RefreshApDisplay(bool animate);

  /// The fill of the bar for so many points, given the chests' thresholds in ascending order.
  static float BarFill(int points, const std::vector<int>& thresholds);

 protected:
  explicit HolidayTaskBoardLogic(HolidayTaskBoardLook look) : look(std::move(look)) {}

  virtual Ptr<NewYearUI::UI_TimeActivityTaskUI> Board() const = 0;
  virtual void Close() = 0;
  virtual const std::string& ActivityType() const = 0;
  bool IsOpen() const { return Board(); }

  void SetUpBoard();
  void InitNewYearUI();
  void ForgetBoard();
  void UpdateTextInfo();
  void CountUp();
  void LandPoints();

 private:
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
  void ClaimTasks(const std::string& taskID);
  void GoTo(const std::string& taskID);
  void PressChest(int index);
  const TaskRows& TasksOfDay(int day) const;
  int Points() const;

  HolidayTaskBoardLook look;
  int timeActivityUnLockDay = 0;
  int currentSelectedDayIndex = -1;
  /// Rows of the table: only while the view lives.
  TaskGroups taskDatas;
  int displayedApValue = 0, apStartValue = 0, apTargetValue = 0;
  /// While the points count up: for how long they have.
  std::optional<float> apLerpElapsed;
};

template <class View, class Holiday>
class HolidayTaskBoard : public HolidayScreen<View, Holiday>, public HolidayTaskBoardLogic {
 protected:
  HolidayTaskBoard()
      : HolidayTaskBoardLogic({.hubName = std::string(Holiday::HubName),
                               .backdrop = Holiday::Art("cj_wjtz03"),
                               .banner = Holiday::Art("gw_hdrw"),
                               .countsUpOnClaim = Holiday::kNumber == 2}) {}

 private:
  Ptr<NewYearUI::UI_TimeActivityTaskUI> Board() const override { return this->view.Get(); }
  void Close() override { this->Hide(); }
  const std::string& ActivityType() const override { return this->showTimeActivityType; }

  void OnLoad() override {
    this->PopIn();
    SetUpBoard();
    this->Init(this->GetInitialActivityType());
    if (this->view) UpdateTextInfo();
  }
  void OnUnLoad() override { ForgetBoard(); }
  void Fill() override { InitNewYearUI(); }
  void EverySecond() override { UpdateTextInfo(); }
  void OnRewardLanded() override { LandPoints(); }
  void Update() override {
    HolidayScreen<View, Holiday>::Update();
    if (this->view) CountUp();
  }
};

class TimeActivityTaskUI : public HolidayTaskBoard<NewYearUI::UI_TimeActivityTaskUI, HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTaskUI";
};

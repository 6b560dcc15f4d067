// The theme challenge: the open group's tasks, and the chests that their points open.
#pragma once

#include "ui/screens/events/cycle/CycleEventScreen.h"
#include "ui/screens/rewards/RewardReceiver.h"

class UI_ChallengerTaskItem;
class UI_CycleActivityChallengerUI;
struct TaskData;

class CycleActivityChallengerUI : public CycleEventScreen<UI_CycleActivityChallengerUI>, public RewardReceiver {
 public:
  static constexpr std::string_view UIName = "CycleActivityChallengerUI";

  void RefreshApDisplay(bool animate);
  void OnRewardLanded() override { RefreshApDisplay(true); }

 private:
  bool ShouldAutoCloseByActivityState() override;
  void SetUp() override;
  void EverySecond() override;
  void ReportShown() override;
  void Update() override;

  void RefreshTaskList();
  void FillTaskCard(UI_ChallengerTaskItem& card, const TaskData& task);
  void RefreshChests();
  void UpdateApVisual(int points);
  void ClaimTasks(const std::string& taskId);
  void ClickChest(int index);

  int displayedApValue = 0, apStartValue = 0;
  /// While the counter runs up: for how long it has.
  std::optional<float> apLerpElapsed;
  /// How much longer the counter waits for flying points.
  float waitCycleApFlyTimer = 0;
};

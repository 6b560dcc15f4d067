// What the exploration's four screens share: each lasts only as long as the turn in which it was opened.
#pragma once

#include "playerdata/events/cycle/CycleTurns.h"
#include "ui/screens/events/cycle/CycleEventScreen.h"

inline int ExplorationTurn() {
  return UserCycleActivityData_Utility::GetCycleActivityTurnNumber(CycleActivityType::ExplorationOpen);
}
inline int64_t ExplorationSecondsLeft() {
  return UserCycleActivityData_Utility::GetCycleActivityCountDown(CycleActivityType::ExplorationOpen);
}

template <class ViewClass>
class ExplorationScreen : public CycleEventScreen<ViewClass> {
 public:
  void Show() override {
    if (!this->view) openTurn = ExplorationTurn();
    CycleEventScreen<ViewClass>::Show();
  }

 private:
  bool ShouldAutoCloseByActivityState() final {
    return !UserCycleActivityData_Utility::GetCycleActivityOpenState(CycleActivityType::ExplorationOpen) ||
           openTurn != ExplorationTurn();
  }
  void EverySecond() override {}
  void ReportShown() override {}

  int openTurn = 0;
};

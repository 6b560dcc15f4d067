// Invites the player to the exploration.
#pragma once

#include "ui/screens/events/exploration/ExplorationScreen.h"

class UI_CycleActivityExplorationPopUI;

class CycleActivityExplorationPopUI : public ExplorationScreen<UI_CycleActivityExplorationPopUI> {
 public:
  static constexpr std::string_view UIName = "CycleActivityExplorationPopUI";

 private:
  void SetUp() override;
  // SetUp also calls this directly, so the countdown has its text before the first tick arrives.
  void EverySecond() override;
};

// The choice of a floor's big prize. Nothing is stored until it is confirmed.
#pragma once

#include "ui/screens/events/exploration/ExplorationScreen.h"

class UI_CycleActivityExplorationAwardUI;

class CycleActivityExplorationAwardUI : public ExplorationScreen<UI_CycleActivityExplorationAwardUI> {
 public:
  static constexpr std::string_view UIName = "CycleActivityExplorationAwardUI";

 private:
  void SetUp() override;
  void Select(std::string rewardKey);
  void Confirm();

  std::string selectBigAward;
};

// The chart of which class counters which. Its layout draws the arrows between the classes.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_HeroRestrainedUI;

class HeroRestrainedUI : public GameScreen<UI_HeroRestrainedUI> {
 public:
  static constexpr std::string_view UIName = "HeroRestrainedUI";
  /// The classes at the chart's five corners, first to fifth.
  static constexpr std::string_view kChartOrder[] = {"Ranged", "Melee", "Mage", "Heavy", "Cavalry"};

 private:
  void OnLoad() override;
};

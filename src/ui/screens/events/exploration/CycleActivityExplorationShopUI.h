// The packs of pickaxes.
#pragma once

#include "ui/screens/events/exploration/ExplorationScreen.h"

class UI_CycleActivityExplorationShopUI;

class CycleActivityExplorationShopUI : public ExplorationScreen<UI_CycleActivityExplorationShopUI> {
 public:
  static constexpr std::string_view UIName = "CycleActivityExplorationShopUI";

  /// Whether a pack can be had for a video now.
  static bool HasFreePack();
  /// The count and the cap, coloured when there are none or plenty.
  static std::string PickaxeText();

 private:
  void SetUp() override;
  void EverySecond() override;
  void ReportShown() override;
};

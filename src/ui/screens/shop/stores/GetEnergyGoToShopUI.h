// Tells a player who is short of energy where to get more, and takes them there.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GetEnergyGoToShopUI;

class GetEnergyGoToShopUI : public GameScreen<UI_GetEnergyGoToShopUI> {
 public:
  static constexpr std::string_view UIName = "GetEnergyGoToShopUI";

 private:
  void OnLoad() override;
  void Update() override;
  /// Hands the player over to the shop's energy, with the asset stores scrolled to `value` (0 the top, 1 the end).
  void GotoShop(float value);

  /// Waiting for the shop to come up; a close before that keeps it waiting for the next show.
  bool isDrop = false;
  float dropValue = 1;
};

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
  void GotoShop();

  /// Waiting for the shop to come up.
  bool isDrop = false;
};

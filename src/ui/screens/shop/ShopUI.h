// The shop.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_ShopUI;

class ShopUI : public GameScreen<UI_ShopUI> {
 public:
  static constexpr std::string_view UIName = "ShopUI";

  void ShowSileHighLightListForOut(std::string_view toTargetUI, float delay, Action action);
  float GetAllUIHeight(float extraHeight);

  /// Scrolls the gift-pack page to that pack.
  void JumpToShop(std::string_view shopID);

  int setIndex = 0;
  /// The page that the next tap on the shop's tab opens; -1 for the first.
  int coverIndex = -1;
};

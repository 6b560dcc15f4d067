// The shop.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_ShopUI;

class ShopUI : public GameScreen<UI_ShopUI> {
 public:
  static constexpr std::string_view UIName = "ShopUI";

  void ShowSileHighLightListForOut(std::string_view toTargetUI, float delay, Action action);
  float GetAllUIHeight(float extraHeight);

  int setIndex = 0;
};

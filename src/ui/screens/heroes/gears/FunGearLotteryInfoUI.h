// The chance of each rarity at each level of the gear draw.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_FunGearLotteryInfoUI;

class FunGearLotteryInfoUI : public GameScreen<UI_FunGearLotteryInfoUI> {
 public:
  static constexpr std::string_view UIName = "FunGearLotteryInfoUI";
  static constexpr int kTopLevel = 10;

  /// The level that the player's draws have reached.
  static int ReachedLevel();

 private:
  void OnLoad() override;
  void FreshUI(int level);

  int nowLevel = 1;
};

// Hands out what is left of an event that has ended. Nothing is taken from the save before the claim.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_RecyclePopUI;

class RecyclePopUI : public GameScreen<UI_RecyclePopUI> {
 public:
  static constexpr std::string_view UIName = "RecyclePopUI";

  /// Fills the shown pop-up, or closes it if nothing is left.
  void Init(std::string_view activityType);

 private:
  void OnLoad() override;
  void Claim();

  std::string showTimeActivityType;
};

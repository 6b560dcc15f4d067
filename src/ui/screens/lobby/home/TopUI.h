// The lobby's top bar: the player, the currencies and the energy, which it also regenerates.
#pragma once

#include <optional>

#include "engine/core/Resettable.h"
#include "kernel/ui/GameScreen.h"

class UI_TopUI;

class TopUI : public GameScreen<UI_TopUI> {
 public:
  static constexpr std::string_view UIName = "TopUI";

  /// Switches to the shop's stores, and has them slide to a GoTargetUIType once they are on top.
  void GotoShop(std::string_view section);
  /// Draws the avatar and its frame anew.
  void RefreshHead();

  /// Whether the slide to `goTargetUIType` is still to come.
  Resettable<bool> isDrop;
  Resettable<std::string> goTargetUIType;

 private:
  void OnLoad() override;
  void Update() override;

  void AllBtnOnClick();
  void SlideShop();
  void UpdateCounters();
  void UpdatePlayerLevel();
  void UpdatePlayerCombatValue();
  void RefreshStaminaTime();
  void ShowStaminaTime();

  float time = 0;
  // What is drawn now.
  int nowExp = -1;
  int nowLevel = -1;
  std::optional<std::string> cacahTopUI;  ///< The top screen when the combat value was written.
};

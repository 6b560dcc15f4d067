// The duel's HUD, which OnoInGameUISystem and the duel's rules fill, and the gains that fly to its counters.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "kernel/ui/GameScreen.h"
#include "ui/screens/rewards/GetCoinEffectUIComponent.h"

class UI_InGameOnoMainUI;

class InGameOnoMainUI : public GameScreen<UI_InGameOnoMainUI> {
 public:
  static constexpr std::string_view UIName = "InGameOnoMainUI";

  /// The pages of the view's `m_State`.
  enum State { kBanner, kChoosing, kFighting };

  // `pos` is a point of the UI root.
  void ShowAddExpAni(Vec2 pos, int addCount);
  void ShowAddApAni(Vec2 pos, int addCount);
  void ShowAddEneygyAni(Vec2 pos, int addCount);

  GetCoinEffectUIComponent expEffect, apEffect, enegyEffect;

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;
  void LoadLanguage();
  std::array<GetCoinEffectUIComponent*, 3> effects() { return {&expEffect, &apEffect, &enegyEffect}; }
};

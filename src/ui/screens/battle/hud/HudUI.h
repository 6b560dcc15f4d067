// The battle's lowest layer: it holds the units' bars, and the numbers that fly out of them.
#pragma once

#include "engine/core/Math.h"
#include "kernel/ui/GameScreen.h"

class UI_HudUI;

class HudUI : public GameScreen<UI_HudUI> {
 public:
  static constexpr std::string_view UIName = "HudUI";

  void AddSubHp(Vec2 pos, float hp, Vec2 dir, bool isCrit, bool isRestraint, bool isKing, std::string_view dmgNature,
                int teamId);
  void AddAddHp(Vec2 pos, float hp);
};

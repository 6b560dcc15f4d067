// Shows a change of combat power.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_CombatEffectUI;

class CombatEffectUI : public GameScreen<UI_CombatEffectUI> {
 public:
  static constexpr std::string_view UIName = "CombatEffectUI";

  void ToInit(std::string_view uiName, int combatValue, int oldCombatValue, int mode, float y1);
  void ToInit(std::string_view uiName, int combatValueAlone, int oldCombatValueAlone, int combatValueAll,
              int oldAllCombatAll, float y1, float y2);
};

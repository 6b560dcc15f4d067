// Shows a change of combat power, for as long as the screen `uiName` that asked for it stays on top.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_CombatEffectUI;
namespace ui {
class TextField;
}

class CombatEffectUI : public GameScreen<UI_CombatEffectUI> {
 public:
  static constexpr std::string_view UIName = "CombatEffectUI";

  /// One panel, at `y1`: a unit's in mode 0, the formation's in mode 1.
  void ToInit(std::string_view uiName, int combatValue, int oldCombatValue, int mode, float y1);
  /// The unit's panel at `y1` and the formation's at `y2`, each if its value has changed.
  void ToInit(std::string_view uiName, int combatValueAlone, int oldCombatValueAlone, int combatValueAll,
              int oldAllCombatAll, float y1, float y2);

  /// Counts from one number to the other, in place of a count that runs in that field.
  static void PlayNumberChange(Ptr<ui::TextField> text, int from, int to, float duration, float delay = 0);

 private:
  void Update() override;

  std::string tagarUIName;
  float delayCloseTime = 0;
};

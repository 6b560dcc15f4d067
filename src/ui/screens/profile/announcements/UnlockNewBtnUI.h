// Announces a new feature, and flies a copy of its button to the place of the real one. It closes by itself.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Resettable.h"
#include "engine/core/Routine.h"
#include "kernel/ui/GameScreen.h"

class UI_UnlockNewBtnUI;

class UnlockNewBtnUI : public GameScreen<UI_UnlockNewBtnUI> {
 public:
  static constexpr std::string_view UIName = "UnlockNewBtnUI";

  /// Call it once the screen is shown. A feature without a button is finished at once.
  void ShowByName(std::string_view name);
  /// The feature whose button has landed; empty until then.
  std::string FinishByName() { return *finished; }

 private:
  Routine Announce(std::string name, Ref<ui::Widget> place);

  Resettable<std::string> finished;
};

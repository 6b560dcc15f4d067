// Announces a new feature, and flies its button to its place.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_UnlockNewBtnUI;

class UnlockNewBtnUI : public GameScreen<UI_UnlockNewBtnUI> {
 public:
  static constexpr std::string_view UIName = "UnlockNewBtnUI";

  void ShowByName(std::string_view name);
  /// The feature whose button has landed; empty until then.
  std::string FinishByName() const;
};

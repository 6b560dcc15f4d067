// Shows what the army has gathered on patrol since the last claim, and pays it.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_PatrolUI;

class PatrolUI : public GameScreen<UI_PatrolUI> {
 public:
  static constexpr std::string_view UIName = "PatrolUI";

 private:
  void OnLoad() override;
  void Update() override;
  void LoadLanguage();
  void RefreshRenderer();
  void TimeRenderer();
  void Claim();

  float sCd = 0;  ///< Until the times are shown anew.
};

// The choice of language. Another language restarts the game softly.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SettingLangUI;

class SettingLangUI : public GameScreen<UI_SettingLangUI> {
 public:
  static constexpr std::string_view UIName = "SettingLangUI";

 private:
  void OnLoad() override;
};

// Asks before signing out, which deletes the local save.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_LogoutUI;

class LogoutUI : public GameScreen<UI_LogoutUI> {
 public:
  static constexpr std::string_view UIName = "LogoutUI";

 private:
  void OnLoad() override;
};

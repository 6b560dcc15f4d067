// The layer that stays up for the whole run: the version, and the developer panel's button.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_AlwaysUI;

class AlwaysUI : public GameScreen<UI_AlwaysUI> {
 public:
  static constexpr std::string_view UIName = "AlwaysUI";

  void SetGMBtnVisible(bool visible);

 private:
  void OnLoad() override;
};

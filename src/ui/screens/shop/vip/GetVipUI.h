// The pop-up that welcomes a new member.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GetVipUI;

class GetVipUI : public GameScreen<UI_GetVipUI> {
 public:
  static constexpr std::string_view UIName = "GetVipUI";

  /// Fills the shown pop-up. `days` are those of a card item; 0 for a card that was bought.
  void isSVip(bool isSVip, int days);

  /// Runs once, when the player confirms.
  Action closeFun;

 private:
  void OnLoad() override;
  void Confirm();
};

// The pop-up that welcomes a new member.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GetVipUI;

class GetVipUI : public GameScreen<UI_GetVipUI> {
 public:
  static constexpr std::string_view UIName = "GetVipUI";

  void isSVip(bool isSVip, int days);
};

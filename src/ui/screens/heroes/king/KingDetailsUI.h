// A king's details.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_KingDetailsUI;

class KingDetailsUI : public GameScreen<UI_KingDetailsUI> {
 public:
  static constexpr std::string_view UIName = "KingDetailsUI";

  void ToInit(ItemPtr hero, bool isUnlock, bool onlyRefeshUI);
};

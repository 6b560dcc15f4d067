// The bubble that lists what a chest holds.
#pragma once

#include "engine/core/Math.h"
#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_ShowRewardListBarUI;

class ShowRewardListBarUI : public GameScreen<UI_ShowRewardListBarUI> {
 public:
  static constexpr std::string_view UIName = "ShowRewardListBarUI";

  void InitBar(Vec2 pos, const ItemList& list);
};

// The bubble that describes one item.
#pragma once

#include "engine/core/Math.h"
#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

// A bubble for one item, filled after opening by one of two calls that both take a position.
class UI_ShowRewardInfoUI;

class ShowRewardInfoUI : public GameScreen<UI_ShowRewardInfoUI> {
 public:
  static constexpr std::string_view UIName = "ShowRewardInfoUI";

  void InitBar(Vec2 pos, ItemPtr itemData);
  // Takes the text itself in place of an item.
  void InitBar2(Vec2 pos, std::string_view info);
};

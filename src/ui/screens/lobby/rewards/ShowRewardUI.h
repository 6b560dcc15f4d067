// The pop-up that lists what was just granted.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_ShowRewardUI;

class ShowRewardUI : public GameScreen<UI_ShowRewardUI> {
 public:
  static constexpr std::string_view UIName = "ShowRewardUI";

  // No parameter has a default, so a caller states all eight; the neighbouring bools can be
  // swapped without a compile error.
  void ShowReward(const ItemList& list, bool showList, const ItemList& newItemList, bool flyBanTouch,
                  bool showUIAnimation, float startPosX, float startPosY, bool soundOn);
};

// The cards of units that the player meets for the first time.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_ShowGetNewHeroUI;

class ShowGetNewHeroUI : public GameScreen<UI_ShowGetNewHeroUI> {
 public:
  static constexpr std::string_view UIName = "ShowGetNewHeroUI";

  void SetShowNewList(const ItemList& list, bool isInGame);
};

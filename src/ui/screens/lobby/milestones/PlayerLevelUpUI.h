// Raises the player's level by one, grants its rewards and offers to double them.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_PlayerLevelUpUI;

class PlayerLevelUpUI : public GameScreen<UI_PlayerLevelUpUI> {
 public:
  static constexpr std::string_view UIName = "PlayerLevelUpUI";

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void OfferDouble();
  void ShowDoubled();

  ItemList itemList;  ///< What was granted. Only copies of it go into the inventory.
  ItemList newList;
};

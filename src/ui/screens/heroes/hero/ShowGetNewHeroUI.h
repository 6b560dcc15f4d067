// Introduces the heroes, kings and gears that the player meets for the first time, one a tap.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/growth/KingPortrait.h"

class UI_ShowGetNewHeroUI;

class ShowGetNewHeroUI : public GameScreen<UI_ShowGetNewHeroUI> {
 public:
  static constexpr std::string_view UIName = "ShowGetNewHeroUI";

  /// Call it after showing the screen. After the last card it hides itself and the reward pop-up.
  void SetShowNewList(const ItemList& list, bool isInGame);

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;
  void RefreshCard();
  void ShowTitles(bool isInGame);
  void ShowRarity(int rare, std::string_view name);
  void ShowGear(const UserItemData& card);
  void ShowHero(const UserItemData& card);
  void ShowKing(const UserItemData& card);

  ItemList newHeroList;
  /// Taps are ignored for this long at the first reveal of a run.
  float waitTime = 0.5f;
  KingPortrait portrait;
};

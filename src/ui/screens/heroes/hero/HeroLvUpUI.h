// Raises a hero's rarity by one star.
#pragma once

#include "ui/screens/heroes/growth/RarityUpScreen.h"

class UI_HeroLvUpUI;

class HeroLvUpUI : public RarityUpScreen<UI_HeroLvUpUI> {
 public:
  static constexpr std::string_view UIName = "HeroLvUpUI";

  /// Call it after showing the screen. `isLevelUpShow` describes the step just taken rather than the next.
  void refreshHeroLv(std::string_view id, bool isLevelUpShow);

 private:
  void OnLoad() override;
  void RaiseRarity(const ItemPtr& hero) override;
  void OfferMissingCoins(int missing);
  void PresentNewStar(const UserItemData& hero, int formBefore);
};

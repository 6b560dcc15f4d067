// Raises a king's rarity by one star, in a pop-up of its own.
#pragma once

#include "ui/screens/heroes/growth/RarityUpScreen.h"

class UI_KingLvUpUI;

class KingLvUpUI : public RarityUpScreen<UI_KingLvUpUI> {
 public:
  static constexpr std::string_view UIName = "KingLvUpUI";

  /// Call it after showing the screen. `isLevelUpShow` describes the step just taken rather than the next.
  void refreshHeroLv(std::string_view id, bool isLevelUpShow);

 private:
  void OnLoad() override;
  void RaiseRarity(const ItemPtr& king) override;
};

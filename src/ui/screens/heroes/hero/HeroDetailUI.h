// A hero's details, level-up and rarity-up.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_HeroDetailUI;

class HeroDetailUI : public GameScreen<UI_HeroDetailUI> {
 public:
  static constexpr std::string_view UIName = "HeroDetailUI";

  void ToInit(ItemPtr hero, bool isUnlock);
  void RendererFresh();
};

// One hero, owned or not: its abilities and forms, its level-up, and the way to a rise in rarity or to a seat.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/growth/CombatValueWatch.h"
#include "ui/screens/heroes/growth/RewardWatcher.h"

class UI_HeroDetailUI;

class HeroDetailUI : public GameScreen<UI_HeroDetailUI> {
 public:
  static constexpr std::string_view UIName = "HeroDetailUI";

  /// Shows the player's own hero of that id, or else a locked one.
  static void Open(std::string_view id);

  /// Comes before Show. An owned hero's record is its inventory entry.
  void ToInit(ItemPtr hero, bool isUnlock);
  void RendererFresh();
  void LvUpBtnOnClick();

  ItemPtr showHero;
  /// Whether the ability page is open, rather than that of the forms.
  bool isAbilityShow = true;
  CombatValueWatch combat;

 private:
  enum LevelState { kGrowing, kAtCap, kAtTop };

  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;
  void WireButtons();
  void ChoosePage(bool abilities);
  void StepThroughHeroes(int step);
  void SendToFormation();
  void PushGiftPack() const;
  void ShowIdentity();
  void ShowStats();
  void FitMilestones();

  // Growing.
  bool IsAtLevelCap() const;
  void ShowStarUp();
  void ShowLevelUp();
  void OpenStarUp();
  void OfferMissingCoins(int missing);
  void RefuseForLackOf(std::string_view itemUuid, std::string_view tipKey);
  void LevelUp(int coins, int splinters);
  void PresentNewLevel(int formBefore);

  bool isUnLock = false;
  int64_t openTIme = 0;
  /// Where the layout put the end of the milestones, and the cost strip.
  float originalY = 0, originalY1 = 0;
  RewardWatcher rewards;
};

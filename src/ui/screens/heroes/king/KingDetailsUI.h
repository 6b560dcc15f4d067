// One king, owned or not: its level page, its rarity page, and the way onto the throne.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/growth/CombatValueWatch.h"
#include "ui/screens/heroes/growth/KingPortrait.h"
#include "ui/screens/heroes/growth/RewardWatcher.h"

class UI_HeroItemIcon;
class UI_KingDetailsUI;

class KingDetailsUI : public GameScreen<UI_KingDetailsUI> {
 public:
  static constexpr std::string_view UIName = "KingDetailsUI";

  /// Comes before Show. An owned king's record is its inventory entry. `onlyRefeshUI` keeps the open page.
  void ToInit(ItemPtr hero, bool isUnlock, bool onlyRefeshUI);
  void RendererFresh();

 private:
  enum ModePage { kLevelPage, kRarityPage };

  void OnLoad() override;
  void OnShow() override { RendererFresh(); }
  void OnUnLoad() override;
  void Update() override;
  void WireButtons();
  void WireDescriptions();
  void ShowTabs();
  void ShowButtons();
  void ShowCost(Ptr<UI_HeroItemIcon> icon, Ptr<ui::Widget> label, std::string_view itemType, int held, int needed);
  void levelRenderer();
  void rareUpRenderer();
  void LvUpBtnOnClick();
  void RareUpBtnOnClick();
  void RefuseForLackOf(std::string_view itemUuid);
  void Celebrate();
  void TakeThrone();

  int LevelCap() const;
  bool IsAtTopLevel() const;
  bool IsAtTopRarity() const;

  ItemPtr showItem;
  bool isUnLock = false;
  int modePage = kLevelPage;
  CombatValueWatch combat;
  KingPortrait portrait;
  RewardWatcher rewards;
};

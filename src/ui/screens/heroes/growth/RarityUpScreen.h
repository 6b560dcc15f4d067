// What the rarity-up pop-ups of heroes and of kings share. One opening allows one step.
#pragma once

#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/GameScreen.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/UnitCards.h"
#include "playerdata/inventory/Inventory.h"
#include "ui/screens/heroes/growth/CombatValueWatch.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/sources/GetHeroUI.h"

// Drives one rarity step for the unit whose uuid ShowStep stored in `heroId`. A derived screen
// calls SetUp to wire the buttons, then ShowStep to draw the card and both rarities. A press looks
// the unit up again and, unless the button is grey or the page is kAtTop, hands it to RaiseRarity.
// Celebrate greys the button, which is what refuses a second step.
template <class View>
class RarityUpScreen : public GameScreen<View> {
 public:
  using GameScreen<View>::view;

 protected:
  enum StepPage { kBeforeStep, kAfterStep, kAtTop };

  /// Pays for the step and takes it, or says what is missing.
  virtual void RaiseRarity(const ItemPtr& unit) = 0;

  void SetUp(std::string cardInfoKey) {
    heroId.clear();
    PlaySound(SoundAssetsEnum::UpGrade);
    UnitLooks::ShowEffect(*view->m_effectpoint, "UI_RareUpEffect");
    view->m_n34->SetUrl(ResPath::GetItem_UIBG("sx_bg_02"));
    view->m_heroCard->m_Fly->Play();
    this->HideOnClick(view->m_closeBtn);
    this->OnClick(view->m_HeroUseBtn, [this] { OnRaisePressed(); });
    this->OnClick(view->m_HeroItemIcon, [this, cardInfoKey] {
      UICommon_Utility::ShowBubbleInfo(UnitLooks::BubblePoint(*view->m_HeroItemIcon), Lz().GetText(cardInfoKey));
    });
  }

  /// The card, its cost, and the two rarities side by side. `next` is null at the top.
  template <class Rarity>
  void ShowStep(const UserItemData& unit, const Rarity& now, Ptr<const Rarity> next, int needCard, bool isTaken) {
    const HeroData& row = UnitLooks::RowOf(unit.tableID);
    heroId = unit.uuid;
    // Each call replaces the remembered values, so a change caused by the step has to be read
    // before the card is drawn again.
    combat.Remember(unit);
    UICommon_Utility::FreshHeroCard(view->m_heroCard, row.ID, unit.level, unit.rare, false, /*isShowLvUp=*/false);
    UICommon_Utility::RefreshUI_HeroItemIcon(view->m_HeroItemIcon, unit.type, row.rare, row.IconRes, row.ID);
    view->m_itemText->SetText(UnitLooks::HeldOfNeeded(unit.count, needCard));
    // A missing next rarity wins over `isTaken`: a step that reaches the top gives kAtTop, not
    // kAfterStep.
    view->m_c1->SetIndex(!next ? kAtTop : isTaken ? kAfterStep : kBeforeStep);
    ShowRarity(now, *view->m_rare1Text, *view->m_info1);
    // The current rarity fills slots 1 and 3, whatever the page. Slot 2 keeps its old text at the
    // top, where there is no next rarity.
    ShowRarity(now, *view->m_rare3Text, *view->m_info3);
    if (next) ShowRarity(*next, *view->m_rare2Text, *view->m_info2);
  }

  void Celebrate() {
    PlaySound(SoundAssetsEnum::LevelUp);
    view->m_LvUpEffectAni->Play();
    view->m_HeroUseBtn->SetGrey(true);
  }

  std::string heroId;
  CombatValueWatch combat;

 private:
  template <class Rarity, class Label>
  static void ShowRarity(const Rarity& rarity, Label& name, Label& cap) {
    name.SetText(Lz().GetText_Rare_ShowName(rarity.ID));
    cap.SetText(UnitLooks::LevelCapText(rarity.LevelMax));
  }

  void OnRaisePressed() {
    // Looked up at the press rather than kept from ShowStep, so the step works on the present
    // inventory record, or stops if there is none.
    const ItemPtr unit = UserItemData_Utility::GetItem(heroId);
    if (!unit) return;
    if (view->m_HeroUseBtn->IsGrey()) return UI_Utility::ShowTip(Lz().GetText("Tip_024"));
    if (view->m_c1->Index() == kAtTop) return UI_Utility::ShowTip(Lz().GetText("Tip_025"));
    RaiseRarity(unit);
  }
};

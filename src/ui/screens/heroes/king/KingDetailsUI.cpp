/*
 * Shows one king on two pages, levels and rarity, and lets the player raise either or put the king
 * on the throne. ToInit must supply the king before the screen loads; RendererFresh then draws the
 * tabs, the buttons, the open page and the upper part from showItem. The button handlers check the
 * conditions again, change the king through RaiseKingLevel or RaiseKingRarity, and redraw by way
 * of Celebrate. When a reward pop-up closes, Update reopens the page for an owned king without
 * changing the tab.
 */
#include "ui/screens/heroes/king/KingDetailsUI.h"

#include "config/tables/units/KingLvUpData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "ui/screens/heroes/king/KingAbilityList.h"
#include "ui/screens/heroes/king/KingDetailEntryUI.h"
#include "ui/screens/heroes/king/KingGrowth.h"
#include "ui/screens/heroes/king/KingPanel.h"
#include "ui/screens/heroes/king/KingShutEntryUI.h"
#include "ui/screens/heroes/king/KingUI.h"
#include "ui/screens/heroes/sources/GetHeroUI.h"
#include "views/UI_KingDetailsUI.h"
#include "views/UI_KingPageBtn.h"
#include "views/UI_KingUI.h"

REGISTER_SCREEN(KingDetailsUI);

namespace {

/// The level page lists only every fifth level's ability.
RogueDataHandler::Rows MajorLevelAbilities(std::string_view kingId) {
  constexpr int upGradedIntervl = 5;
  RogueDataHandler::Rows abilities;
  // If the highest level were 23, this would ask for levels 5, 10, 15 and 20. Levels without an
  // ability are left out, so the rows can lie more than five levels apart.
  for (int level = upGradedIntervl; level <= KingLvUpDataHandler::Instance().GetMaxLevel(); level += upGradedIntervl) {
    if (const auto ability = RogueDataHandler::Instance().GetKingUpGradeRogue(kingId, level))
      abilities.push_back(ability);
  }
  return abilities;
}

}  // namespace

// Must run before the screen is shown, as OnLoad hides a screen that has no king. It keeps the
// pointer it is given, so later changes to that item are seen here.
void KingDetailsUI::ToInit(ItemPtr hero, bool isUnlock, bool onlyRefeshUI) {
  showItem = std::move(hero);
  isUnLock = isUnlock;
  // A refresh keeps the player on the open tab; a fresh opening starts with the levels.
  if (!onlyRefeshUI) modePage = kLevelPage;
  combat.Remember(*showItem);
}

void KingDetailsUI::OnLoad() {
  // Leaves before any wiring, as the handlers below all rely on showItem.
  if (!showItem) return Hide();
  rewards = {};
  WireButtons();
  WireDescriptions();
}

void KingDetailsUI::WireButtons() {
  // Reads showItem at the time of the tap, so it follows a king set by a later ToInit.
  const auto showSources = [this] { ShowUI<GetHeroUI>()->ShowGetHero(showItem->tableID); };
  OnClick(view->m_getCardBtn, showSources);
  OnClick(view->m_lockToBtn, showSources);
  OnClick(view->m_btnGroup->m_lvUpBtn, [this] { LvUpBtnOnClick(); });
  OnClick(view->m_btnGroup->m_RareUpBtn, [this] { RareUpBtnOnClick(); });
  OnClick(view->m_btnGroup->m_HeroUseBtn, [this] { TakeThrone(); });
  HideOnClick(view->m_CloseBtn);
  view->m_typePageList->onClickItem.Set(whileLoaded, [this](const ui::TouchEvent& tap) {
    // The tabs stand in the order of the pages, so a tab's index is its page number.
    modePage = view->m_typePageList->IndexOf(tap.item);
    RendererFresh();
  });
}

void KingDetailsUI::WireDescriptions() {
  // The handler keeps itemType as a view. Pass only strings that outlive the screen, such as the
  // UserItemType constants.
  const auto describeOnClick = [this](Ptr<ui::Widget> icon, std::string_view itemType) {
    OnClick(icon, [this, icon, itemType] {
      // A king's card is described by the king's own id, while the other materials have one text
      // for their whole type.
      if (itemType == UserItemType::King) return KingPanel::DescribeCard(*icon, showItem->tableID);
      UICommon_Utility::ShowBubbleInfo(UnitLooks::BubblePoint(*icon), Lz().GetText_Item_Info(itemType));
    });
  };
  describeOnClick(view->m_HeroItemIcon, UserItemType::King);
  describeOnClick(view->m_mKingCard, UserItemType::King);
  describeOnClick(view->m_mKingFragment, UserItemType::Kingfragment);
  describeOnClick(view->m_mKingSplinter, UserItemType::KingSplinter);

  const auto listAbilities = [this] { ShowUI<KingDetailEntryUI>()->ToInit(*showItem); };
  OnClick(view->m_infoBtn1, [this] { ShowUI<KingShutEntryUI>()->ToInit(*showItem); });
  OnClick(view->m_infoBtn2, listAbilities);
  view->m_helpHeroList->onClickItem.Set(whileLoaded, listAbilities);
}

void KingDetailsUI::OnUnLoad() {
  portrait.Clear();
  // Also makes a later opening without ToInit close itself in OnLoad.
  showItem = nullptr;
}

void KingDetailsUI::Update() {
  // The reward may have brought cards or materials for this king, or the king itself. For a king
  // that is still not owned the page stays as it is.
  if (!rewards.HasJustClosed() || !UserItemData_Utility::GetItem(showItem->tableID)) return;
  RefreshKingHubs();
  // The last argument reaches the case in ToInit that leaves modePage alone.
  UICommon_Utility::ShowKingDetailsUI(showItem->tableID, nullptr, /*onlyRefeshUI=*/true);
}

// The limit set by the king's present rarity. It can lie below the highest level that IsAtTopLevel
// tests: with a cap of 20 and a top level of 100, a king at 20 has to gain rarity before levelling
// on.
int KingDetailsUI::LevelCap() const { return KingRareDataHandler::Instance().LevelCap(showItem->rare); }

bool KingDetailsUI::IsAtTopLevel() const { return showItem->level >= KingLvUpDataHandler::Instance().GetMaxLevel(); }

bool KingDetailsUI::IsAtTopRarity() const {
  // The top is where the table has no row for the next rarity. That is an expected answer here, so
  // the lookup is told not to log it.
  return !KingRareDataHandler::Instance().GetRareDataByRare(showItem->rare + 1, /*showLog=*/false);
}

void KingDetailsUI::RendererFresh() {
  view->m_cModePage->SetIndex(modePage);
  // The index is inverted: 1 stands for a king that is still locked.
  view->m_cUnlock->SetIndex(!isUnLock);
  ShowTabs();
  ShowButtons();
  modePage == kLevelPage ? levelRenderer() : rareUpRenderer();
  KingPanel::upperRenderer(*view, *showItem, portrait);
  // ToInit gave the king to combat.Remember, and this passes it on again after everything is
  // drawn.
  combat.Announce(*showItem, uiName, view->m_combat->Y());
}

void KingDetailsUI::ShowTabs() {
  view->m_typePageList->SetRenderer<UI_KingPageBtn>([this](int index, Ptr<UI_KingPageBtn> tab) {
    const bool isLevels = index == kLevelPage;
    // Picks the check that belongs to the tab. The dot also needs the king to be unlocked.
    const auto canGrow = isLevels ? UserHeroData_Utility::IsCanLevelUp : UserHeroData_Utility::IsCanStarUp;
    tab->m_name->SetText(Lz().GetText(isLevels ? "KingDetailsUI_003" : "KingDetailsUI_004"));
    tab->m_cType->SetIndex(index);
    tab->m_cSelet->SetIndex(index == modePage);
    tab->m_redPoint->SetVisible(isUnLock && canGrow(showItem->tableID));
  });
  view->m_typePageList->SetItemCount(2);
}

// Works out what the king can do now and sets texts, greying and dots to match. LvUpBtnOnClick and
// RareUpBtnOnClick test these conditions separately in order to choose what to tell the player, so
// a changed rule has to be changed in both places.
void KingDetailsUI::ShowButtons() {
  const KingLevelCost cost(*showItem);
  const bool canLevel = !IsAtTopLevel() && showItem->level < LevelCap() && cost.splintersHeld >= cost.splinters &&
                        cost.fragmentsHeld >= cost.fragments;
  const bool canRare = !IsAtTopRarity() && showItem->count >= KingPanel::CardsNeeded(*showItem);
  const bool isSeated = UserKingData_Utility::IsKingInGroup(showItem->tableID);
  // Refers to the open page only: a king at the top level may still have rarities to gain.
  const bool isPageDone = modePage == kLevelPage ? IsAtTopLevel() : IsAtTopRarity();

  UI_KingDGroupBt& buttons = *view->m_btnGroup;
  buttons.m_lvUpBtn->SetText(Lz().GetText(IsAtTopLevel() ? "HeroDetailUI_011" : "HeroDetailUI_006"));
  buttons.m_lvUpBtn->SetGrey(!canLevel);
  buttons.m_redPointL->SetVisible(canLevel);
  buttons.m_RareUpBtn->SetText(Lz().GetText(IsAtTopRarity() ? "HeroLvUpUI_004" : "HeroDetailUI_005"));
  buttons.m_RareUpBtn->SetGrey(!canRare);
  buttons.m_redPointR->SetVisible(canRare);
  buttons.m_cRareUp->SetIndex(modePage);
  buttons.m_cInGroup->SetIndex(isSeated);
  // Packs two yes-or-no answers into pages 0 to 3: a seated king with more to gain gives 1, an
  // unseated one that is done gives 2, and both together give 3.
  buttons.m_cBtnPos->SetIndex(isSeated + 2 * isPageDone);
}

// The icon takes its rarity, picture and id from the shown king's table row, whatever itemType is.
void KingDetailsUI::ShowCost(Ptr<UI_HeroItemIcon> icon, Ptr<ui::Widget> label, std::string_view itemType, int held,
                             int needed) {
  const HeroData& row = UnitLooks::RowOf(showItem->tableID);
  UICommon_Utility::RefreshUI_HeroItemIcon(icon, itemType, row.rare, row.IconRes, row.ID);
  label->SetText(UnitLooks::HeldOfNeeded(held, needed, "#62ED69", "#FE3351"));
}

void KingDetailsUI::levelRenderer() {
  using namespace UserKingData_Utility;
  const UserItemData& king = *showItem;
  const auto bonusTo = [&king](std::string_view stat) {
    return UnitLooks::PercentText(GetAloneKingAllEntryByKey(king.tableID, king.level, king.rare, stat));
  };
  // Null when the next level unlocks nothing or does not exist; the panel then shows a fixed text.
  const Ptr<const RogueData> next = RogueDataHandler::Instance().GetKingUpGradeRogue(king.tableID, king.level + 1);
  // A locked king cannot be levelled, so it gets the same short layout as one at the top level.
  const bool isCompact = !isUnLock || IsAtTopLevel();

  UI_KingDLevelBotInfo& panel = *view->m_LevelBotInfo;
  view->m_cMaxLevel->SetIndex(isCompact);
  panel.m_cMaxLevel->SetIndex(isCompact);
  panel.m_levelText->SetText(
      UICommon_Utility::LevelOfCapText(fmt::format("[color=#FFE657]{}[/color]", king.level), LevelCap()));
  panel.m_nextLevelEntry->SetText(next ? GetKingEntryInfo(next) : Lz().GetText("KingDetailsUI_002"));
  panel.m_entryInfo->m_kingAtk->SetText(ToText(GetKingAtk(king.tableID, king.level, king.rare)));
  panel.m_entryInfo->m_kingEntryAtk->SetText(bonusTo("Atk"));
  panel.m_entryInfo->m_kingEntryHp->SetText(bonusTo("Hp"));

  const KingLevelCost cost(king);
  view->m_levelMatCom->SetVisible(!IsAtTopLevel());
  // Some levels cost splinters alone, and then the fragment part is switched off.
  view->m_cNeedFragment->SetIndex(cost.fragments > 0);
  ShowCost(view->m_mKingSplinter, view->m_mKingSplinterText, UserItemType::KingSplinter, cost.splintersHeld,
           cost.splinters);
  ShowCost(view->m_mKingFragment, view->m_mKingFragmentText, UserItemType::Kingfragment, cost.fragmentsHeld,
           cost.fragments);
  ShowKingAbilities(*view->m_LevelListCom->m_InfoList, MajorLevelAbilities(king.tableID), king,
                    AbilityBars::kStepsOfFive);
}

// Compares the present rarity with the next one. At the top there is no next row, so the cost is
// hidden and the second half of the comparison is not filled.
void KingDetailsUI::rareUpRenderer() {
  const UserItemData& king = *showItem;
  const Ptr<const KingRareData> next =
      KingRareDataHandler::Instance().GetRareDataByRare(king.rare + 1, /*showLog=*/false);
  UI_KingDRareBotInfo& panel = *view->m_RareBotInfo;
  panel.m_cMax->SetIndex(!next);
  // Star pages count from 0: for a rarity of 3 this shows page 2, and the next rarity below shows
  // page 3.
  panel.m_rareStar1->m_c1->SetIndex(king.rare - 1);
  panel.m_info1->SetText(next ? UnitLooks::LevelCapText(LevelCap()) : Lz().GetText("KingDetailsUI_006"));
  view->m_rareMatCom->SetVisible(next != nullptr);
  if (next) {
    panel.m_rareStar2->m_c1->SetIndex(king.rare);
    panel.m_info2->SetText(UnitLooks::LevelCapText(next->LevelMax));
    ShowCost(view->m_mKingCard, view->m_mKingCardText, UserItemType::King, king.count, KingPanel::CardsNeeded(king));
  }
  // Rows for rarities leave their bars empty, so the choice of AbilityBars makes no difference
  // here.
  ShowKingAbilities(*view->m_RareListCom->m_InfoList,
                    RogueDataHandler::Instance().GetListByIdType(king.tableID, RogueType::KingRareUp), king,
                    AbilityBars::kStepsOfFive);
}

// Reports only the first obstacle. The cap comes first, since no amount of material helps until
// the rarity is raised; fragments are then checked before splinters.
void KingDetailsUI::LvUpBtnOnClick() {
  if (!isUnLock || IsAtTopLevel()) return;
  if (showItem->level >= LevelCap()) return UI_Utility::ShowTip(Lz().GetText("Tip_019"));
  const HeroData& row = UnitLooks::RowOf(showItem->tableID);
  const KingLevelCost cost(*showItem);
  if (cost.fragmentsHeld < cost.fragments) return RefuseForLackOf("Kingfragment_" + row.ID);
  // Fragments belong to one king and are named by its id, while splinters are shared by kings of a
  // rarity: a row with `rare` 3 needs "KingSplinter_3".
  if (cost.splintersHeld < cost.splinters) return RefuseForLackOf(fmt::format("KingSplinter_{}", row.rare));

  RaiseKingLevel(*showItem, combat);
  view->m_LevelBotInfo->m_tLevelUp->Play();
  // Has to follow the raise, because its redraw reads the new level and the new costs from
  // showItem.
  Celebrate();
}

void KingDetailsUI::RareUpBtnOnClick() {
  if (!isUnLock || IsAtTopRarity()) return;
  // The price is paid in spare cards, which are the king's own `count`.
  if (showItem->count < KingPanel::CardsNeeded(*showItem)) return GetHeroUI::ShowForLackOf(showItem->tableID);
  RaiseKingRarity(*showItem, combat);
  Celebrate();
}

// Gives the reason in a tip, opens the information on the missing item and plays the page's own
// effect. Nothing has been spent at this point.
void KingDetailsUI::RefuseForLackOf(std::string_view itemUuid) {
  UI_Utility::ShowTip(Lz().GetText("Tip_011"));
  UICommon_Utility::ShowItemInfoById(itemUuid);
  view->m_LackCard->Play();
}

void KingDetailsUI::Celebrate() {
  PlaySound(SoundAssetsEnum::LevelUp);
  view->m_LevelUp->Play();
  RendererFresh();
}

void KingDetailsUI::TakeThrone() {
  if (!isUnLock || UserKingData_Utility::IsKingInGroup(showItem->tableID)) return;
  // Seat 0 of the formation is the throne.
  UserHeroData_Utility::HeroJoinInGroup(showItem, 0);
  UserKingData_Utility::UpdateAllCombatValue();
  // Do not use showItem after this, since unloading clears it.
  Hide();
  RefreshKingHubs();
  // The hub may not be open, for the details can be reached from other screens as well; the effect
  // is then skipped.
  if (const Ptr<KingUI> hub = ShownUI<KingUI>()) hub->view->m_KingAddGroup->Play();
  PlaySound(SoundAssetsEnum::Equip);
}

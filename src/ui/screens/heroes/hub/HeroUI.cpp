/*
 * Runs the hero tab: two list pages, the castle panel, the army's bonus line and the combat value;
 * the seats are drawn by the same class in the formation code. OnLoad sets the renderers and
 * handlers first and then calls RendererFresh, which redraws the shown page's list and everything
 * around it. The renderers read heroList and itemList by index, so each list is replaced before
 * its item count is set. Update ends the edit mode when the player leaves the tab, and redraws
 * after a reward pop-up closes.
 */
#include "ui/screens/heroes/hub/HeroUI.h"

#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/LobbyUIComponent.h"
#include "ecs/game/SingleComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "ecs/progress/GameLogicalValue.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/UnitCards.h"
#include "lobby/LobbyTab.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hub/HeroStorage.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "views/UI_HeroCardType3.h"
#include "views/UI_HeroItemBtn.h"
#include "views/UI_HeroUI.h"
#include "views/UI_TopUI.h"

REGISTER_SCREEN(HeroUI);

namespace {

// Indexed by ListPage, so the order here must follow that enum.
constexpr std::string_view kPageDotKeys[] = {"HeroUIPage_Hero", "HeroUIPage_Storage"};

/// The hub shows the combat value itself.
void HideTopBarCombatValue(bool isHidden) {
  // Does nothing when the top bar is not on screen.
  if (const Ptr<TopUI> bar = ShownUI<TopUI>()) bar->view->m_chideCombat->SetIndex(isHidden);
}

// A hero without an inventory item is drawn as locked, with level and rarity 0. Only an owned hero
// can carry the mark of the daily boost.
void FillHeroListCard(Ptr<UI_HeroCardType3> card, const std::string& id) {
  const ItemPtr hero = UserItemData_Utility::GetItem(id);
  const bool isOwned = hero != nullptr;
  UICommon_Utility::FreshHeroCard(card, id, isOwned ? hero->level : 0, isOwned ? hero->rare : 0, !isOwned, isOwned);
  card->m_InGroup->SetIndex(UserHeroData_Utility::IsHeroInGroup(id));
  card->m_c1_DailyBuffTitle->SetIndex(isOwned && UserDailyBuffData_Utility::GetIsDailyBuffHero(false, id, true, false));
  // The hero of the day's boost; the word for an upgrade would read as an offer to level it.
  card->m_txt_DailyBuffTitile->SetText(Lz().GetText("HeroUI_016"));
}

}  // namespace

void HeroUI::OnLoad() {
  pageInd = kHeroes;
  rewards = {};
  // Starting from the present value keeps the first refreshCombetValue from announcing a change
  // that the player did not just cause.
  oldAllCombatValue = GameKnowledgeData::allCombatValue;
  view->m_n267->SetUrl(ResPath::GetItem_UIBG("bg_dituyx"));
  // Only the heroes in view get a card: the rest are made as the list scrolls to them.
  view->m_HeroList->SetVirtual();
  view->m_HeroList->SetRenderer<UI_HeroCardType3>(
      [this](int index, Ptr<UI_HeroCardType3> card) { FillHeroListCard(card, heroList.at(index)); });
  view->m_ItemList->SetRenderer<UI_HeroItemBtn>(
      [this](int index, Ptr<UI_HeroItemBtn> cell) { HeroStorage::Fill(*cell->m_HeroItem, *itemList.at(index)); });
  // Sets the flag before RendererFresh draws the seats, as FreshBattleGroup reads it.
  SetEditing(false);
  WireButtons();
  WireSeats();
  RendererFresh();
}

void HeroUI::WireButtons() {
  OnClick(view->m_CollectSwitch->m_selectBtn0, [this] { ChoosePage(kHeroes); });
  OnClick(view->m_CollectSwitch->m_selectBtn2, [this] { ChoosePage(kStorage); });
  OnClick(view->m_funGearBtn, [] { UIModule::Instance()->ShowUI("FunGearUI"); });
  OnClick(view->m_CastleLvUpBtn, [] { UIModule::Instance()->ShowUI("CastleDetailUI"); });
  view->m_HeroList->onClickItem.Set(
      whileLoaded, [this](const ui::TouchEvent& tap) { OpenHero(view->m_HeroList->IndexOf(tap.item)); });
  view->m_ItemList->onClickItem.Set(whileLoaded, [this](const ui::TouchEvent& tap) { OpenStorageEntry(tap.item); });
}

void HeroUI::OnShow() {
  HideTopBarCombatValue(true);
  UserDailyBuffData_Utility::SetHeroLevelUpOrStarUpRedPos();
}

void HeroUI::OnUnLoad() {
  HideTopBarCombatValue(false);
  // EndEditing would also redraw the seats and the list, which is wasted work on a screen that is
  // closing. The flag is cleared here, so the details screen is hidden only if the edit mode was
  // on.
  if (std::exchange(isEditor, false)) HideUI<HeroDetailUI>();
  itemList.clear();
  // An empty id in the formation is an open seat; a locked one has a marker of its own and does
  // not count.
  const bool hasOpenSeat = Contains(UserHeroData_Utility::GetGroupList(false, false), "");
  if (!hasOpenSeat) UserDailyBuffData_Utility::SetHeroLevelUpOrStarUpRedPos();
}

void HeroUI::Update() {
  const Ptr<LobbyUIComponent> lobby = SingleComponent<LobbyUIComponent>();
  // The edit mode belongs to this tab. EndEditing returns at once when the mode is off, so calling
  // it on every frame spent on another tab costs nothing.
  if (lobby && lobby->nowChooseTabIndex != LobbyTab::kHero) EndEditing();
  // A reward may have added heroes, cards or fragments, so both lists are rebuilt, whichever page
  // is open.
  if (!rewards.HasJustClosed()) return;
  FreshCollection();
  refreshCastleInfo();
}

void HeroUI::RendererFresh() {
  // Only the open page's list is rebuilt. The other one is brought up to date when ChoosePage
  // turns to it.
  pageInd == kHeroes ? FreshHeroList() : FreshItemList();
  FreshBattleGroup();
  refreshCastleInfo();
  FreshPageSwitch();
  refreshCombetValue();
  view->m_funGearBtn->m_redPoint->SetVisible(RedDotData_Utility::IsShowFunGearRedPiont());
}

void HeroUI::FreshCollection() {
  FreshBattleGroup();
  FreshHeroList();
  FreshItemList();
}

void HeroUI::ChoosePage(ListPage chosen) {
  pageInd = chosen;
  // Recorded before the redraw, as FreshPageSwitch reads the click state back under the same key.
  UserDailyBuffData_Utility::SetRedPosClick(kPageDotKeys[chosen]);
  RendererFresh();
}

void HeroUI::FreshPageSwitch() {
  const auto fill = [this](UI_selectBtn& tab, ListPage opens, bool hasDot) {
    tab.m_state->SetPage(pageInd == opens ? "show" : "hide");
    tab.m_redPoint->SetVisible(hasDot);
    tab.m_redPoint->m_c1_hint_->SetIndex(UserDailyBuffData_Utility::GetRedPosClick(kPageDotKeys[opens]));
  };
  // The enum's values double as the page numbers of both controllers: 0 for the heroes, 1 for the
  // storage.
  view->m_page->SetIndex(pageInd);
  view->m_CollectSwitch->m_page->SetIndex(pageInd);
  fill(*view->m_CollectSwitch->m_selectBtn0, kHeroes, UserHeroData_Utility::IsShowHeroPageHeroRedPoint());
  fill(*view->m_CollectSwitch->m_selectBtn2, kStorage, UserHeroData_Utility::IsShowHeroPageStorageRedPoint());
}

void HeroUI::FreshHeroList() {
  // The list must be in place before the count is set, since setting it can make the renderer ask
  // for heroList.at(index).
  heroList = UnitLooks::OwnedFirst(UserHeroData_Utility::GetUnlockHeroList(), UserHeroData_Utility::GetLockHeroList());
  view->m_HeroList->SetItemCount(Count(heroList));
}

void HeroUI::OpenHero(int index) {
  const std::string id = heroList.at(index);
  UserItemData_Utility::SetClearNewHeroID(id);
  HeroDetailUI::Open(id);
  // Redraws the cards now that the hero's mark as new has been cleared.
  FreshHeroList();
  PlaySound(SoundAssetsEnum::Click);
}

void HeroUI::FreshItemList() {
  itemList = HeroStorage::Entries();
  view->m_ItemList->SetItemCount(Count(itemList));
  view->m_EmptyBag->SetVisible(itemList.empty());
}

void HeroUI::OpenStorageEntry(Ptr<ui::Widget> cell) {
  // Holding the pointer keeps the entry alive even if itemList is rebuilt.
  const ItemPtr entry = itemList.at(view->m_ItemList->IndexOf(cell));
  // Fragments short of a full card get the same information bubble as any other entry.
  if (!HeroStorage::MakesAKing(*entry)) return UICommon_Utility::ShowRewardInfo(UnitLooks::BubblePoint(*cell), entry);
  HeroStorage::OfferToCompose(*entry, [this] {
    // The player may answer the dialog after this screen has closed, when there is nothing left to
    // redraw.
    if (view) RendererFresh();
  });
}

// Shows the castle's level, health and skin, with one dot for three possible upgrades, and then
// the army's bonus. At the highest level a fixed text replaces the number.
void HeroUI::refreshCastleInfo() {
  using namespace UserHeroData_Utility;
  const int level = UserCastleData_Utility::CastleHpLevel();
  const bool isAtTop = level >= CastleLvUpDataHandler::Instance().GetMaxLevel();
  view->m_castleIcon->SetUrl(ResPath::GetItem_Wall(UserCastleData_Utility::GetUseCastleSkinWallIcon()));
  view->m_castleLevel->SetText(isAtTop ? Lz().GetText("HeroUI_011")
                                       : Lz().GetTextByParam("Common_032", {ToText(level)}));
  view->m_hpText->SetText(ToText(UserCastleData_Utility::GetCastleHp()));
  view->m_CastleLvUpBtn->m_redPoint->SetVisible(IsShowCastleLvUpBtnRedPoin() || IsShowCastleUpHpBtnRedPoin() ||
                                                RedDotData_Utility::CastleSkinRedPoint());

  const std::vector<std::string> bonuses = AllBuffHeroRareEntry();
  // Only the first of the bonuses is shown; without one the panel gets the fallback text and is
  // drawn as inactive.
  const std::string info = bonuses.empty() ? Lz().GetText("HeroUI_014")
                                           : Lz().GetText("HeroUI_013") + " " + AllBuffAddEntryCanvetValue(bonuses[0]);
  refresh_UI_HeroAddBuffInfo(*view->m_buffAdd, info, /*isAllBuff=*/true, !bonuses.empty(), 0);
  // Has to follow the call above, which has just set this controller from a showStar of 0.
  view->m_buffAdd->m_cMaxStar->SetIndex(1);
}

// The army's line and the single hero's line are separate parts of the panel. With isAllBuff set,
// the method returns before it touches the hero's part, so showStar then affects only m_cMaxStar.
void HeroUI::refresh_UI_HeroAddBuffInfo(UI_HeroAddBuffInfo& panel, std::string_view info, bool isAllBuff, bool isAction,
                                        int showStar) {
  panel.m_cAllBuff->SetIndex(isAllBuff);
  panel.m_cBuffActive->SetIndex(isAction);
  // showStar counts from 0: if heroMaxRare were 5, a showStar of 4 would be the top.
  panel.m_cMaxStar->SetIndex(showStar >= GameLogicalValue::heroMaxRare - 1);
  if (isAllBuff) return panel.m_addBuffEntryText->SetText(info);
  panel.m_aloneBuff->m_addBuffEntryText->SetText(info);
  panel.m_aloneBuff->m_cBuffActive->SetIndex(isAction);
  panel.m_aloneBuff->m_starCom->m_c1->SetIndex(showStar);
}

// Compares the total with the one from the last call and announces the difference. Going from 1000
// to 1200 shows the pop-up once; a second call finds 1200 on both sides and stays quiet.
void HeroUI::refreshCombetValue() {
  const int now = GameKnowledgeData::allCombatValue;
  const int before = std::exchange(oldAllCombatValue, now);
  // The exchange stands first so that the flag is used up by this call even when the value is
  // unchanged. The old value has been replaced by then, so a silenced change is not announced
  // later.
  const bool isQuiet = std::exchange(nextShowSkik, false) || now == before;
  if (!isQuiet) UICommon_Utility::ShowCombatEffectUI(uiName, now, before, /*mode=*/1, view->m_combat->Y());
  view->m_combat->m_combatValue->SetText(UserKingData_Utility::CombatValueAcronym(now));
}

// Searches heroList as last built, so the list must have been filled. A hero that is not in it
// leaves the list where it is.
int HeroUI::GuideSideByHero(std::string_view id) {
  const int index = IndexOf(heroList, id);
  if (index >= 0) view->m_HeroList->ScrollToView(index);
  return index;
}

// Reads itemList, which stays empty until the storage has been drawn once. A result of 0 can
// therefore also mean that there are no fragments.
int HeroUI::GetGuideFragmentIndex() const {
  for (int index = 0; index < Count(itemList); ++index) {
    if (itemList[index]->type == UserItemType::Kingfragment) return index;
  }
  return 0;
}

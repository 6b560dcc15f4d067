/*
 * Draws the tab bar and records which tab is wanted. Taps and RequestTab both write
 * nowTouchTabIndex, so a later request replaces one that has not been picked up yet. SetPage and
 * LockPage draw the chosen and locked states on the buttons.
 */
#include "ui/screens/lobby/home/BottomUI.h"

#include <utility>

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/SeenRedDots.h"
#include "ui/screens/shop/ShopUI.h"
#include "views/UI_BottomUI.h"

REGISTER_SCREEN(BottomUI);

void BottomUI::RequestTab(int index) {
  if (const Ptr<BottomUI> bar = ShownUI<BottomUI>()) bar->nowTouchTabIndex = index;
}

void BottomUI::OnLoad() {
  nowTouchTabIndex = LobbyTab::kNone;
  const Ptr<UI_BottomCom> bar = view->m_BottomCom;
  // The order has to match LobbyTab, since its values index this list. It must be filled before
  // SetPage, which goes through every button.
  tabBtns = {bar->m_tShopBtn, bar->m_tDivinationBtn, bar->m_tMainBtn, bar->m_tHeroBtn, bar->m_tKingBtn};
  SetPage(LobbyTab::kMain);
  bar->m_tDivinationBtn->m_c1__Pos->SetIndex(1);
  for (int index = 0; index < LobbyTab::kCount; ++index) OnClick(tabBtns[index], [this, index] { OnTabTapped(index); });
}

void BottomUI::OnTabTapped(int index) {
  nowTouchTabIndex = index;
  const Ptr<ShopUI> shop = GetUI<ShopUI>();
  // A preset coverIndex is used once: 2 sets setIndex to 2 and leaves -1 behind, so the next tap
  // gives 0.
  if (index == LobbyTab::kShop && shop) shop->setIndex = std::max(std::exchange(shop->coverIndex, -1), 0);
}

void BottomUI::SetPage(int index) {
  using UserDailyBuffData_Utility::SetRedPosClick;
  for (int tab = 0; tab < LobbyTab::kCount; ++tab) tabBtns[tab]->m_isChoose->SetIndex(tab == index);
  view->m_BottomCom->m_c1->SetIndex(index);

  if (index == LobbyTab::kDivination) SetRedPosClick("BottomUIDivination");
  if (index == LobbyTab::kHero) SetRedPosClick("BottomUIHero");
  // The ten-draw mark counts as seen only if the gems suffice at this moment.
  if (index == LobbyTab::kHero && DivinationUIRedBtn()) SetRedPosClick("BottomUITenHero");
}

void BottomUI::LockPage(const std::vector<int>& indexes) {
  for (int tab = 0; tab < LobbyTab::kCount; ++tab) {
    const bool locked = Contains(indexes, tab);
    tabBtns[tab]->m_isLock->SetIndex(locked);
    // Alpha hides the dot without touching its visibility, so unlocking brings back whatever state
    // it had.
    tabBtns[tab]->m_redPoint->SetAlpha(locked ? 0 : 1);
  }
}

bool BottomUI::isLock(int index) const { return tabBtns.at(index)->m_isLock->Index() == 1; }

void BottomUI::SetClick(bool isClick) {
  for (const Ref<UI_BottomTabBtn>& tab : tabBtns) tab->SetTouchable(isClick);
}

bool BottomUI::DivinationUIRedBtn() {
  return UserItemData_Utility::GetItemCount(UserItemType::Gem) >= ToInt(GameRule("LotteryPrice").F3);
}

bool BottomUI::FunGearUIRedBtn() {
  return UserItemData_Utility::GetItemCount(UserItemType::Gem) >= ParseInt(GameRule("LotteryPrice").F7);
}

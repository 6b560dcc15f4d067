/*
 * Keeps the lobby's top bar current by checking the player data every frame, and about once a
 * second regenerates energy and redraws its countdown. GotoShop and SlideShop are two halves of
 * one trip: the first stores the target and asks for the shop tab, the second scrolls there once
 * the shop is the top screen. isDrop carries the request from one to the other. nowExp, nowLevel
 * and cacahTopUI remember what was drawn last, so the level and the combat value are rewritten
 * only after a change.
 */
#include "ui/screens/lobby/home/TopUI.h"

#include <utility>

#include "config/ConfigModule.h"
#include "config/tables/profile/PlayerLevelData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/GoTargetUIType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/FlyEffects.h"
#include "playerdata/inventory/Energy.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/save/UserData.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/milestones/PlayerLevelUpUI.h"
#include "ui/screens/profile/settings/Avatar.h"
#include "ui/screens/rewards/ShowRewardUI.h"
#include "ui/screens/shop/ShopUI.h"
#include "views/UI_ShopUI.h"
#include "views/UI_TopUI.h"

REGISTER_SCREEN(TopUI);

void TopUI::OnLoad() {
  // Forgets what was drawn before, so that the calls below fill the new view. Values kept from an
  // earlier load would match the data and leave the texts unwritten.
  nowExp = nowLevel = -1;
  cacahTopUI.reset();
  AllBtnOnClick();
  if (ConfigModule::Instance()->Platform_IsWx()) {
    view->m_GemBtn->SetVisible(false);
    view->m_n223->SetVisible(false);
    view->m_n231->SetVisible(false);
  }
  RefreshHead();
  UpdateCounters();
  ShowStaminaTime();
  UpdatePlayerLevel();
  UpdatePlayerCombatValue();
}

void TopUI::AllBtnOnClick() {
  view->m_EnergyBtn->onClick.Set(whileLoaded, [] { UIModule::Instance()->ShowUI("GetEnergyGoToShopUI"); });
  view->m_CoinBtn->onClick.Set(whileLoaded, [this] { GotoShop(GoTargetUIType::GetCoin); });
  view->m_GemBtn->onClick.Set(whileLoaded, [this] { GotoShop(GoTargetUIType::GetGem); });
  view->m_NoAdBtn->onClick.Set(whileLoaded, [this] { GotoShop(GoTargetUIType::GetNoAd); });
  view->m_SettingBtn->onClick.Set(whileLoaded, [] { UIModule::Instance()->ShowUI("SettingUI"); });
}

void TopUI::RefreshHead() { ShowWornAvatar(view->m_img_Head, view->m_img_HeadFrame); }

void TopUI::Update() {
  time += MyTime::deltaTime();
  if (time > 1) {
    time = 0;
    RefreshStaminaTime();
  }

  const std::string top = UIModule::Instance()->GetNowTopUIName();
  // The flag is read and cleared only while the shop is on top, so a request waits for as long as
  // the shop takes to get there and then slides once.
  if (top == ShopUI::UIName && std::exchange(*isDrop, false)) SlideShop();
  // Rewards are granted before their pop-up shows, but the counters climb only as they fly in, when it closes. That
  // holds while a bubble or a new card stands over the pop-up too, and for a level's rewards, which fly when the
  // level-up screen closes.
  const auto isShown = [](std::string_view uiName) { return UIModule::Instance()->IsShown(uiName); };
  if (!isShown(ShowRewardUI::UIName) && !isShown(PlayerLevelUpUI::UIName)) UpdateCounters();
  UpdatePlayerLevel();
  UpdatePlayerCombatValue();
}

void TopUI::GotoShop(std::string_view section) {
  constexpr int kStorePage = 1;
  constexpr float kHighlightDelay = 0.2f;
  // Target and flag are stored before the tab is requested, so Update finds both whenever the shop
  // reaches the top.
  goTargetUIType = std::string(section);
  isDrop = true;
  BottomUI::RequestTab(LobbyTab::kShop);
  // The highlight and the page are set only if the shop can be had right away. The slide does not
  // depend on this, as Update starts it later.
  if (const Ptr<ShopUI> shop = GetUI<ShopUI>()) {
    shop->ShowSileHighLightListForOut(section, kHighlightDelay, {});
    shop->setIndex = kStorePage;
  }
}

// Expects the shop to be loaded and goTargetUIType to be set; Update ensures this by calling only
// with the shop on top and isDrop set by GotoShop. A section that matches none of the cases leaves
// the list where it is.
void TopUI::SlideShop() {
  const Ptr<ShopUI> shop = GetUI<ShopUI>();
  const Ptr<UI_AssetStoreCom> store = shop->view->m_AssetStoreCom;
  const auto slideTo = [&](float fraction) { store->Scroll()->SetFraction(fraction, /*animated=*/true); };
  // Aims at the centre of the group: one at 300 with a height of 200 passes 400 to GetAllUIHeight,
  // whose result serves as the scroll fraction.
  const auto middleOf = [&](Ptr<ui::Widget> group) { return shop->GetAllUIHeight(group->Y() + group->Height() / 2); };

  const std::string& section = *goTargetUIType;
  if (section == GoTargetUIType::BuyStamina || section == GoTargetUIType::GetNoAd) slideTo(1);
  if (section == GoTargetUIType::GetCoin) slideTo(middleOf(store->m_n29));
  if (section == GoTargetUIType::GetGem) slideTo(middleOf(store->m_n30));
}

void TopUI::UpdateCounters() {
  using namespace UICommon_Utility;
  view->m_CoinText->SetText(ToText(GetCoinUICount()));
  view->m_GemText->SetText(ToText(GetGemUICount()));
  view->m_NoAdText->SetText(ToText(GetNoAdUICount()));
  // Reads as "12/30" for 12 energy with a maximum of 30.
  view->m_energyText->SetText(ToText(GetEnergyUICount()) + "/" + ToText(UserItemData_Utility::GetMaxEnergy()));
}

// The bar works out its level from the experience count on display, while the text takes the
// stored level. The two can change at different times, so each has its own remembered value.
void TopUI::UpdatePlayerLevel() {
  const int exp = UICommon_Utility::GetExpUICount();
  if (std::exchange(nowExp, exp) != exp) {
    const PlayerLevelDataHandler& levels = PlayerLevelDataHandler::Instance();
    const auto need = static_cast<float>(levels.GetNowLevelNeedExp(levels.ExpToLevel(exp)));
    // With 50 of 200 points the bar fills to 0.25. The casts to float keep the fraction, which
    // whole numbers would cut to 0, and a need of 0 shows a full bar instead of dividing by zero.
    view->m_ExpBar->SetFillAmount(need > 0 ? static_cast<float>(levels.GetNowLeftExp(exp)) / need : 1);
  }
  const int level = UserDoc().userExpLevel.level;
  if (std::exchange(nowLevel, level) != level)
    view->m_LvText->SetText(Lz().GetTextByParam("Common_032", {ToText(level)}));
}

void TopUI::UpdatePlayerCombatValue() {
  const std::string top = UIModule::Instance()->GetNowTopUIName();
  // The value is written only when another screen comes to the top, so a change of allCombatValue
  // shows at the next switch of screens and not before.
  if (std::exchange(cacahTopUI, top) == top) return;
  view->m_comBatValue->SetText(UserKingData_Utility::CombatValueAcronym(GameKnowledgeData::allCombatValue));
}

void TopUI::RefreshStaminaTime() {
  // Regeneration comes first, so the countdown shows the state after any energy was added, and
  // disappears at once if that filled it up.
  UserItemData_Utility::RegenerateEnergy();
  ShowStaminaTime();
}

void TopUI::ShowStaminaTime() {
  // Energy may exceed the maximum, so 35 of 30 counts as full too and hides the countdown.
  const bool isFull = UserItemData_Utility::GetItemCount(UserItemType::Energy) >= UserItemData_Utility::GetMaxEnergy();
  view->m_RestoreStaminaTimeText->SetVisible(!isFull);
  if (isFull) return;
  // The stored time is one to count down to, not one that has passed: a lastTime of 1000 at a
  // clock of 940 leaves 60.
  const int64_t left = UserDoc().energy.lastTime - MyTime::SystemTime();
  view->m_RestoreStaminaTimeText->SetText(Timestamp_Utility::TimeTransitionSecond(left));
}

// Features introduced as they open: the castle's wall and level, the level fund, the ranking, the shop's free pack and
// the special store.
#include "config/ConfigModule.h"
#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "lobby/LobbyTab.h"
#include "lobby/tutorials/lobby/GuideRecipes.h"
#include "lobby/tutorials/lobby/LobbyGuide.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/offers/TimeBoundPacks.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/stores/UserSpStoreData_Utility.h"
#include "toolkit/List.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/profile/castle/CastleDetailUI.h"
#include "ui/screens/shop/ShopUI.h"
#include "views/UI_AssetStoreCom.h"
#include "views/UI_CastleDetailUI.h"
#include "views/UI_CoverUI.h"
#include "views/UI_HeroUI.h"
#include "views/UI_ShopUI.h"
#include "views/UI_SpecialPacks.h"
#include "views/UI_SpecialPacksCom.h"

namespace LobbyGuides {
namespace {

constexpr std::string_view kFreePack = "2001_1";
constexpr float kTapThroughDelay = 0.3f;

bool IsCastleShown(const Call&) { return IsShown("CastleDetailUI"); }

Claim StartIf(bool condition) { return condition ? Claim::kStart : Claim::kNotYet; }
bool SellsForMoney() { return !ConfigModule::Instance()->Platform_IsWx(); }

/// The cut-out lets the tap through to the button, and a tap beside it after a moment lets the player go.
void OfferTapThrough(std::string_view tipKey, float belowFinger) {
  GuideUI::ShowGuideFinger();
  Tip(tipKey, belowFinger);
  GuideUI::SetBgAlpha(0);
  GuideUI::TouchAppointContinue(kTapThroughDelay);
}

/// The last step of a tap-through guide: the player tapped the button, or beside it.
Step TapThroughEnd(std::string_view screen, std::string_view event) {
  return {2, [screen](const Call&) { return !IsOverlayShown() || IsShown(screen); },
          [event](Call&) {
            Report(event);
            return Finish();
          }};
}

// The castle.

bool IsWallRaised() { return UserCastleData_Utility::CastleHpLevel() > 1; }
bool IsCastleRaised() { return UserCastleData_Utility::CastleLevel() > 1; }

Next PointAtCastleButton(std::string_view tipKey) {
  MaskOn(*ViewOf<HeroUI>()->m_CastleLvUpBtn);
  PointerTip(tipKey, kTipBelowHeroPanelButtons);
  return Go(3);
}

/// The wall's picture with the hit points and power below it, and no more: the row of what each level adds lies
/// close under them.
Box WallWithItsStats(const UI_CastleDetailUI& view) {
  constexpr float kMargin = 8;
  const auto bounds = [](const ui::Widget& part) {
    const Box box = RestingBox(part);
    return Rect{box.centre.x - box.size.x / 2, box.centre.y - box.size.y / 2, box.size.x, box.size.y};
  };
  const Rect area = bounds(*view.m_castleIcon)
                        .Union(bounds(*view.m_greenHp))
                        .Union(bounds(*view.m_hpText))
                        .Union(bounds(*view.m_combat));
  return {area.Center(), area.Size() + Vec2(0, 2 * kMargin)};
}

/// The castle rises only from a full wall; until then the guide shows what the wall holds, and ends.
Next PointAtCastleRise(Call&) {
  constexpr float kFingerDrop = 40;
  Report("升级城堡_");
  const UI_CastleDetailUI& view = *ViewOf<CastleDetailUI>();
  if (view.m_redPoint_rare->IsOnScreen()) {
    MaskOn(*view.m_rareUpBtn);
    PointerTip("GuideTip4_005", 250);
    return Go(4);
  }
  const Box hitPoints = RestingBox(*view.m_hpText);
  const Box wall = WallWithItsStats(view);
  GuideUI::ShowGuideUIMask(wall.centre, wall.size);
  GuideUI::HideGuideFinger();
  GuideUI::ShowGuideInfo(Lz().GetText("GuideTip4_006"), hitPoints.centre.y + kFingerDrop + 250);
  GuideUI::SetBgAlpha(0.25f);
  GuideUI::TouchAreaContinue(2);
  return EndLeavingOverlay();
}

// The shop.

bool HasTakenFreePack() { return UserGiftBagData_Utility::GetSpecialOfferListCount(kFreePack) >= 1; }

/// The free pack's cell. The shop lists a period whose packs are all taken after the others, so the free pack's block
/// need not be the last one.
Ptr<ui::Widget> FreePackCell(const ShopUI& shop) {
  shop.view->m_SpecialPacksCom->m_SpecialPacksItem->m_List->EnsureLayout();
  return shop.PackCell(kFreePack);
}

/// Whether the pack shows whole in the page's window, and so on the screen.
bool IsInView(const ui::Widget& pack, const ui::Widget& page) {
  const Box cell = RestingBox(pack), window = RestingBox(page);
  const Vec2 reach = (window.size - cell.size) / 2.0f + Vec2{1, 1};  // A pixel's play for the rounding of the scroll.
  return std::abs(cell.centre.x - window.centre.x) <= reach.x && std::abs(cell.centre.y - window.centre.y) <= reach.y;
}

/// Points at the free pack once the page has brought it into view; until then it brings it there again.
Next PointAtFreePack(Call&) {
  const Ptr<ShopUI> shop = GetUI<ShopUI>();
  const Ptr<ui::Widget> pack = FreePackCell(*shop);
  if (!pack) return Finish();
  if (!IsInView(*pack, *shop->view->m_SpecialPacksCom)) {
    shop->isOver = false;
    shop->setShowIndex();
    return Go(5);
  }
  Report("领取免费礼包_");
  MaskOn(*pack);
  GuideUI::ShowGuideFinger(0, 100);
  Tip("GuideTip5_002", 250);
  GuideUI::SetBgAlpha(0.25f);
  return Go(3);
}

/// Something sent the shop to its stores' page, and the free pack out of sight with the page of packs.
bool ShowsTheStores(const Call& call) {
  const Ptr<UI_ShopUI> view = ViewOf<ShopUI>();
  return call.IsTop("ShopUI") && view && view->m_c1->Index() != ShopUI::kGiftPacks;
}

Next BackToThePacks(Call&) {
  GetUI<ShopUI>()->setIndex = ShopUI::kGiftPacks;
  return Go(2);
}

void ReleasePacksPage() {
  if (const Ptr<UI_ShopUI> view = ViewOf<ShopUI>()) view->m_SpecialPacksCom->Scroll()->touchEnabled = true;
}

/// The special store lies below the first third of the stores' page.
void SlideToSpecialStore() {
  constexpr float kSpecialStoreShare = 0.3f;
  const Ptr<UI_ShopUI> view = ViewOf<ShopUI>();
  if (!view) return;
  if (const Ptr<ui::ScrollPane> pane = view->m_AssetStoreCom->Scroll()) {
    pane->SetFraction(kSpecialStoreShare, /*animated=*/true);
  }
}

}  // namespace

Guide Guidance_UpgradeWallHp() {
  return {.key = "UpgradeWallHp",
          // The first stones may fall short of the first wall level, and the overlay allows no other way.
          .claim =
              [](const Call&) {
                if (UserItemData_Utility::GetItemCount(UserItemType::WallStone) < 1) return Claim::kNotYet;
                const auto price =
                    CastleHpLvDataHandler::Instance().GetByLevel(UserCastleData_Utility::CastleHpLevel());
                if (!IsWallRaised() && price) TopUp(UserItemType::WallStone, price->BreakOutNeedCard);
                return Claim::kStart;
              },
          .startsOverOnCover = {3, 4},
          .steps = {{1, [](const Call&) { return IsWallRaised(); }, [](Call&) { return EndLeavingOverlay(); }},
                    {1, IsCoverTop, PointAtTab(LobbyTab::kHero, "GuideTip3_002", 2, "提升城堡血量_")},
                    {1, IsHeroesTop, GoOn(2)},
                    {2, IsHeroesTop, [](Call&) { return PointAtCastleButton("GuideTip4_002"); }},
                    {3, IsCastleShown,
                     [](Call&) {
                       MaskOn(*ViewOf<CastleDetailUI>()->m_lvUpBtn);
                       PointerTip("GuideTip3_003", -200);
                       return Go(4);
                     }},
                    {4, [](const Call&) { return IsWallRaised(); }, [](Call&) { return Finish(); }}}};
}

Guide Guidance_UpgradeWall() {
  return {.key = "UpgradeWall",
          .claim =
              [](const Call&) {
                return StartIf(UserCastleData_Utility::CastleLevel() == 1 &&
                               UserItemData_Utility::GetItemCount(UserItemType::CastleStone) >= 1);
              },
          .startsOverOnCover = {3, 4, 5},
          .steps = {{1, [](const Call&) { return IsCastleRaised(); }, [](Call&) { return EndLeavingOverlay(); }},
                    {1, IsCoverTop, PointAtTab(LobbyTab::kHero, "GuideTip4_001", 2, "提升城堡等级_")},
                    {1, IsHeroesTop, GoOn(2)},
                    {2, IsHeroesTop, [](Call&) { return PointAtCastleButton("GuideTip4_004"); }},
                    {3, IsCastleShown, PointAtCastleRise},
                    {4, IsCastleShown,
                     [](Call&) {
                       Report("点击升级城堡_");
                       MaskOn(*ViewOf<CastleDetailUI>()->m_rareUpBtn);
                       PointerTip("GuideTip4_005", -250);
                       return Go(5);
                     }},
                    {5, [](const Call&) { return IsCastleRaised(); }, [](Call&) { return Finish(); }}}};
}

Guide Guidance_GetFun() {
  return {.key = "GetFun",
          .claim = [](const Call&) { return StartIf(UserData_Utility::IsUnUnlock(FunName::Fun)); },
          .steps = {{1, [](const Call&) { return UserFundData_Utility::IsGetFunReward(); },
                     [](Call&) { return EndLeavingOverlay(); }},
                    {1, IsCoverTop,
                     [](Call&) {
                       MaskOn(*ViewOf<CoverUI>()->m_fundBtn);
                       OfferTapThrough("GuideTip6_001", 250);
                       return Go(2);
                     }},
                    TapThroughEnd("AllFundUI", "购买战令_")}};
}

Guide Guidance_RankCommone() {
  return {
      .key = "RankCommone",
      .claim = [](const Call&) { return StartIf(UserData_Utility::IsUnUnlock(FunName::Ranked) && SellsForMoney()); },
      .steps = {{1, IsCoverTop,
                 [](Call&) {
                   GuideUI::CloseGuideUI();
                   MaskOn(*ViewOf<CoverUI>()->m_midFunCom->m_btnRank);
                   OfferTapThrough("GuideTip13_001", -150);
                   return Go(2);
                 }},
                TapThroughEnd("RankingListUI", "排行榜普通_")}};
}

Guide Guidance_GetFreeGift() {
  return {
      .key = "GetFreeGift",
      .claim =
          [](const Call&) {
            return StartIf(Contains(UserDoc().levelProgress.unLockLevels, "10005") && SellsForMoney());
          },
      .startsOverOnCover = {3, 5},
      .steps = {{1, [](const Call&) { return HasTakenFreePack(); }, [](Call&) { return EndLeavingOverlay(); }},
                {1, IsCoverTop, PointAtTab(LobbyTab::kShop, "GuideTip5_001", 2, "进入商店_")},
                {1, OnTop("ShopUI"), GoOn(2)},
                {2, [](const Call& call) { return call.IsTop("ShopUI") && GetUI<ShopUI>()->isSetList; },
                 [](Call&) {
                   GuideUI::CloseGuideUI();
                   GetUI<ShopUI>()->isOver = false;
                   GetUI<ShopUI>()->setShowIndex();
                   return Go(5);
                 }},
                {5, [](const Call& call) { return call.IsTop("ShopUI") && GetUI<ShopUI>()->isOver; }, PointAtFreePack},
                {3, ShowsTheStores, BackToThePacks},
                {3, [](const Call&) { return HasTakenFreePack(); },
                 [](Call&) {
                   ReleasePacksPage();
                   return Finish();
                 }}}};
}

Guide Guidance_GetSpItem() {
  return {.key = "GetSpItemTip",
          .claim = [](const Call&) { return StartIf(UserData_Utility::IsUnUnlock(FunName::SpStore)); },
          .steps = {{1, IsCoverTop,
                     [](Call&) {
                       MaskOnTab(LobbyTab::kShop);
                       OfferTapThrough("GuideTip9_001", -200);
                       GetUI<ShopUI>()->coverIndex = ShopUI::kAssetStore;
                       UserSpStoreData_Utility::DayReSetReward();
                       return Go(2);
                     }},
                    {2, [](const Call&) { return !IsOverlayShown() || IsShown("ShopUI"); },
                     [](Call&) {
                       SlideToSpecialStore();
                       Report("特惠商店_");
                       return Finish();
                     }}}};
}

}  // namespace LobbyGuides

// The first function gear, drawn and seated in a battle slot; the first king, drawn ten at a time and levelled.
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Text.h"
#include "kernel/Debuger.h"
#include "lobby/LobbyTab.h"
#include "lobby/tutorials/lobby/GuideRecipes.h"
#include "lobby/tutorials/lobby/LobbyGuide.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/heroes/gears/FunGearDetailUI.h"
#include "ui/screens/heroes/gears/FunGearUI.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/heroes/king/KingDetailsUI.h"
#include "ui/screens/heroes/king/KingUI.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "views/UI_BottomUI.h"
#include "views/UI_CoverUI.h"
#include "views/UI_DivinationUI.h"
#include "views/UI_FunGearDetailUI.h"
#include "views/UI_FunGearUI.h"
#include "views/UI_HeroUI.h"
#include "views/UI_KingDetailsUI.h"
#include "views/UI_KingUI.h"
#include "views/UI_ShowGetNewHeroUI.h"

namespace LobbyGuides {
namespace {

// The gear and king ids are repeated inside the forced draw results below. Change them together,
// or the guides will wait for an item that the draw did not give.
constexpr std::string_view kGearToEquip = "60001";
constexpr std::string_view kKingToGet = "11002";
constexpr int kKingDraws = 10;

bool IsRevealing(const Call& call) { return call.IsTop("ShowGetNewHeroUI"); }
// A view that is not there counts as "no", so a step that asks this simply goes on waiting.
bool IsDrawPage(int page) {
  const Ptr<UI_DivinationUI> view = ViewOf<DivinationUI>();
  return view && view->m_cMode->Index() == page;
}
bool IsDrawAnimating() {
  const Ptr<UI_DivinationUI> view = ViewOf<DivinationUI>();
  return view && view->m_cInAnim->Index() == 1;
}

// The gear.

bool HoldsGearToEquip() { return UserItemData_Utility::GetItemCount(kGearToEquip) > 0; }

/// One gear draw: a coupon, unless the gems pay for it already.
void PayForGearDraw() {
  // Either means of payment is enough. At a price of 100, a player with no coupon and 100 gems
  // gets nothing, while one with 99 gems is topped up to one coupon.
  const int gemPrice = ParseInt(GameRule("LotteryPrice").F6);
  const bool isPaid = UserItemData_Utility::GetItemCount(UserItemType::GearCoupon) > 0 ||
                      UserItemData_Utility::GetItemCount(UserItemType::Gem) >= gemPrice;
  if (!isPaid) TopUp(UserItemType::GearCoupon, 1);
}

Next PointAtGearDraw(Call&) {
  Report("齿轮券_");
  // Fixes the result of the draw before the button is offered. It has to be the gear that
  // HoldsGearToEquip looks for, since Guidance_EquitFunGear starts only once that is held.
  GameKnowledgeData::funGetMustGet = {"FunGear_60001_1"};
  MaskOn(*ViewOf<DivinationUI>()->m_funGearCom->m_lottery1);
  PointerTip("GuideTip2_003", -250);
  return Go(4);
}

Next ScrollToGear(Call& call) {
  // The index is kept in the call for PointAtGearCard, which runs as the next step. A negative one
  // means there is no card to point at, and the guide ends rather than wait.
  call.listIndex = ShownUI<FunGearUI>()->GuideSideByGear(kGearToEquip);
  return call.listIndex < 0 ? Finish() : Go(4);
}

Next PointAtGearCard(Call& call) {
  if (!MaskOnListItem(*ViewOf<FunGearUI>()->m_FunGearList, call.listIndex)) return Finish();
  Report("获得功能齿轮_");
  PointerTip("GuideTip2_004", 250);
  return Go(5);
}

Next PointAtEquip(Call&) {
  Report("上阵功能齿轮_");
  MaskOn(*ViewOf<FunGearDetailUI>()->m_HeroUseBtn);
  PointerTip("GuideTip2_005", 250);
  // The player comes back to this list in step 6, so it gets its touch scrolling back here, while
  // the detail page lies over it.
  if (const Ptr<UI_FunGearUI> gears = ViewOf<FunGearUI>()) SetTouchScrolling(*gears->m_FunGearList, true);
  return Go(6);
}

// The king.

const ItemPtr KingToGet() { return UserItemData_Utility::GetItem(kKingToGet); }

// Decides the claim and also readies the draw. A player who already has the king finishes without
// drawing; otherwise the coupons and the fixed results are in place before the guide starts.
Claim PrepareKingDraw() {
  if (!UserData_Utility::IsUnUnlock(FunName::DivinationKing)) return Claim::kNotYet;
  if (KingToGet()) {
    Report("获得国王_");
    return Claim::kFinish;
  }
  const int coupons = UserItemData_Utility::GetItemCount(UserItemType::KingCoupon);
  if (coupons < kKingDraws) {
    Debuger::Log(fmt::format("Guidance_GetKing 添加券 {}", kKingDraws - coupons));
    // TopUp takes the total to reach, not the amount to add: with 7 coupons it is given 10, and
    // the 3 that are lacking appear in the log line only. Asking again with 10 in hand adds
    // nothing.
    TopUp(UserItemType::KingCoupon, kKingDraws);
  }
  // Ten entries for the ten draws of one pull, matching kKingDraws: two fragments, seven splinters
  // and, last, the king himself, whom the guide's later steps need.
  GameKnowledgeData::divinationKingMustGet = {
      "Kingfragment_11002_1", "Kingfragment_11002_1", "KingSplinter_2_1", "KingSplinter_2_1", "KingSplinter_2_1",
      "KingSplinter_2_1",     "KingSplinter_2_1",     "KingSplinter_3_1", "KingSplinter_3_1", "King_11002_1"};
  return Claim::kStart;
}

/// The reveal is read and tapped away; nothing passes through.
Next ExplainNewKing(Call&) {
  constexpr float kBelowText = 100;  // The tip's middle, under the lines that it speaks of.
  const ui::TextField& skill = *ViewOf<ShowGetNewHeroUI>()->m_info2Text;
  // Worked example: a box centred at y 500 and 200 high starts at 400. If its lines end 120 below
  // that, linesEnd is 520 and the tip goes to 620, however much of the box is empty.
  const Box text = RestingBox(skill);
  // Under the lines themselves rather than their box, which reaches down to the line that tells how to close.
  const float linesEnd = text.centre.y - text.size.y / 2 + skill.TextBounds().Max().y;
  GuideUI::ShowGuideUIMask(text.centre, 0, text.size.y);
  GuideUI::HideGuideFinger();
  GuideUI::TouchAreaContinue(1.5f);
  GuideUI::ShowGuideInfo(Lz().GetText("GuideTip24_004"), linesEnd + kBelowText);
  GuideUI::SetBgAlpha(0);
  return Go(7);
}

// Step 8 of Guidance_GetKing asks for this besides the cover being on top, so the battle button is
// not pointed at before the bar itself has changed to the main tab.
bool IsMainTabChosen() {
  const Ptr<UI_BottomUI> bar = ViewOf<BottomUI>();
  return bar && bar->m_BottomCom->m_c1->Index() == LobbyTab::kMain;
}

/// Splinters, and fragments if the table asks for any, for the king's first level.
Claim PayForKingLevel() {
  const ItemPtr king = KingToGet();
  if (!king) return Claim::kNotYet;
  // The same test ends the last step of Guidance_KingUpgrade. If the player levels the king
  // outside the guide, the claim closes it here.
  if (king->level > 1) {
    Report("国王升级_");
    return Claim::kFinish;
  }
  const KingLvUpDataHandler& costs = KingLvUpDataHandler::Instance();
  // Splinters are counted by the king's id but granted by rarity, so the rarity is looked up
  // below. With 20 needed and 5 held, 15 are missing, and for rarity 2 the grant ends in "_2_15".
  // At zero or less nothing is granted.
  const int missing =
      costs.GetNeedMaterialCount(king->level) - UserItemData_Utility::GetSplinterKingItemCountById(king->tableID);
  if (missing > 0) {
    Debuger::Log(fmt::format("Guidance_KingUpgrade 补充国王升级材料 {}", missing));
    const int rarity = HeroDataHandler::Instance().Get(king->tableID)->rare;
    Grant(fmt::format("{}_{}_{}", UserItemType::KingSplinter, rarity, missing));
  }
  // No difference is worked out here, unlike above, because TopUp is given the full amount that
  // the level needs.
  TopUp(fmt::format("{}_{}", UserItemType::Kingfragment, king->tableID), costs.GetNeedFragment(king->level));
  return Claim::kStart;
}

Next ScrollToKing(Call& call) {
  // As with the gear, the index passes to the next step through the call, and a king that is not
  // listed ends the guide.
  call.listIndex = ShownUI<KingUI>()->GuideSideByKing(kKingToGet);
  return call.listIndex < 0 ? Finish() : Go(3);
}

Next PointAtKingCard(Call& call) {
  constexpr Vec2 kCardShift{0, 5};
  // The list may fail to give the card even though the index was found, and the guide then ends
  // instead of pointing at nothing.
  if (!MaskOnListItem(*ViewOf<KingUI>()->m_kingList, call.listIndex, kCardShift)) return Finish();
  PointerTip("GuideTip25_002", -250);
  return Go(4);
}

Next PointAtKingLevelUp(Call&) {
  MaskOn(*ViewOf<KingDetailsUI>()->m_btnGroup->m_lvUpBtn);
  PointerTip("GuideTip25_003", -200);
  // Gives the list under the details page its touch scrolling back. The view may be gone by now,
  // hence the check.
  if (const Ptr<UI_KingUI> kings = ViewOf<KingUI>()) SetTouchScrolling(*kings->m_kingList, true);
  return Go(5);
}

}  // namespace

// The claim starts in every case. If the gear is already held, nothing is paid and the first step
// ends the guide; otherwise the path is draws page, gear page, single draw, reveal.
Guide Guidance_GetFunGear() {
  return {.key = "GetFunGear",
          .claim =
              [](const Call&) {
                // Paid for at the claim, so the player can afford the draw by the time the button
                // is pointed at.
                if (!HoldsGearToEquip()) PayForGearDraw();
                return Claim::kStart;
              },
          .startsOverOnCover = {3},
          .steps = {{1, [](const Call&) { return HoldsGearToEquip(); }, [](Call&) { return EndLeavingOverlay(); }},
                    {1, IsCoverTop, PointAtTab(LobbyTab::kDivination, "GuideTip_009", 2, "进入抽卡_")},
                    {1, IsDrawsTop, GoOn(2)},
                    {2, IsDrawsTop,
                     [](Call&) {
                       MaskOn(*ViewOf<DivinationUI>()->m_bottomPage->m_gearBtn);
                       PointerTip("GuideTip2_002", -200);
                       return Go(3);
                     }},
                    {3, [](const Call& call) { return IsDrawsTop(call) && IsDrawPage(DivinationUI::kGearDraw); },
                     PointAtGearDraw},
                    {4, [](const Call& call) { return IsDrawsTop(call) && IsDrawAnimating(); }, CloseAndGo(5)},
                    {5, IsRevealing, [](Call&) { return Finish(); }}}};
}

// Takes over once the gear is held, and ends at once if some function gear is already equipped. It
// can begin from the cover or from the draws page, where the gear was drawn, since both lead to
// the same tab.
Guide Guidance_EquitFunGear() {
  return {.key = "EquitFunGear",
          .claim = [](const Call&) { return HoldsGearToEquip() ? Claim::kStart : Claim::kNotYet; },
          .startsOverOnCover = {3, 4, 5},
          .steps = {{1, [](const Call&) { return !UserData_Utility::GetFunGears().empty(); },
                     [](Call&) { return EndLeavingOverlay(); }},
                    {1, [](const Call& call) { return IsCoverTop(call) || IsDrawsTop(call); },
                     [](Call&) {
                       MaskOnTab(LobbyTab::kHero);
                       GuideUI::ShowGuideFinger();
                       GuideUI::SetBgAlpha(0.25f);
                       return Go(2);
                     }},
                    {2, IsHeroesTop,
                     [](Call&) {
                       MaskOn(*ViewOf<HeroUI>()->m_funGearBtn);
                       PointerTip("GuideTip2_002", kTipBelowHeroPanelButtons);
                       return Go(3);
                     }},
                    {3, OnTop("FunGearUI"), ScrollToGear},
                    {4, OnTop("FunGearUI"), PointAtGearCard},
                    {5, OnTop("FunGearDetailUI"), PointAtEquip},
                    {6, OnTop("FunGearUI"), [](Call&) { return Finish(); }}}};
}

// A player who has the king when step 1 is checked skips to step 8, past the whole draw. After the
// reveal, step 7 covers both places the player may be in: the cover leads straight to step 8, and
// the draws page first gets a pointer to the main tab.
Guide Guidance_GetKing() {
  return {.key = "GetKing",
          .claim = [](const Call&) { return PrepareKingDraw(); },
          .startsOverOnCover = {3, 4, 6},
          .steps = {{1, [](const Call&) { return KingToGet() != nullptr; }, GoOn(8)},
                    {1, IsCoverTop, PointAtTab(LobbyTab::kDivination, "GuideTip24_001", 2)},
                    {2, IsDrawsTop,
                     [](Call&) {
                       MaskOn(*ViewOf<DivinationUI>()->m_bottomPage->m_kingBtn);
                       PointerTip("GuideTip24_002", -200);
                       return Go(3);
                     }},
                    {3, [](const Call&) { return IsDrawPage(DivinationUI::kKingDraw); },
                     [](Call&) {
                       // Points at the pull of ten, the one that the coupons and the ten fixed
                       // results were prepared for.
                       MaskOn(*ViewOf<DivinationUI>()->m_kingCom->m_lottery10);
                       PointerTip("GuideTip24_003", -200);
                       return Go(4);
                     }},
                    {4, [](const Call&) { return IsDrawAnimating(); }, CloseAndGo(6)},
                    {6, IsRevealing, ExplainNewKing},
                    {7, IsCoverTop, GoOn(8)},
                    {7, IsDrawsTop,
                     [](Call&) {
                       MaskOnTab(LobbyTab::kMain);
                       GuideUI::ShowGuideFinger();
                       GuideUI::SetBgAlpha(0.25f);
                       return Go(8);
                     }},
                    {8, [](const Call& call) { return IsCoverTop(call) && IsMainTabChosen(); }, GoOn(9)},
                    {9, IsCoverTop, [](Call&) {
                       MaskOn(*ViewOf<CoverUI>()->m_fightBattle);
                       PointerTip("GuideTip24_005", -200);
                       Report("获得国王_");
                       // No step is numbered 10, so the guide rests here with its pointer on the
                       // battle button. A later claim finds the king and returns kFinish.
                       return Park(10);
                     }}}};
}

// The materials are granted by the claim, before the first pointer shows, so the level-up button
// can be paid for when step 4 reaches it. The last step waits for the king's level itself to rise,
// whichever page is open.
Guide Guidance_KingUpgrade() {
  return {.key = "Guidance_KingUpgrade",
          .claim = [](const Call&) { return PayForKingLevel(); },
          .startsOverOnCover = {3, 4, 5},
          .steps = {{1, IsCoverTop, PointAtTab(LobbyTab::kKing, "GuideTip25_001", 2)},
                    {2, OnTop("KingUI"), ScrollToKing},
                    {3, OnTop("KingUI"), PointAtKingCard},
                    {4, OnTop("KingDetailsUI"), PointAtKingLevelUp},
                    {5, [](const Call&) { return KingToGet() && KingToGet()->level > 1; },
                     [](Call&) {
                       Report("获得升级_");
                       return Finish();
                     }}}};
}

}  // namespace LobbyGuides

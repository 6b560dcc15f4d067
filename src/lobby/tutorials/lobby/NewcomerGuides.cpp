// The first lobby visits: the free timed boosts, the three stage chests, the first hero, its first level, and back to
// battle.
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/ui/common/FlyEffects.h"
#include "lobby/LobbyTab.h"
#include "lobby/tutorials/lobby/GuideRecipes.h"
#include "lobby/tutorials/lobby/LobbyGuide.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/stages/StageRewards.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/shop/vip/TimeLimitedBuffUI.h"
#include "views/UI_AllBtn.h"
#include "views/UI_CoverUI.h"
#include "views/UI_DivinationUI.h"
#include "views/UI_GuideUI.h"
#include "views/UI_HeroDetailUI.h"
#include "views/UI_HeroUI.h"
#include "views/UI_TimeLimitedBuffUI.h"

namespace LobbyGuides {
namespace {

// PointAtSingleHeroDraw spells this id once more inside its reward text, so the two must change
// together.
constexpr std::string_view kHeroToUpgrade = "10003";

// The timed boosts.

/// Whether the boosts can be switched on now, rather than running or cooling down.
bool AreBoostsOffered(const UI_TimeLimitedBuffUI& view) {
  // Read from the caption on the button, not from the boosts themselves. The screen must therefore
  // have set that caption, from this same text entry, before the answer means anything.
  return view.m_Com->m_AllGetBtn->m_title->Text() == Lz().GetText("TimeLimitedBuffUI_014");
}

Next PointAtBoostsButton(Call&) {
  // The guide before may have ended with its overlay left up, so that is cleared before a new hole
  // is cut.
  GuideUI::CloseGuideUI();
  MaskOn(*ViewOf<CoverUI>()->m_TimeLimitedBuffBtn);
  PointerTip("GuideTip7_001", 250);
  return Go(2);
}

// Runs when the boosts screen is on top, so the screen and its view are there to use. The flag set
// here stays on the screen until something clears it, which is why LobbyGuideSystem disarms it
// when it is built.
Next OfferFreeBoosts(Call&) {
  constexpr int kFreePage = 2;
  const Ptr<TimeLimitedBuffUI> screen = ShownUI<TimeLimitedBuffUI>();
  UI_AllBtn& button = *screen->view->m_Com->m_AllGetBtn;
  MaskOn(button);
  GuideUI::ShowGuideFinger();
  Tip("GuideTip7_002", 180);
  GuideUI::SetBgAlpha(0.25f);
  screen->isGuideBuff = true;
  button.m_isNoAdCoupon->SetIndex(kFreePage);
  return Go(4);
}

bool AreBoostsTaken(const Call&) {
  const Ptr<UI_TimeLimitedBuffUI> view = ViewOf<TimeLimitedBuffUI>();
  // OfferFreeBoosts put the controller on page 2, so page 1 means that the button has moved on
  // since. A changed caption counts too, which also ends the guide for a player whose boosts were
  // running or cooling down when the screen opened.
  return view && (!AreBoostsOffered(*view) || view->m_Com->m_AllGetBtn->m_isNoAdCoupon->Index() == 1);
}

// The stage chests.

struct StageChest {
  std::string_view key;
  // The chest index at which this chest is next. For the second chest it is 1: at index 0 the
  // guide waits, at 1 it can point, and at 2 or more there is nothing left to teach.
  int claimedBefore;
  std::string_view chest;
  std::string_view event;
  std::string_view tip;
};

// The steps run long after this function has returned, so each lambda that needs the chest keeps
// its own copy of it. The string views inside stay valid because the callers pass literals.
Guide ChestGuide(const StageChest& chest) {
  const auto isDue = [chest](const Call& call) {
    return IsCoverTop(call) && UserStageData_Utility::GetNowCoverBoxIndex() == chest.claimedBefore &&
           UserStageData_Utility::IsCoverRewardOK(chest.chest, -1);
  };
  const auto pointAtChest = [chest](Call&) {
    Report(chest.event);
    MaskOn(*ViewOf<CoverUI>()->m_midFunCom->m_chestBox);
    GuideUI::ShowGuideInfo(Lz().GetText(chest.tip), GetUI<GuideUI>()->view->Height() / 3);
    GuideUI::ShowGuideFinger();
    GuideUI::SetBgAlpha(0.25f);
    return Go(2);
  };
  const auto isOpened = OnTop("ShowRewardUI");
  return {.key = chest.key,
          // A chest claimed already would hold the slot for good.
          .claim =
              [chest](const Call&) {
                // An index below claimedBefore starts the guide as well. It then holds the slot in
                // step 1 until the chest is due, and the guides further down the table wait with
                // it.
                return UserStageData_Utility::GetNowCoverBoxIndex() > chest.claimedBefore ? Claim::kSkip
                                                                                          : Claim::kStart;
              },
          .steps = {{1, isDue, pointAtChest}, {2, isOpened, [](Call&) {
                                                 UICommon_Utility::BanTouchWhenFly();
                                                 return Finish();
                                               }}}};
}

// The first hero.

bool OwnsHeroToUpgrade() { return UserItemData_Utility::GetItem(kHeroToUpgrade) != nullptr; }

Next PointAtSingleHeroDraw(Call&) {
  const Ptr<DivinationUI> screen = ShownUI<DivinationUI>();
  // The screen may stand on another kind of draw. It is switched before the mask is placed,
  // because the button to point at belongs to the hero pane.
  if (screen->view->m_cMode->Index() != DivinationUI::kHeroDraw) screen->JumpTypeUI(DivinationUI::kHeroDraw);
  Report("占星抽1次_");
  MaskOn(*screen->view->m_heroCom->m_lottery1);
  PointerTip("GuideTip_004", -250);
  // Set before the player can tap the button, so that the guided draw yields the hero that the
  // HeroUpgrades guide looks for next.
  GameKnowledgeData::divinationMustGet = {"Hero_10003_1"};
  return Go(3);
}

// Step 3 waits for the draw's animation and not for the tap, and then takes the overlay away so
// that it does not lie over the result.
bool IsDrawing(const Call& call) { return IsDrawsTop(call) && ViewOf<DivinationUI>()->m_cInAnim->Index() == 1; }

// Its first level.

/// Coins and splinters for one level of the hero, whatever the player has spent meanwhile.
Claim PayForFirstLevel() {
  const ItemPtr hero = UserItemData_Utility::GetHeroById(kHeroToUpgrade);
  // Without the hero there is nothing to level yet, so the claim is asked again later. A hero
  // above level 1 has passed this lesson already.
  if (!hero) return Claim::kNotYet;
  if (hero->level > 1) return Claim::kSkip;

  // From here on the claim is sure to start, so nothing is given for one that is put off or
  // skipped. Once the slot is taken the claim is not asked again, so the player is not paid twice
  // in one run.
  const int rarity = HeroDataHandler::Instance().Get(hero->tableID)->rare;
  const HeroLvUpDataHandler& costs = HeroLvUpDataHandler::Instance();
  TopUp(UserItemType::Coin, costs.GetNeedCoinCount(hero->level, rarity));
  const int splinters = UserItemData_Utility::GetSplinterItemCountById(hero->tableID);
  // Just the gap is granted: if the level takes 10 splinters and the player has 4, the grant is 6;
  // with 12 the gap is -2 and nothing is given.
  const int missing = costs.GetNeedMaterialCount(hero->level, rarity) - splinters;
  if (missing > 0) Grant(fmt::format("{}_{}_{}", UserItemType::HeroSplinter, rarity, missing));
  return Claim::kStart;
}

Next ScrollToHero(Call& call) {
  // Kept in the system's listIndex, where the next step finds it. That step's row follows in the
  // table and waits on the same screen, so it usually runs in the same call. A negative index
  // means that the list has no such hero, and the guide ends instead of waiting for a card that is
  // not there.
  call.listIndex = ShownUI<HeroUI>()->GuideSideByHero(kHeroToUpgrade);
  return call.listIndex < 0 ? Finish() : Go(3);
}

Next PointAtHeroCard(Call& call) {
  constexpr Vec2 kCardShift{0, -5};
  // Without a cell to point at there would be no hole to tap, so the guide ends.
  if (!MaskOnListItem(*ViewOf<HeroUI>()->m_HeroList, call.listIndex, kCardShift)) return Finish();
  Report("点击兵种_");
  PointerTip("GuideTip_006", 250);
  return Go(4);
}

Next PointAtLevelUp(Call&) {
  const Ptr<HeroDetailUI> screen = ShownUI<HeroDetailUI>();
  Report("点击升级_");
  // The flag is set before the refresh so that the redrawn page takes it into account, and the
  // mask comes after it so that it fits the button as it then lies.
  screen->isAbilityShow = true;
  screen->RendererFresh();
  // Seated or not, the hero's page has one level-up button; the second is an empty stand-in.
  MaskOn(*screen->view->m_btnGroup->m_lvUpBtn);
  PointerTip("GuideTip_007", -250);
  // The card has done its part, so the list behind may be scrolled by touch again. Its view can be
  // missing, hence the test.
  if (const Ptr<UI_HeroUI> heroes = ViewOf<HeroUI>()) SetTouchScrolling(*heroes->m_HeroList, true);
  return Go(5);
}

/// A scrolled list can bring another hero under the card's hole; that hero's page is closed, and the guide points
/// again at the card of the hero that it levels.
bool ShowsAnotherHero(const Call& call) {
  const Ptr<HeroDetailUI> screen = ShownUI<HeroDetailUI>();
  // A page without a hero counts as the wrong one too.
  return call.IsTop("HeroDetailUI") && screen && (!screen->showHero || screen->showHero->tableID != kHeroToUpgrade);
}

Next BackToTheHeroes(Call&) {
  HideUI<HeroDetailUI>();
  // Back to the scrolling step and not to the pointing one, so that the hero's place in the list
  // is looked up afresh.
  return Go(2);
}

bool IsHeroUpgraded() {
  const ItemPtr hero = UserItemData_Utility::GetItem(kHeroToUpgrade);
  // The same threshold as in PayForFirstLevel, which skips the guide above level 1, so one paid
  // level is enough to pass.
  return hero && hero->level > 1;
}

}  // namespace

// Step 2 chooses the way: boosts on offer go through step 3, which makes them free, while boosts
// already in use go straight to step 4 and end there.
Guide Guidance_GetVideoTimeBuff() {
  return {.key = "GetVideoTimeBuff",
          .claim =
              [](const Call&) {
                return UserData_Utility::IsUnUnlock(FunName::TimeLimitBuff) ? Claim::kStart : Claim::kNotYet;
              },
          .steps = {{1, IsCoverTop, PointAtBoostsButton},
                    {2, [](const Call&) { return IsShown("TimeLimitedBuffUI"); },
                     [](Call&) { return AreBoostsOffered(*ViewOf<TimeLimitedBuffUI>()) ? Go(3) : Go(4); }},
                    {3, OnTop("TimeLimitedBuffUI"), OfferFreeBoosts},
                    {4, AreBoostsTaken, [](Call&) {
                       Report("限时增益_");
                       return Finish();
                     }}}};
}

Guide Guidance_GetLevel1Box() { return ChestGuide({"GetLevel1Box", 0, "10001_5", "过关奖励1_", "GuideTip_001"}); }
Guide Guidance_GetLevel2Box() { return ChestGuide({"GetLevel2Box", 1, "10002_6", "过关奖励2_", "GuideTip2_001"}); }
Guide Guidance_GetLevel3Box() { return ChestGuide({"GetLevel3Box", 2, "10003_7", "过关奖励3_", "GuideTip3_001"}); }

// The row that ends the guide for an owner of the hero stands before the row that points at the
// tab, so an owner is never sent to draw. Step 2 is left out of startsOverOnCover on purpose: the
// guide reaches it while the main page is still on top, so listing it would send the guide back to
// step 1 over and over.
Guide Guidance_GetHero() {
  return {.key = "GetHero",
          // The guided draw must be affordable, or the overlay would hold the player for good.
          .claim =
              [](const Call&) {
                if (!OwnsHeroToUpgrade()) TopUp(UserItemType::Gem, ToInt(GameRule("LotteryPrice").F2));
                return Claim::kStart;
              },
          .startsOverOnCover = {3, 4, 5},
          .steps = {{1, [](const Call&) { return OwnsHeroToUpgrade(); }, [](Call&) { return EndLeavingOverlay(); }},
                    {1, IsCoverTop, PointAtTab(LobbyTab::kDivination, "GuideTip_003", 2, "占星_")},
                    {1, IsDrawsTop, GoOn(2)},
                    {2, IsDrawsTop, PointAtSingleHeroDraw},
                    {3, IsDrawing, CloseAndGo(4)},
                    {4, OnTop("ShowGetNewHeroUI"), GoOn(5)},
                    {5, IsDrawsTop, PointAtTab(LobbyTab::kHero, "GuideTip_002", 6, "进入阵容_")},
                    {6, IsHeroesTop, [](Call&) { return Finish(); }}}};
}

// The order of the rows matters here. The two ShowsAnotherHero rows stand before the row that
// points at the level-up button, so the wrong hero's page is closed before it can be pointed at.
// Step 6 has a row for the main page and one for the heroes' page, so the guide ends on whichever
// the player reaches first.
Guide Guidance_HeroUpgrades() {
  return {.key = "HeroUpgrades",
          .claim = [](const Call&) { return PayForFirstLevel(); },
          .startsOverOnCover = {3, 4, 5},
          .steps = {{6, IsCoverTop, [](Call&) { return Finish(); }},
                    {1, IsCoverTop, PointAtTab(LobbyTab::kHero, "GuideTip_005", 2)},
                    {1, IsHeroesTop, GoOn(2)},
                    {2, IsHeroesTop, ScrollToHero},
                    {3, IsHeroesTop, PointAtHeroCard},
                    {4, ShowsAnotherHero, BackToTheHeroes},
                    {5, ShowsAnotherHero, BackToTheHeroes},
                    {4, OnTop("HeroDetailUI"), PointAtLevelUp},
                    {5, [](const Call& call) { return call.IsTop("HeroDetailUI") && IsHeroUpgraded(); }, CloseAndGo(6)},
                    {6, IsHeroesTop, [](Call&) { return Finish(); }}}};
}

Guide Guidance_StartGame() {
  return {.key = "StartGame",
          .steps = {{1, IsCoverTop, GoOn(2)},
                    {1, IsHeroesTop, PointAtTab(LobbyTab::kMain, "GuideTip_008", 2, "试兵种能力_")},
                    {2, IsCoverTop, [](Call&) {
                       // On the way from the heroes' page the overlay still points at the main
                       // tab, so it goes before the fight button is masked.
                       GuideUI::CloseGuideUI();
                       MaskOn(*ViewOf<CoverUI>()->m_fightBattle);
                       GuideUI::ShowGuideFinger();
                       GuideUI::SetBgAlpha(0.25f);
                       // No row has step 3; any number but 0 would keep the slot taken. Parking
                       // stops other guides from starting while the finger points at the fight.
                       return Park(3);
                     }}}};
}

}  // namespace LobbyGuides

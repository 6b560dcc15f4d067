// Features that open with progress: the patrol and its quick patrol, the elite and nightmare difficulties, the elite
// ranking, and a king compounded from its fragments.
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/KingRareData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Text.h"
#include "kernel/ui/common/FlyEffects.h"
#include "lobby/LobbyTab.h"
#include "lobby/tutorials/lobby/GuideRecipes.h"
#include "lobby/tutorials/lobby/LobbyGuide.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/TaskCounters.h"
#include "toolkit/List.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/lobby/difficulty/OptForDifficultyUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/shop/patrol/PatrolRapidUI.h"
#include "ui/screens/shop/patrol/PatrolUI.h"
#include "views/UI_CollectSwitchCom.h"
#include "views/UI_CoverUI.h"
#include "views/UI_GuideUI.h"
#include "views/UI_HeroItem.h"
#include "views/UI_HeroItemBtn.h"
#include "views/UI_HeroUI.h"
#include "views/UI_OptForDifficultyUI.h"
#include "views/UI_PatrolRapidUI.h"
#include "views/UI_PatrolUI.h"
#include "views/UI_btnCutDifficulty.h"

namespace LobbyGuides {
namespace {

// Because kNotYet is asked again, a feature that opens during the visit starts its guide without a
// restart.
Claim StartWhenOpen(std::string_view feature) {
  return UserData_Utility::IsUnUnlock(feature) ? Claim::kStart : Claim::kNotYet;
}

/// The cut-out grows with the button's scale, and a little taller.
void MaskScaled(const ui::Widget& button) {
  constexpr float kTaller = 20;
  // A button of 100 by 50 at scale 1.2 gives a growth of 20 by 10, and with the extra height the
  // cut-out grows by 20 by 30. At scale 1 the extra height is all that is added.
  const Vec2 growth = (button.Scale() - Vec2(1, 1)) * button.Size();
  MaskOn(button, {0, 0}, growth + Vec2(0, kTaller));
}

float OverlayHeight() { return GetUI<GuideUI>()->view->Height(); }

// The patrol.

Next PointAtPatrolClaim(Call&) {
  const UI_PatrolUI& view = *ViewOf<PatrolUI>();
  MaskScaled(*view.m_getBtn);
  // The tip is placed after the mask, as in the other steps, so that both belong to the same
  // button.
  PointerTip("GuideTip12_002", 200);
  view.m_infoTxt4->SetVisible(false);
  return Go(4);
}

Next PointAtQuickPatrol(Call&) {
  MaskScaled(*ViewOf<PatrolUI>()->m_rapidBtn);
  PointerTip("GuideTip12_003", 200);
  return Go(6);
}

Next OfferFreeQuickPatrol(Call&) {
  const Ptr<PatrolRapidUI> screen = ShownUI<PatrolRapidUI>();
  MaskOn(*screen->view->m_videoBtn, {0, -15}, {20, 30});
  PointerTip("GuideTip12_004", 200);
  // The controller changes the button's page, while guideVideo is the flag that LobbyGuideSystem
  // clears when it is built. Both are set before the step moves on, so the player finds the button
  // ready.
  screen->view->m_videoBtn->m_cFree->SetIndex(1);
  screen->guideVideo = true;
  return Go(7);
}

// The difficulties.

struct DifficultyLesson {
  std::string_view key;
  // AfterChooserClosed also compares this with GetChooseDegree, so it must be the number that the
  // stage data gives the difficulty, not just the place of a card.
  int card;  ///< 1 elite, 2 nightmare.
  std::string_view buttonTip, cardTip;
  float cardTipShare;  ///< Of the overlay's height.
  float cardDimming;
  std::string_view event;
};

Ptr<UI_btnCutDifficulty> CardOf(const UI_OptForDifficultyUI& view, int card) {
  // Any number other than 1 gives the nightmare's card.
  return card == 1 ? view.m_obj_Difficulty1 : view.m_obj_Difficulty2;
}

bool IsChoosing(const Call& call) { return call.IsTop("OptForDifficultyUI"); }
// Going by its use here, isAnimPlay turns true once the chooser can be pointed into; until then
// its cards are not masked.
bool HasOpened(const Call& call) { return IsChoosing(call) && GetUI<OptForDifficultyUI>()->isAnimPlay; }

Next PointAtDifficultyButton(const DifficultyLesson& lesson) {
  GuideUI::CloseGuideUI();
  const UI_CoverUI& cover = *ViewOf<CoverUI>();
  // The nightmare's button is as wide as its picture.
  const Vec2 grow = lesson.card == 1
                        ? Vec2(20, 20)
                        : Vec2(cover.m_btnDifficulty->m_n0->Width() - cover.m_btnDifficulty->Width() + 40, 0);
  // The elite's hole grows by 20 both ways. The nightmare's grows in width alone: a picture 200
  // wide on a button 120 wide gives 200 - 120 + 40 = 120.
  MaskOn(*cover.m_btnDifficulty, {0, 0}, grow);
  PointerTip(lesson.buttonTip, -150);
  return Go(2);
}

Next PointAtDifficultyCard(const DifficultyLesson& lesson) {
  const UI_btnCutDifficulty& card = *CardOf(*ViewOf<OptForDifficultyUI>(), lesson.card);
  MaskOn(card);
  // On an overlay 1200 high, the elite's share of a third puts the text at 400 and the nightmare's
  // half puts it at 600.
  GuideUI::ShowGuideInfo(Lz().GetText(lesson.cardTip), OverlayHeight() * lesson.cardTipShare);
  // At the card's own button: its middle shows what a reward is.
  const Vec2 toButton = RestingBox(*card.m_btn_Go).centre - RestingBox(card).centre;
  // The finger is given as a distance from the middle of the card. With the card's centre at (300,
  // 500) and the button's at (300, 620), it moves by (0, 120).
  GuideUI::ShowGuideFinger(toButton.x, toButton.y);
  GuideUI::SetBgAlpha(lesson.cardDimming);
  return Go(3);
}

// The step is closed and entered again at the same number, so the overlay stays away for as long
// as the chooser is opening, and the row for HasOpened takes over afterwards.
bool IsStillOpening(const Call& call) { return IsChoosing(call) && !HasOpened(call); }

bool IsCardChosen(const Call& call, const DifficultyLesson& lesson) {
  // Read from the card's own controller, whose page 1 marks the chosen one.
  return IsChoosing(call) && CardOf(*ViewOf<OptForDifficultyUI>(), lesson.card)->m_optfor->Index() == 1;
}

// The chooser can close, or another screen come on top, while the guide points into it: the hole would then sit on
// nothing, and the player could tap nowhere. The guide lets go and points at the button again once the lobby is back.
bool HasLostItsScreen(const Call& call) { return !IsChoosing(call) && !IsCoverTop(call); }

/// The chooser closed under the card: a card that was chosen already closes it at once, any other sends the guide
/// back to the button.
Next AfterChooserClosed(const DifficultyLesson& lesson) {
  GuideUI::CloseGuideUI();
  // For the elite lesson, a chosen degree of 1 leads to step 4 and 0 leads to step 1. Step 4 lies
  // further down the table, so with the main page on top the lesson ends in the same call; step 1
  // lies above and waits for the next update.
  return Go(UserStageData_Utility::GetChooseDegree() == lesson.card ? 4 : 1);
}

Next EndDifficultyLesson(const DifficultyLesson& lesson) {
  Report(lesson.event);
  UICommon_Utility::BanTouchWhenFly();
  return Finish();
}

Guide DifficultyGuide(const DifficultyLesson& lesson, std::string_view feature) {
  // Binds a copy of the lesson to one of the functions above. The lesson is a temporary in the
  // caller, so a reference would be dead by the time a step runs.
  const auto with = [lesson](Next (*act)(const DifficultyLesson&)) {
    return [lesson, act](Call&) { return act(lesson); };
  };
  // The three rows of step 2 exclude one another: the chooser is ready, it is still opening, or
  // neither it nor the main page is on top. While the main page is on top none of them holds, so
  // the finger stays on the difficulty button until it is tapped. In step 3 the row for a chosen
  // card needs the chooser on top, and the row after it needs the chooser gone.
  return {.key = lesson.key,
          .claim = [feature](const Call&) { return StartWhenOpen(feature); },
          .steps = {{1, IsCoverTop, with(PointAtDifficultyButton)},
                    {2, HasOpened, with(PointAtDifficultyCard)},
                    {2, IsStillOpening, CloseAndGo(2)},
                    {2, HasLostItsScreen, CloseAndGo(1)},
                    {3, [lesson](const Call& call) { return IsCardChosen(call, lesson); }, CloseAndGo(4)},
                    {3, [](const Call& call) { return !IsChoosing(call); }, with(AfterChooserClosed)},
                    {4, IsCoverTop, with(EndDifficultyLesson)}}};
}

// The king's fragments.

bool HasCompoundedKing() { return UserTaskData_Utility::GetSingleTaskCount(KVkeyType::KingFragmentComTime) > 0; }

// Each stack is judged alone, because a king needs fragments of its own kind: where a king takes
// 10, one stack of 10 is enough, but two stacks of 5 for different kings are not.
bool HasFragmentsForKing() {
  for (const ItemPtr& stack : UserItemData_Utility::GetItemsByType(UserItemType::Kingfragment)) {
    // The king's id is the second part, so "a_b_c" gives "b". Stacks with fewer parts, or with an
    // id that the hero table lacks, are passed over.
    const std::vector<std::string> parts = Split(stack->uuid, '_');
    if (parts.size() < 2) continue;
    const auto king = HeroDataHandler::Instance().Find(parts[1]);
    if (king && stack->count >= KingRareDataHandler::Instance().NeedKingFragment(1, king->rare)) return true;
  }
  return false;
}

Claim ClaimFragmentLesson(const Call& call) {
  // A king compounded without the lesson ends it here. The event is reported once, since TryClaim
  // does not ask a guide whose end is recorded.
  if (HasCompoundedKing()) {
    Report("国王碎片合成_");
    return Claim::kFinish;
  }
  // The main page is tested first, so the walk through the fragments is spared at each update
  // spent on another screen.
  return call.IsTop("CoverUI") && HasFragmentsForKing() ? Claim::kStart : Claim::kNotYet;
}

/// The storage scrolls by touch again once the lesson no longer points into it.
Next FinishFragmentLesson() {
  // The lesson can end before the heroes' page was ever opened, so its view may be missing.
  if (const Ptr<UI_HeroUI> heroes = ViewOf<HeroUI>()) SetTouchScrolling(*heroes->m_ItemList, true);
  Report("国王碎片合成_");
  return Finish();
}

/// The fragments' cell in the scrolled storage, held there: a drag from the hole would carry it away from it.
Next PointAtFragments(Call&) {
  const Ptr<HeroUI> screen = ShownUI<HeroUI>();
  ui::List& storage = *screen->view->m_ItemList;
  const int index = screen->GetGuideFragmentIndex();
  storage.ScrollToView(index);
  // The scrolled list must be laid out before its cell is fetched, or the cell could be missing or
  // still lie at its old place.
  storage.EnsureLayout();
  const Ptr<UI_HeroItemBtn> item = Cast<UI_HeroItemBtn>(storage.CellOf(index));
  // No cell, or one without its red dot, means that there is nothing to compound here. The lesson
  // then ends before the list is locked or a hole is cut.
  if (!item || !item->m_HeroItem->m_RedPoint->IsVisible()) return FinishFragmentLesson();
  SetTouchScrolling(storage, false);
  MaskOn(*item);
  PointerTip("GuideTip23_003", -200);
  return Go(5);
}

}  // namespace

// Step 2 branches on the patrol page: with its controller at 0 there is a reward to claim first,
// through steps 3 and 4, and otherwise the guide goes straight to the quick patrol at 5. After the
// claim, step 5 waits until the reward screen has gone and the patrol page is in front again.
Guide Guidance_PatrolRw() {
  const auto isPatrolTop = OnTop("PatrolUI");
  const auto isRewardTop = OnTop("ShowRewardUI");
  return {.key = "PatrolRw",
          .claim = [](const Call&) { return StartWhenOpen(FunName::Patrol); },
          .steps = {{1, IsCoverTop,
                     [](Call&) {
                       GuideUI::CloseGuideUI();
                       MaskOn(*ViewOf<CoverUI>()->m_midFunCom->m_patrolBtn);
                       PointerTip("GuideTip12_001", -200);
                       return Go(2);
                     }},
                    {2, isPatrolTop, [](Call&) { return ViewOf<PatrolUI>()->m_c1->Index() == 0 ? Go(3) : Go(5); }},
                    {3, isPatrolTop, PointAtPatrolClaim},
                    {4, isRewardTop, CloseAndGo(5)},
                    {5, isPatrolTop, PointAtQuickPatrol},
                    {6, OnTop("PatrolRapidUI"), OfferFreeQuickPatrol},
                    {7, isRewardTop, [](Call&) {
                       UICommon_Utility::BanTouchWhenFly();
                       Report("领取巡逻_");
                       return Finish();
                     }}}};
}

// The elite and nightmare lessons share their steps and differ in the card, the texts, the place
// of the tip, the dimming and the reported event.
Guide Guidance_UnlockEliteLevel() {
  return DifficultyGuide({"UnlockEliteLevel", 1, "GuideTip10_001", "GuideTip10_002", 1.0f / 3, 0.5f, "解锁精英_"},
                         FunName::EliteDegree);
}

Guide Guidance_UnlockNightmareLevel() {
  return DifficultyGuide({"UnlockNightmareLevel", 2, "GuideTip11_001", "GuideTip11_002", 0.5f, 0.25f, "解锁噩夢_"},
                         FunName::NightmareDegree);
}

Guide Guidance_RankElite() {
  return {.key = "RankElite",
          .claim = [](const Call&) { return StartWhenOpen(FunName::EliteRanked); },
          .steps = {{1, IsCoverTop,
                     [](Call&) {
                       GuideUI::CloseGuideUI();
                       MaskOn(*ViewOf<CoverUI>()->m_midFunCom->m_btnRank);
                       GuideUI::ShowGuideFinger();
                       Tip("GuideTip14_001", -150);
                       GuideUI::TouchAppointContinue(0.3f);
                       GuideUI::SetBgAlpha(0);
                       return Go(2);
                     }},
                    {2, [](const Call&) { return !IsOverlayShown() || IsShown("RankingListUI"); },
                     [](Call&) {
                       // Reached in either of two ways: the player tapped the overlay away, or the
                       // ranking opened. The guide therefore cannot hold the slot when the player
                       // ignores the button.
                       Report("排行榜精英_");
                       return Finish();
                     }}}};
}

// Step 2 is not among the steps that start over, since the tab is pointed at from the main page,
// and that page is still on top when step 2 begins. The second row of step 1 ends the lesson if a
// king was compounded while it waited away from the main page. No step is numbered 4.
Guide Guidance_KingFragmentCompound() {
  return {
      .key = "KingFragmentCompound",
      .claim = ClaimFragmentLesson,
      .startsOverOnCover = {3, 5},
      .steps = {{1, IsCoverTop, PointAtTab(LobbyTab::kHero, "GuideTip23_001", 2)},
                {1, [](const Call&) { return HasCompoundedKing(); }, [](Call&) { return FinishFragmentLesson(); }},
                {2, IsHeroesTop,
                 [](Call&) {
                   // This button leads to the storage, whose page 1 is what step 3 waits for
                   // before it looks for the fragments.
                   MaskOn(*ViewOf<HeroUI>()->m_CollectSwitch->m_selectBtn2);
                   PointerTip("GuideTip23_002", -200);
                   return Go(3);
                 }},
                {3, [](const Call& call) { return IsHeroesTop(call) && ViewOf<HeroUI>()->m_page->Index() == 1; },
                 PointAtFragments},
                {5, [](const Call&) { return IsShown("DialogUI"); }, [](Call&) { return FinishFragmentLesson(); }}}};
}

}  // namespace LobbyGuides

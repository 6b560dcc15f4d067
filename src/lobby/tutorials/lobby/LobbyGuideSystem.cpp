/*
 * Each update puts away the holiday screens that got in the way, then offers the call to the
 * guides in table order, the general ones before those of the open holidays. A guide gets further
 * only by claiming the free slot or by already owning it, so its place in the table is its
 * priority when several could start. The slot is the pair of nowStep and nowGuiDance: TryClaim
 * fills both, Apply moves the step or empties the slot, and parking clears the key but keeps the
 * step. Ended guides are recorded under their key through EndGuide, which is what keeps them from
 * being claimed again.
 */
#include "lobby/tutorials/lobby/LobbyGuideSystem.h"

#include "engine/core/List.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/FlyEffects.h"
#include "lobby/HolidayScreens.h"
#include "lobby/ShowChain.h"
#include "lobby/tutorials/lobby/GuideRecipes.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/events/holiday/HolidayRegistry.h"
#include "playerdata/events/holiday/HolidaySchedule.h"
#include "playerdata/features/FeatureGates.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/events/holiday/HolidayScreen.h"
#include "ui/screens/shop/patrol/PatrolRapidUI.h"
#include "ui/screens/shop/vip/TimeLimitedBuffUI.h"

REGISTER_SYSTEM(LobbyGuideSystem);

namespace {

using namespace LobbyGuides;

// Indexed like holidayGuides, with 0 for the first generation, so the two must keep the same
// order.
constexpr std::string_view kHolidayRules[] = {"Holiday1OpenRule", "Holiday2OpenRule"};

/// The open holiday whose screens are of that generation, or empty.
std::string OpenHolidayOf(bool isTwo) {
  // The first match in the list wins if several holidays of one generation are open.
  for (const std::string& type : UserActivity_Utility::GetAllTimeActivityTypes()) {
    if (UserActivity_Utility::IsTimeActivityUIOpen(type) && HolidayScreens::IsTimeActivityTwo(type) == isTwo) {
      return type;
    }
  }
  return {};
}

}  // namespace

LobbyGuideSystem::LobbyGuideSystem() {
  systemName = "LobbyGuideSystem";
  // The order decides who starts first. A guide that ends in the middle of a pass frees the slot,
  // and one further down can claim it in the same update.
  guides = {Guidance_GetVideoTimeBuff(),
            Guidance_GetLevel1Box(),
            Guidance_GetHero(),
            Guidance_HeroUpgrades(),
            Guidance_StartGame(),
            Guidance_GetLevel2Box(),
            Guidance_GetFunGear(),
            Guidance_EquitFunGear(),
            Guidance_GetLevel3Box(),
            Guidance_GetKing(),
            Guidance_KingUpgrade(),
            Guidance_UpgradeWallHp(),
            Guidance_UpgradeWall(),
            Guidance_GetFun(),
            Guidance_RankCommone(),
            Guidance_GetFreeGift(),
            Guidance_GetSpItem(),
            Guidance_PatrolRw(),
            Guidance_UnlockEliteLevel(),
            Guidance_RankElite(),
            Guidance_UnlockNightmareLevel(),
            Guidance_KingFragmentCompound()};
  holidayGuides[0] = HolidayGuides(1);
  holidayGuides[1] = HolidayGuides(2);
  DisarmFreeActions();
}

/// What a guide made free is free for that guide only: a restart or a battle must not leave it armed.
void LobbyGuideSystem::DisarmFreeActions() {
  GetUI<TimeLimitedBuffUI>()->isGuideBuff = false;
  GetUI<PatrolRapidUI>()->guideVideo = false;
  DisarmHolidayTours();
}

void LobbyGuideSystem::Destroy() { GuideUI::CloseGuideUI(); }

void LobbyGuideSystem::Update() {
  if (!UserData_Utility::IsGuidance()) return;
  if (UIModule::Instance()->GetNowTopUIName() == "UnlockNewBtnUI" || !UICommon_Utility::IsFlyingCanTouch()) return;

  // This comes before the guides run, so it sees the slot as the last update left it: screens held
  // back for a guide that ends now return in the next update at the earliest.
  OtherUIDeal();
  LetGoOfParkedFinger();
  for (const Guide& guide : guides) RunGuide(guide);
  for (int generation = 0; generation < 2; ++generation) {
    if (!UserActivity_Utility::IsTimeActivityOpen(kHolidayRules[generation])) continue;
    for (const Guide& guide : holidayGuides[generation]) RunGuide(guide);
  }
}

void LobbyGuideSystem::RunGuide(const Guide& guide) {
  // A claim that succeeds falls through, so step 1 can act in the same call.
  if (nowStep == 0 && !TryClaim(guide)) return;
  // A parked slot has a step but no key. It fails both tests here, so no guide claims it and no
  // guide's steps run.
  if (nowGuiDance != guide.key) return;

  // Call holds just a view of this string, so it must live until the last step has been tried.
  const std::string top = ShowChain::ScreenInFront();
  Call call{top, listIndex};
  // Done before the loop, so that step 1 can point afresh in this same call.
  if (Contains(guide.startsOverOnCover, nowStep) && IsCoverTop(call)) nowStep = 1;
  for (const Step& step : guide.steps) {
    // A step that leads to a row further down can run on at once: in GetVideoTimeBuff, step 2
    // returns 3 and the row for 3 is tried next. One that leads to a row further up, such as
    // HeroUpgrades going from 4 back to 2, waits for the next update.
    if (nowStep != step.step || !step.when(call)) continue;
    Apply(step.act(call), guide.key);
    if (nowGuiDance != guide.key) return;  // It has ended.
  }
}

/// True if the guide took the slot.
bool LobbyGuideSystem::TryClaim(const Guide& guide) {
  if (UserData_Utility::IsEndGuide(guide.key)) return false;
  const std::string top = ShowChain::ScreenInFront();
  const Call call{top, listIndex};
  // Asked again at each update until the answer is something other than kNotYet. A guide without a
  // claim, such as StartGame, starts as soon as the slot is free.
  switch (guide.claim ? guide.claim(call) : Claim::kStart) {
    case Claim::kNotYet: return false;
    case Claim::kSkip: UserData_Utility::EndGuide(guide.key); return false;
    case Claim::kFinish:
      GuideUI::CloseGuideUI();
      UserData_Utility::EndGuide(guide.key);
      return false;
    case Claim::kStart: break;
  }
  nowGuiDance = guide.key;
  nowStep = 1;
  // Cleared so that this guide cannot use the place that an earlier one scrolled to.
  listIndex = -1;
  return true;
}

// The key must not be a view of nowGuiDance, which is cleared here; RunGuide passes the guide's
// own key.
void LobbyGuideSystem::Apply(Next next, std::string_view key) {
  switch (next.kind) {
    case Next::kStep: nowStep = next.step; return;
    case Next::kFinish:
      UserData_Utility::EndGuide(key);
      GuideUI::CloseGuideUI();
      return Free();
    case Next::kEnd: UserData_Utility::EndGuide(key); return Free();
    // The guide counts as ended in the save although its slot stays taken, so it does not come
    // back on the next visit.
    case Next::kPark:
      UserData_Utility::EndGuide(key);
      nowGuiDance.clear();
      nowStep = next.step;
      return;
  }
}

/// A parked guide points at the fight button. Whatever comes up over the main page instead (a dialog, the energy shop)
/// must not stay masked, or the player could reach neither it nor the fight.
void LobbyGuideSystem::LetGoOfParkedFinger() {
  const bool isParked = nowStep != 0 && nowGuiDance.empty();
  // Closes the overlay alone. The slot stays parked, so no other guide starts and the held-back
  // holiday screens keep waiting.
  if (isParked && IsOverlayShown() && ShowChain::ScreenInFront() != "CoverUI") GuideUI::CloseGuideUI();
}

void LobbyGuideSystem::Free() {
  nowStep = 0;
  nowGuiDance.clear();
}

void LobbyGuideSystem::OtherUIDeal() {
  // Hidden without being put on a wait list, unlike the holiday screens below.
  if (IsOverlayShown() && IsShown("SignInUI")) UIModule::Instance()->HideUI("SignInUI");
  for (const bool isTwo : {false, true}) {
    // With the endings below this gives TimeActivityPopUpUI and TimeActivityFunUI, or the same
    // with TimeActivityTwo. Both generations share the two wait lists, since these hold activity
    // types and not screen names.
    const std::string prefix = isTwo ? "TimeActivityTwo" : "TimeActivity";
    if (nowStep == 0) continue;
    HoldBack(waitShowTimeActivityPopUpTypes, prefix + "PopUpUI");
    // A pass opened from the hub belongs to the player.
    if (!IsShown(prefix + "MainUI")) HoldBack(waitShowTimeActivityFunTypes, prefix + "FunUI");
  }
  ShowOneHeldBack(waitShowTimeActivityPopUpTypes, "PopUpUI");
  ShowOneHeldBack(waitShowTimeActivityFunTypes, "FunUI");
}

void LobbyGuideSystem::HoldBack(std::vector<std::string>& waitList, std::string_view screen) {
  if (!IsShown(screen)) return;
  // The screen itself knows best which activity it shows. If it is no HolidayLogic, the generation
  // is read from its name and the open holiday of that generation is taken.
  const auto* holiday = dynamic_cast<const HolidayLogic*>(UIModule::Instance()->GetUI(screen).Get());
  EnqueueWaitShowActivityType(
      waitList, holiday ? holiday->GetShowTimeActivityType() : OpenHolidayOf(screen.starts_with("TimeActivityTwo")));
  UIModule::Instance()->HideUI(screen);
}

/// Each after the player has closed the one before. One whose screens have closed meanwhile is dropped.
void LobbyGuideSystem::ShowOneHeldBack(std::vector<std::string>& waitList, std::string_view kind) {
  // A parked slot has a step other than 0, so it keeps the lists waiting as well.
  if (waitList.empty() || nowStep != 0 || ShowChain::ScreenInFront() != "CoverUI") return;
  // Taken off the list before it is checked, so that a type that can no longer be shown does not
  // block those behind it.
  const std::string type = DequeueWaitShowActivityType(waitList);
  if (type.empty() || !UserActivity_Utility::IsTimeActivityUIOpen(type)) return;
  // Each type has the screens of its own generation.
  const std::string screenName = HolidayScreens::NameOf(kind, type);
  if (!UIModule::Instance()->GetUI(screenName)) return;
  if (auto* screen = ShowEventScreen<TimeActivityScreen>(screenName)) screen->Init(type);
}

void LobbyGuideSystem::EnqueueWaitShowActivityType(std::vector<std::string>& waitList, std::string_view activityType) {
  // The type is empty when OpenHolidayOf found no holiday. A type that waits already is not added
  // twice, so a screen pushed again and again comes back once.
  if (!activityType.empty() && !Contains(waitList, activityType)) waitList.emplace_back(activityType);
}

std::string LobbyGuideSystem::DequeueWaitShowActivityType(std::vector<std::string>& waitList) {
  if (waitList.empty()) return {};
  std::string first = std::move(waitList.front());
  waitList.erase(waitList.begin());
  return first;
}

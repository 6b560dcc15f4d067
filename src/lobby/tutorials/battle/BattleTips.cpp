/*
 * Defines the battle's tips as a table of save key, starting condition and script builder. A
 * script places the overlay on part of the battle screen, then waits for the overlay to close or
 * for the battle to change. Its actions use views without checking them, relying on the condition
 * or wait before them to have found the screen shown. The wall repair and manpower tips also pause
 * the battle and have to lift that pause themselves.
 */
#include "lobby/tutorials/battle/BattleTips.h"

#include "battle/ai/endless/InftUtility.h"
#include "config/MyGameConfig.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "lobby/tutorials/battle/GuidedBattle.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/endless/EndlessDay.h"
#include "playerdata/perks/UserSpeedTimeData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/hud/InGameInteractUI.h"
#include "ui/screens/battle/hud/InGameTopUI.h"
#include "views/UI_InGameInteractUI.h"
#include "views/UI_InGameRestraintInfoUI.h"
#include "views/UI_InGameTopUI.h"

namespace {

using namespace GuidedBattle;

constexpr float kTipDistance = 250;  // From what it is about.
constexpr float kReadingTime = 1.5f;
constexpr float kLongReadingTime = 2;

void CutOutAnchored(Ptr<ui::Widget> button) {
  // Offsets the mask by minus half the button's size: a button of 120 by 80 gives -60 and -40.
  GuideUI::ShowGuideUIMask(button, -button->Width() / 2, -button->Height() / 2);
}

/// A tip that the player reads and taps away.
void Remark(std::string_view text, float y) {
  GuideUI::ShowGuideInfo(text, y);
  GuideUI::HideGuideFinger();
  GuideUI::TouchAreaContinue(kReadingTime);
}

// Serves both as the start of the repair tip and, negated, as its wait. A hidden button and a
// hidden screen both count as the offer being over.
bool IsRepairOnOffer() {
  const auto screen = ShownUI<InGameRestraintInfoUI>();
  return screen && screen->view->m_repairWallBtn->IsVisible();
}

void PointAtRepair() {
  constexpr int kFreePage = 2;
  const auto screen = ShownUI<InGameRestraintInfoUI>();
  CutOutAnchored(screen->view->m_repairWallBtn);
  GuideUI::ShowGuideFinger();
  // The text is placed relative to the finger, so the mask and finger are set up first.
  GuideUI::ShowGuideInfo(Lz().GetText("InGameGuideTip5_001"), GuideUI::FingerY() + kTipDistance);
  screen->wallRepairGuide = true;
  screen->view->m_repairWallBtn->m_isNoAdCoupon->SetIndex(kFreePage);
  // Stays set through the wait for the repair, and is cleared when the second remark is dismissed.
  GameKnowledgeData::InGameManualPause = true;
}

void ShowRepairedWall() {
  const UI_InGameRestraintInfoUI& view = *GetUI<InGameRestraintInfoUI>()->view;
  GuideUI::ShowGuideUIMask(Vec2(view.Width() / 2, view.m_repairWallBtn->Y() + 20), 400, 150);
  GuideUI::ShowGuideInfo(Lz().GetText("InGameGuideTip5_002"), GuideUI::FingerY() + 200);
  GuideUI::HideGuideFinger();
  // The script has no wait after this step and ends here, so the callback has to lift the pause.
  GuideUI::TouchAreaContinue(kLongReadingTime, GuideUI::kNeverCloses,
                             [] { GameKnowledgeData::InGameManualPause = false; });
}

GuideScript LevelWallRepair() {
  return GuideScript().Do(PointAtRepair).Until([] { return !IsRepairOnOffer(); }).Do(ShowRepairedWall);
}

// IsFighting comes before the manpower test because it also establishes that the board exists.
bool IsManpowerInUse() { return Wave() >= 2 && IsFighting() && Board()->manpower >= 1; }

GuideScript ManpowerInfo() {
  return GuideScript()
      .Do([] {
        const Vec2 label = PointOfManpower();
        GuideUI::ShowGuideUIMask(label - Vec2(24, 0), 152, 60);
        Remark(Lz().GetText("InGameGuideTip41_001"), label.y - kTipDistance);
        // Cleared by the script's last step, once the overlay has closed.
        GameKnowledgeData::InGameManualPause = true;
      })
      .Until(IsOverlayClosed)
      .Do([] { GameKnowledgeData::InGameManualPause = false; });
}

// Wave() is also 0 when there is no level, so the wave alone proves little. The top bar must be
// shown as well, since these tips point at its buttons.
bool IsBeforeFirstWave() { return TopBar() && Wave() == 0; }

bool HasFasterSpeed() {
  return MyGameConfig::abtest2_b && IsBeforeFirstWave() && UserVipData_Utility::GetBattleSpeedUpgrade();
}

void PointAtFasterSpeed() {
  const char* const text = UserVipData_Utility::IsAnyVipActive() ? "InGameGuideTip6_002" : "InGameGuideTip6_001";
  GuideUI::ShowGuideUIMask(TopBar()->m_speedBtn);
  GuideUI::ShowGuideFinger();
  GuideUI::ShowGuideInfo(Lz().GetText(text), GuideUI::FingerY() + kTipDistance);
  GuideUI::TouchAppointContinue(kLongReadingTime);
  // The script ends when the speed differs from 1, so it has to start from exactly 1. The stored
  // scale and the button are brought in line with it.
  Speed() = 1;
  UserSpeedTimeData_Utility::SetSpeedScale(1);
  GetUI<InGameTopUI>()->RefreshSpeedBtn();
}

// The wait ends on a dismissed overlay or on a changed speed. In the second case the overlay may
// still be up, which is why the last step closes it.
GuideScript SpeedUpgrad() {
  return GuideScript()
      .Do(PointAtFasterSpeed)
      .Until([] { return IsOverlayClosed() || Speed() != 1; })
      .Do(GuideUI::CloseGuideUI);
}

void RemarkOnEndlessSpeed(std::string_view text) {
  GuideUI::ShowGuideUIMask(TopBar()->m_speedInftBtn);
  Remark(text, TopBar()->m_speedInftBtn->Y() + kTipDistance);
}

bool CanRushEndless() { return GameKnowledgeData::isInft && IsBeforeFirstWave() && InftUtility::IsAbleInftSpeed(); }

GuideScript InftSpeed() {
  return GuideScript()
      .Do([] {
        // F9 is comma-separated text, and only its first number is used. With "10,3" and a best
        // wave of 50, the tip names wave 40.
        const int margin = ParseInt(BeforeFirst(GameRuleDataHandler::Instance().GetRule_EndlessMode()->F9, ','));
        RemarkOnEndlessSpeed(Lz().GetTextByParam("InGameGuideTip8_001",
                                                 {ToText(UserEndlessData_Utility::GetEndlessMaxWave() - margin)}));
      })
      .Until(IsOverlayClosed);
}

// The top bar is required because the remark cuts out one of its buttons.
bool IsEndlessFight() { return GameKnowledgeData::isInft && TopBar() && IsFighting(); }

GuideScript InftCombatMove() {
  return GuideScript()
      .Do([] {
        RemarkOnEndlessSpeed(Lz().GetText("InGameGuideTip7_001"));
        // A fully clear background keeps the fight visible, as this tip does not pause it.
        GuideUI::SetBgAlpha(0);
      })
      .Until(IsOverlayClosed);
}

bool HasKing() { return ShownUI<InGameInteractUI>() && !UserKingData_Utility::GetGroupKing().empty(); }

void RemarkOnKing(std::string_view key, float y) {
  Remark(Lz().GetText(key), y + kTipDistance);
  GuideUI::SetBgAlpha(0.25f);
}

GuideScript KingNewUse() {
  // The countdown lives inside the stored condition and drops by one fixed step at each check, so
  // the script must be advanced once per fixed update. With a step of 0.05 it takes about five
  // checks. HasKing is tested again after the delay and before the second remark, because the
  // screen may have been hidden meanwhile.
  constexpr float kDelay = 0.25f;
  return GuideScript()
      .Until([left = kDelay]() mutable { return (left -= Time::kFixedStep) <= 0 && HasKing(); })
      .Do([] {
        const UI_InGameInteractUI& view = *GetUI<InGameInteractUI>()->view;
        const Vec2 king(view.Width() / 2, view.m_kingSkill->Y() - 60);
        GuideUI::ShowGuideUIMask(king, 500, 200);
        RemarkOnKing("InGameGuideTip9_001", king.y);
      })
      .Until([] { return IsOverlayClosed() && HasKing(); })
      .Do([] {
        const Ptr<ui::Widget> skill = GetUI<InGameInteractUI>()->view->m_kingSkill;
        CutOutAnchored(skill);
        RemarkOnKing("InGameGuideTip9_002", skill->Y());
      })
      .Until(IsOverlayClosed);
}

// Order is priority. Before the first wave of an endless battle both speed tips can be due;
// SpeedUpgrad then runs first and InftSpeed follows once that has ended.
constexpr BattleTip kTips[] = {
    {"LevelWallRepair", IsRepairOnOffer, LevelWallRepair}, {kManpowerTip, IsManpowerInUse, ManpowerInfo},
    {"SpeedUpgrad", HasFasterSpeed, SpeedUpgrad},          {"InftSpeed", CanRushEndless, InftSpeed},
    {"InftCombatMove", IsEndlessFight, InftCombatMove},    {"KingNewUse", HasKing, KingNewUse},
};

}  // namespace

std::span<const BattleTip> BattleTips() { return kTips; }

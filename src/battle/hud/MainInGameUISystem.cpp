/*
 * Drives the main battle HUD from the level and board components. The frame update handles the
 * wave text and experience bar, the fixed update times the counter tips, and the late update
 * places what follows the wall. Each pass looks its sources up anew and does nothing until they
 * are all there. Other code asks for a redraw through trigger flags in MainInGameUIComponent,
 * which are cleared as they are served.
 */
#include "battle/hud/MainInGameUISystem.h"

#include "battle/hud/KingPanel.h"
#include "config/MyGameConfig.h"
#include "config/tables/upgrades/RogueLevelData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "kernel/ui/common/CommonTexts.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/hud/ChooseRuneUI.h"
#include "ui/screens/battle/hud/InGameInteractUI.h"
#include "ui/screens/battle/hud/InGameMainUI.h"
#include "ui/screens/battle/hud/InGameTopUI.h"
#include "views/UI_InGameMainUI.h"
#include "views/UI_InGameRestraintInfoUI.h"

REGISTER_SYSTEM(MainInGameUISystem);

namespace {

constexpr int kWavesPerRound = 5;
constexpr float kExpBarWidth = 383;
constexpr float kExpBarLeastWidth = 32;
constexpr float kExpBarSpeed = 1000;
constexpr float kCounterBarDelay = 2;
constexpr float kWarningDelay = 0.5f;
constexpr float kWarningSeconds = 3;

/// What every pass needs.
struct HudSources {
  Ptr<MainInGameUIComponent> hud;
  Ptr<LevelComponent> level;
  Ptr<FormationComponent> board;

  explicit HudSources(EcsWorld& world)
      : hud(world.GetSingleCompoent<MainInGameUIComponent>()),
        level(world.GetSingleCompoent<LevelComponent>()),
        board(world.GetSingleCompoent<FormationComponent>()) {}

  // hud->ui is the sign that the screens are open: OnRemoveComponent clears it, and from then on
  // the passes stop here.
  bool AreReady() const { return hud && level && board && hud->ui && hud->ui->view; }
};

void ShowWave(InGameMainUI& screen, const LevelComponent& level) {
  // nowWave counts from 0, so the first of 10 waves reads "1/10".
  const int number = level.nowWave + 1;
  if (!level.isInft) return screen.view->m_ProgressText->SetText(fmt::format("{}/{}", number, level.maxWave));
  screen.view->m_WaveText1->m_ProgressText1->SetText(ToText(number));
  // Repeats every five waves: wave 7 gives page 2, and wave 5 gives page 0.
  screen.view->m_cInftPoint->SetIndex(number % kWavesPerRound);
  screen.m_inftBarDisplay(level.nowWave, level.haveWall);
}

// Records the experience at this moment as the base from which GrowExpBar measures, and sets the
// bar back to its least width.
void RestartExpBar(MainInGameUIComponent& hud, const FormationComponent& board) {
  hud.maxExp = RogueLevelDataHandler::Instance().GetMaxExp(board.exp);
  hud.oldExp = board.exp;
  hud.oldLeftExp = RogueLevelDataHandler::Instance().GetLeftExp(board.exp);
  hud.nowLevel = board.level;
  hud.ui->view->m_ExpBar->SetWidth(kExpBarLeastWidth);
  hud.ui->view->m_LvText->SetText(UICommon_Utility::LevelText(board.level));
}

void GrowExpBar(const MainInGameUIComponent& hud, const FormationComponent& board) {
  // With 20 left over at the restart and 50 gained since, this is 70; a maxExp of 140 then gives a
  // share of 0.5. If maxExp is 0 the bar counts as full.
  const float gained = static_cast<float>(hud.oldLeftExp + board.exp - hud.oldExp);
  const float share = hud.maxExp > 0 ? Clamp01(gained / static_cast<float>(hud.maxExp)) : 1;
  ui::Image& bar = *hud.ui->view->m_ExpBar;
  // Growth is limited to 1000 a second, but a smaller target is taken at once.
  bar.SetWidth(std::min(share * kExpBarWidth, bar.Width() + kExpBarSpeed * Time::Delta()));
  bar.SetVisible(bar.Width() >= kExpBarLeastWidth);
  hud.ui->view->m_ExpBarGroup->SetVisible(MyGameConfig::isRogeChoose);
}

// Entering the editing mode schedules the warning, leaving it schedules the counter bar. All waits
// restart from zero, so time left from the previous mode cannot trigger a tip early.
void ScheduleCounterTips(MainInGameUIComponent& hud) {
  InGameRestraintInfoUI& overlay = *hud.restraintInfoUI;
  overlay.showTime = 0;
  hud.triggerShowRestraintWarn = hud.isEditorMode;
  hud.triggerShowRestraint = !hud.isEditorMode;
  hud.triggerHideRestraintWarn = false;
  hud.showShowRestraintWaitTime = hud.showShowRestraintWarnWaitTime = hud.showHideRestraintWarnWaitTime = 0;
  if (hud.isEditorMode) return;

  // Only on leaving the editing mode: a warning still on screen is put away before the bar's turn.
  overlay.ResetPlay();
  overlay.view->m_info->m_ShowWarn->SetIndex(0);
  overlay.view->m_info->m_cBarOrWarn->SetIndex(0);
}

// Each call adds a step to the wait, so callers test their flag first and reach this only while
// the tip is due.
bool HasWaited(float& waited, float seconds) { return (waited += MyTime::fixedDeltaTime()) >= seconds; }

}  // namespace

void MainInGameUISystem::OnAddComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<MainInGameUIComponent> hud = component->As<MainInGameUIComponent>();
  if (!hud) return;
  hud->ui = ShowUI<InGameMainUI>();
  hud->topUI = ShowUI<InGameTopUI>();
  hud->restraintInfoUI = ShowUI<InGameRestraintInfoUI>();
  hud->interactUI = ShowUI<InGameInteractUI>();
  // The first warning is requested by hand, since ScheduleCounterTips runs only when the mode
  // changes.
  hud->triggerShowRestraintWarn = true;
}

void MainInGameUISystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<MainInGameUIComponent> hud = component->As<MainInGameUIComponent>();
  if (!hud) return;
  hud->ui = nullptr;
  HideUI<InGameMainUI>();
  HideUI<ChooseRuneUI>();
  HideUI<InGameTopUI>();
  HideUI<InGameRestraintInfoUI>();
  HideUI<InGameInteractUI>();
}

void MainInGameUISystem::Update() {
  const HudSources sources(*world);
  if (!sources.AreReady()) return;
  const auto& [hud, level, board] = sources;

  if (std::exchange(hud->triggerFreshWave, false)) ShowWave(*hud->ui, *level);
  // The base has to be renewed before the bar grows, or this frame would still measure from the
  // old one.
  if (std::exchange(hud->triggerFreshLevel, false)) RestartExpBar(*hud, *board);
  GrowExpBar(*hud, *board);
  hud->restraintInfoUI->DealTimeLimiteBuffInGame(*board, *hud);
}

void MainInGameUISystem::FixedUpdate() {
  const HudSources sources(*world);
  if (!sources.AreReady()) return;
  const auto& [hud, level, board] = sources;
  InGameRestraintInfoUI& overlay = *hud->restraintInfoUI;

  // The exchange returns the old mode, so this runs once for each change, and the HUD already
  // holds the new mode when the tips are scheduled.
  if (std::exchange(hud->isEditorMode, board->isEditorMode) != board->isEditorMode) ScheduleCounterTips(*hud);
  // If the wave has no enemy ids yet when the delay is over, the flag stays set and the bar
  // appears in the first step that has some.
  if (hud->triggerShowRestraint && HasWaited(hud->showShowRestraintWaitTime, kCounterBarDelay) &&
      !level->thisRoundEnemyIDs.empty()) {
    overlay.AddRestraintInfoData(level->thisRoundEnemyIDs, *board);
    hud->triggerShowRestraint = false;
  }
  if (hud->triggerShowRestraintWarn && HasWaited(hud->showShowRestraintWarnWaitTime, kWarningDelay)) {
    overlay.AddRestraintWarnInfo(*level, *board);
    hud->triggerShowRestraintWarn = false;
    // Hands over to the block below, which starts counting the three seconds in this same step.
    hud->triggerHideRestraintWarn = true;
  }
  if (hud->triggerHideRestraintWarn && HasWaited(hud->showHideRestraintWarnWaitTime, kWarningSeconds)) {
    hud->triggerHideRestraintWarn = false;
    const Ptr<UI_RestraintInfo> panel = overlay.view->m_info;
    // The page changes in the callback handed to the animation, and the callback holds the panel
    // by its own pointer.
    panel->m_tWarnAniHide->Play([panel] { panel->m_ShowWarn->SetIndex(0); });
  }
}

void MainInGameUISystem::LateUpdate() {
  const HudSources sources(*world);
  if (!sources.AreReady()) return;
  const auto& [hud, level, board] = sources;
  InGameRestraintInfoUI& overlay = *hud->restraintInfoUI;

  if (const Ptr<UnitComponent> wall = world->Get<UnitComponent>(board->WallID)) {
    // With a bound of 0.5 and 1000 health, the wall counts as low from 500 down. The repair button
    // also needs a standing wall and a repair left.
    const bool isLow = wall->hp <= wall->maxHp * overlay.wallHpBound;
    overlay.view->m_repairWallBtn->SetVisible(isLow && !wall->isDead && board->repairWallTime > 0);
    overlay.view->m_info->SetVisible(!wall->isDead);
  }
  // Runs even without a wall entity. FollowWall supplies the height from which the king's panel is
  // placed.
  RefreshKingPanel(*world, *board, *hud, overlay.FollowWall());
}

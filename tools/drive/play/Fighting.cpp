// The command `fight`. It reads the battle as a player reads the screen, and acts only by real touches.
#include "battle/board/cells/BoardCells.h"
#include "battle/board/pieces/BoardScene.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "kernel/ui/UIModule.h"
#include "lobby/tutorials/battle/GuidedBattle.h"
#include "toolkit/Component.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"
#include "tools/drive/play/BoardPlanner.h"
#include "tools/drive/play/Following.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace {

using namespace GuidedBattle;

bool IsShown(std::string_view screen) { return UIModule::Instance()->IsShown(screen); }

bool IsResultShown() { return IsShown("GameOverUI") || IsShown("GameInftOverUI") || IsShown("InGameOnoOverUI"); }

/// The last wave that has begun. The battle counts one only when all its enemies are out.
int LatestWave() {
  const Ptr<LevelComponent> level = GameCore::World()->GetSingleCompoent<LevelComponent>();
  return Wave() + (level && IsFighting() && !level->roundIsOver);
}

/// False if it is not there, or covered.
bool TryTap(Driver& driver, std::string_view path) {
  const Ptr<ui::Widget> widget = FindWidget(path);
  const std::optional<Vec2> point = widget && widget->IsOnScreen() ? TapPointOf(*widget) : std::nullopt;
  if (point) driver.Tap(*point);
  return point.has_value();
}

/// Answers whatever has opened over the battle.
bool AnswerPopUp(Driver& driver) {
  constexpr std::string_view kAnswers[] = {"ShowGetNewHeroUI", "ShowCombieFinalUI", "InGameGearHelpUI.m_nextBtn",
                                           "InGameGearHelpUI.m_okBtn", "ChooseRuneUI.m_List[0]"};
  const auto isUp = [](std::string_view path) { return IsShown(BeforeFirst(path, '.')); };
  return std::ranges::any_of(kAnswers, [&](std::string_view path) { return TryTap(driver, path); }) ||
         std::ranges::any_of(kAnswers, isUp);
}

/// What holds a wave open: whether it still spawns or the next one is still being bought for, and each enemy unit
/// left, with what keeps it standing.
std::string WhatIsLeft() {
  const Ptr<LevelComponent> level = GameCore::World()->GetSingleCompoent<LevelComponent>();
  std::string left = fmt::format("spawning {}, buying {}", level && level->nowStep != 0, IsEditing());
  for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent, TeamComponent>()) {
    if (unit->Get<TeamComponent>()->teamId != TeamComponent::kEnemy) continue;
    const UnitComponent& stats = *unit->Get<UnitComponent>();
    const Ptr<TransformComponent> place = unit->Get<TransformComponent>();
    const Vec3 at = place ? place->pos : Vec3{};
    left += fmt::format(
        "; enemy {} {} hp {:.0f}/{:.0f} at ({:.1f}, {:.1f}, {:.1f}) dead {} dying {} invincible {} ghost {} "
        "banned {} moving {} acting {}",
        unit->id, stats.heroId, stats.hp, stats.maxHp, at.x, at.y, at.z, stats.isDead, stats.isWillDead,
        stats.invincible, stats.ghost, stats.banAction, stats.isMoving, stats.isActing);
  }
  return left;
}

class BoardPlayer {
 public:
  explicit BoardPlayer(Driver& driver) : driver(driver) {}

  void Act() {
    if (!Board()) return;
    if (IsEditing()) return Prepare();
    actionsThisPhase = 0;
    const Ptr<UnitComponent> king = GameCore::World()->Get<UnitComponent>(Board()->KingPrefabId);
    if (king && king->skillCd <= 0) TryTap(driver, "InGameInteractUI.m_kingSkill");
  }

 private:
  void Prepare() {
    constexpr int kLooksBeforeActing = 6;  // The camera settles, and a tutorial may step in.
    constexpr int kMostActions = 40;
    constexpr int kCoinsWorthARoll = 15;
    if (!BoardUi() || !BoardUi()->init || BoardUi()->banCtrl || ++actionsThisPhase <= kLooksBeforeActing) return;

    if (actionsThisPhase < kMostActions) {
      if (const std::optional<BoardMove> move = BestMove(*Board())) return Drag(*move);
      if (const std::optional<int> piece = PieceToSell(*Board())) return Sell(*piece);
      const bool canRoll = Board()->coin >= Board()->reRollNeedCoin + kCoinsWorthARoll;
      if (canRoll && TryTap(driver, "FormationUI.m_ReRollBtn")) return;
    }
    TryTap(driver, "FormationUI.m_FightBtn");
  }

  void Drag(BoardMove move) {
    driver.Drag(PixelOf(PointOfEntity(ViewOfPiece(move.pieceUuid))),
                PixelOf(PointOfEntity(BoardUi()->gridsId.at(move.cell))));
  }

  /// Onto the sell button, which shows while a piece is held.
  void Sell(int pieceUuid) {
    driver.Drag(PixelOf(PointOfEntity(ViewOfPiece(pieceUuid))), PixelOf(PointOfEntity(BoardUi()->sellBtnID)));
  }

  /// The entity that shows a piece: its first cell on the board, or its place among the offers.
  static int ViewOfPiece(int pieceUuid) {
    const FormationUIComponent& view = *BoardUi();
    const CellList cells = FormatioUtility::GetGridByRoleUUID(*Board(), pieceUuid);
    return cells.empty() ? BoardScene::FindPieceView(view.haveRoleIds, pieceUuid)
                         : view.gridsId.at(IndexOf(Board()->gridList, cells.front()));
  }

  Driver& driver;
  int actionsThisPhase = 0;
};

/// Takes the first hero, and its super form whenever energy pays for it.
void PlayDuel(Driver& driver) {
  if (TryTap(driver, "InGameOnoMainUI.m_chooseHero.m_list[0]"))
    TryTap(driver, "InGameOnoMainUI.m_chooseHero.m_FightBtn");
  TryTap(driver, "InGameOnoMainUI.m_heroState.m_changeBtn");
}

/// The wave that stood longest in one battle.
struct WaveLength {
  int wave = -1;
  double seconds = 0;
};

void Fight(Driver& driver, std::optional<int> untilWave) {
  constexpr double kGlance = 0.25;
  constexpr double kLongestWave = 600;
  constexpr double kLongestStartUp = 30;
  const auto isBattleOn = [] { return IsShown("InGameMainUI") || IsShown("InGameOnoMainUI"); };
  if (!driver.WaitUntil(isBattleOn, kLongestStartUp)) throw DriveError("no battle is running");

  BoardPlayer player(driver);
  int wave = -1;
  double waveStart = 0;
  WaveLength longest;
  while (!IsResultShown() && !(untilWave && IsFighting() && wave >= *untilWave)) {
    if (!FollowOneStep(driver) && !AnswerPopUp(driver)) IsShown("InGameOnoMainUI") ? PlayDuel(driver) : player.Act();
    driver.Wait(kGlance);

    const int nowWave = LatestWave();
    if (std::exchange(wave, nowWave) != nowWave) waveStart = Time::RealTime();
    const double waveSeconds = Time::RealTime() - waveStart;
    if (waveSeconds > longest.seconds) longest = {.wave = wave, .seconds = waveSeconds};
    if (waveSeconds > kLongestWave) {
      throw DriveError(fmt::format("the battle does not get past wave {} in {:.0f} s, with {} on top ({})", wave,
                                   waveSeconds, UIModule::Instance()->GetNowTopUIName(), WhatIsLeft()));
    }
  }
  // Between waves the board is edited and no wave runs; what is timed is from one wave's start to the next one's.
  driver.Print(fmt::format("longest wave: {:.0f} s (wave {})", longest.seconds, longest.wave));
}

const DriveCommand kFight("fight [WAVE]", "plays the running battle to its result, or until that wave is on",
                          [](Driver& driver, const Words& words) {
                            Fight(driver, words.Has(0) ? std::optional(words.Integer(0)) : std::nullopt);
                          });

}  // namespace

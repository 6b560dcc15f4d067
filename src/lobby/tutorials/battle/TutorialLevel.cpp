/*
 * Walks the player through a scripted battle by locking the board and opening it for one drag at a
 * time. Constructing a level only fills its script; the battle is touched once Advance is called,
 * one fixed step at a time. Advance first keeps the board locked for a short wait, then drives the
 * script, whose steps poll the battle and show or close the overlay. The board's ban flags, the
 * battle speed and the overlay are shared with the rest of the game, so an early end goes through
 * BreakOff, which hands them back.
 */
#include "lobby/tutorials/battle/TutorialLevel.h"

#include "battle/board/cells/BoardCells.h"
#include "battle/board/editor/Merging.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/board/pieces/PieceViews.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "lobby/tutorials/battle/BattleTips.h"
#include "lobby/tutorials/battle/GuidedBattle.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/features/FeatureGates.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/battle/board/FormationUI.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/hud/InGameTopUI.h"
#include "views/UI_FormationUI.h"
#include "views/UI_InGameRestraintInfoUI.h"
#include "views/UI_InGameTopUI.h"

namespace {

using namespace GuidedBattle;

struct LevelKeys {
  std::string_view stage, finished;
};

// The position gives the level number: DueIn and FinishedKey both read entry level - 1, so stage
// "10003" is level 3. A new row also needs its own branch in the constructor, or its script stays
// empty.
constexpr LevelKeys kLevels[] = {
    {"10001", "InGameGuide"}, {"10002", "InGameGuide2"}, {"10003", "InGameGuide3"}, {"10004", "InGameGuide4"}};
constexpr float kPauseBeforeLesson = 1;

std::string_view FinishedKey(int guideLevel) { return kLevels[guideLevel - 1].finished; }

/// Leaves the button's visibility alone, which the HUD decides.
void OfferButton(Ptr<ui::Widget> button, bool offered) {
  button->SetAlpha(offered ? 1 : 0);
  button->SetTouchable(offered);
}

void OfferPause(bool offered) {
  if (TopBar()) OfferButton(TopBar()->m_StopBtn, offered);
}

void OfferSpeed(bool offered) {
  if (TopBar()) OfferButton(TopBar()->m_speedBtn, offered);
}

void OfferAllButtons(bool offered) {
  OfferPause(offered);
  OfferSpeed(offered);
  if (const auto screen = ShownUI<InGameRestraintInfoUI>()) OfferButton(screen->view->m_TimeLimitedBuff, offered);
}

/// A re-roll or a wave that slips in before a lesson would take away the piece that it teaches.
void AllowBoardButtons(bool allowed) {
  const Ptr<FormationUI> screen = ShownUI<FormationUI>();
  if (!screen) return;
  screen->view->m_ReAdRollBtn->SetTouchable(allowed);
  screen->view->m_ReRollBtn->SetTouchable(allowed);
  screen->view->m_FightBtn->SetTouchable(allowed);
}

// The waits call this on every step rather than once, so a screen or board that turns up during
// the wait is locked too.
void LockBoard() {
  AllowBoardButtons(false);
  if (const Ptr<FormationUIComponent> view = BoardUi()) view->banCtrl = view->banGridContrl = true;
  if (Board()) Board()->banShowInfo = true;
}

// Undoes LockBoard and HoldToLesson together. Without the two ids going back to -1, the board
// would still be held to the last lesson's piece and cell.
void ReleaseBoard() {
  AllowBoardButtons(true);
  if (Board()) Board()->banShowInfo = false;
  if (const Ptr<FormationUIComponent> view = BoardUi()) {
    view->banCtrl = view->banGridContrl = false;
    view->onlyCanDragRoleUUID = view->onlyCanAddGrid = -1;
  }
}

/// The board takes that piece on that cell only.
void HoldToLesson(FormationUIComponent& view, int pieceUuid, int cell) {
  // banGridContrl keeps the value that LockBoard gave it; of the functions here, ReleaseBoard
  // alone clears it.
  view.banCtrl = false;
  view.onlyCanDragRoleUUID = pieceUuid;
  view.onlyCanAddGrid = cell;
}

bool IsBoardReady() { return IsEditing() && ShownUI<FormationUI>() && BoardUi() && BoardUi()->init; }

void ShowLessonTip(std::string_view key) {
  constexpr float kHeightShare = 0.3f;
  GuideUI::ShowGuideInfo(Lz().GetText(key), GetUI<FormationUI>()->view->Height() * kHeightShare);
}

// Jumps the camera to its target. BeginLesson does this before it works out the ends of the
// finger's path, so that both are taken with the camera at rest.
void SettleCamera() {
  const Ptr<EcsEntity> camera = GameCore::World()->GetSingleCompoentEntity<CameraComponent>();
  camera->Get<TransformComponent>()->MoveTo(camera->Get<CameraComponent>()->targetPos);
}

// The cut-out spans from cell 12 across to cell 13 and along to the manpower point, then is
// widened by fixed margins. With cell 12 at (200, 600), cell 13 at x 300 and manpower at y 800,
// the span is (100, 200), the centre (250, 675) and the size 215 by 310.
void ExplainManpowerGears() {
  const Vec2 firstCell = PointOfEntity(BoardUi()->gridsId.at(12));
  const Vec2 span = Vec2(PointOfEntity(BoardUi()->gridsId.at(13)).x, PointOfManpower().y) - firstCell;
  GuideUI::ShowGuideUIMask(firstCell + span / 2.0f - Vec2(0, 25), span.x + 115, span.y + 110);
  ShowLessonTip("InGameGuideTip4_002");
  GuideUI::TouchAreaContinue(1.5f);
}

void PointAtSpeed() {
  // At another speed there is nothing to teach: the script's next wait, for a speed other than 1,
  // is already met.
  if (Speed() != 1 || !TopBar()) return;
  GuideUI::ShowGuideUIMask(TopBar()->m_speedBtn);
  GuideUI::ShowGuideFinger();
  GuideUI::ShowGuideInfo(Lz().GetText("InGameGuideTip4_003"), GuideUI::FingerY() + 250);
  TopBar()->m_speedBtn->m_videoIcon->SetVisible(false);
  GetUI<InGameTopUI>()->isGuideSpeed = true;
}

}  // namespace

std::optional<int> TutorialLevel::DueIn(std::string_view stageId) {
  for (int level = 1; level <= static_cast<int>(std::size(kLevels)); ++level) {
    if (kLevels[level - 1].stage == stageId && !UserData_Utility::IsEndGuide(FinishedKey(level))) return level;
  }
  return std::nullopt;
}

// Level 4 does not hold the speed, since it ends by having the player change it. The queued steps
// capture `this`, so the object must outlive its script and stay at its address.
TutorialLevel::TutorialLevel(int guideLevel) : guideLevel(guideLevel), holdsSpeed(guideLevel < 4) {
  if (guideLevel == 1) Level1Guide();
  if (guideLevel == 2) Level2Guide();
  if (guideLevel == 3) Level3Guide();
  if (guideLevel == 4) Level4Guide();
}

// The merging lessons return to cells 9 and 15, which the first two lessons filled, so the order
// and the cells of the lessons depend on each other.
void TutorialLevel::Level1Guide() {
  Teach({.tip = "InGameGuideTip_001", .cell = 15, .piece = 1, .event = "拖动兵种_1"});
  Report("拖动兵种_2");
  Teach({.tip = "InGameGuideTip_002", .cell = 9, .piece = 2, .event = "速度齿轮_3"});
  Report("速度齿轮_4");
  PointAtFight("InGameGuideTip_003");
  Report("战斗_5");

  OfferAfterWave({"90001", "90002", "90001"});
  Teach({.tip = "InGameGuideTip_004", .cell = 9, .piece = 3, .event = "同等级齿轮_7", .merges = true});
  Report("战斗_8");
  PointAtFight("InGameGuideTip_003");

  OfferAfterWave({"10002", "90001", "90001"});
  Teach({.tip = "InGameGuideTip_005", .cell = 15, .piece = 3, .event = "同等级兵种_11", .merges = true});
  Teach({.tip = "InGameGuideTip_006", .cell = 8, .piece = 3, .event = "动力源_13"});
  script.Do(ReleaseBoard);
}

void TutorialLevel::Level2Guide() {
  Teach({.tip = "InGameGuideTip2_001", .cell = 15, .piece = 1, .event = "新兵种_1"});
  script.Do(ReleaseBoard).Do([this] {
    // Advance calls HoldSpeed on every step while holdsSpeed is set, and that hides the pause and
    // speed buttons. Unless it is cleared first, offering them would last one step.
    ReleaseSpeed();
    OfferAllButtons(true);
  });
  // The level stays unfinished until the board of the second wave, so its key is not saved before
  // the help has been shown.
  script.Until([] { return Wave() >= 1 && IsEditing(); }).Do([] { UIModule::Instance()->ShowUI("InGameGearHelpUI"); });
}

void TutorialLevel::Level3Guide() {
  Teach({.tip = "InGameGuideTip3_001", .cell = 15, .piece = 1, .event = "放置弓箭手_1"});
  Teach({.tip = "InGameGuideTip3_002", .cell = 9, .piece = 2, .event = "放置功能齿轮_3"});
  Teach({.tip = "InGameGuideTip3_003", .cell = 8, .piece = 3, .event = "放置速度齿轮_7"});
  Report("战斗_8");
  PointAtFight("InGameGuideTip3_004");
  script.Do(ReleaseBoard).Do([this] {
    ReleaseSpeed();
    OfferPause(true);
  });
}

void TutorialLevel::Level4Guide() {
  script.Do([] { UI_MainGUtility::guideBanOneNewGearUI = true; });
  Teach({.tip = "InGameGuideTip4_001", .cell = 7, .piece = 3, .event = "放置轻骑兵_1"});
  Teach({.tip = "InGameGuideTip4_001", .cell = 13, .piece = 4, .event = "放置速度齿轮_6"});
  script.Do(ExplainManpowerGears).Until(IsOverlayClosed);
  Report("战斗_10");
  PointAtFight("InGameGuideTip3_004");
  script.Do(ReleaseBoard).Do([] { OfferPause(true); });

  // PointAtFight has already waited for the fight to start, so editing here means the next wave's
  // board, not the one just left.
  script.Until(IsEditing).Do([] { OfferAllButtons(true); });
  script.Do(PointAtSpeed).Until([] { return Speed() != 1; }).Do(GuideUI::CloseGuideUI);
  script.Do([] { UserData_Utility::EndGuide(kManpowerTip); });
}

// Queues one lesson: wait for the board, begin, poll until the piece is in place, close the
// overlay. The lesson is captured by value because the caller's temporary is gone when the steps
// run.
void TutorialLevel::Teach(const Lesson& lesson) {
  script.Until(IsBoardReady).Do([this, lesson] { BeginLesson(lesson); });
  script.Until([lesson, wasHeld = false, saidWhy = false]() mutable {
    const bool held = BoardUi()->nowTouchID != -1;
    held ? GuideUI::HideDragFinger() : GuideUI::ShowDragFinger();
    const bool dropped = wasHeld && !held, retried = held && !wasHeld;
    wasHeld = held;
    // Tested before the tips, so that a drop on the right cell ends the lesson without the refusal
    // showing.
    if (IsLearnt(lesson)) return true;
    // A drop anywhere but the marked cell is refused: the player learns why, and the lesson again as they retry.
    if (dropped) ShowLessonTip("InGameGuideTip_Cell");
    // A wrong drop sets saidWhy, and the next grab clears it and brings the lesson's tip back. The
    // very first grab finds it false and changes nothing.
    if (retried && std::exchange(saidWhy, false)) ShowLessonTip(lesson.tip);
    saidWhy = saidWhy || dropped;
    return false;
  });
  script.Do(GuideUI::CloseGuideUI);
}

void TutorialLevel::Report(std::string_view event) {
  // Only the view is captured, so the text must outlive the script. The callers pass string
  // literals.
  script.Do([this, event] { Send(event); });
}

void TutorialLevel::PointAtFight(std::string_view tip) {
  script.Do([tip] {
    const auto fight = GetUI<FormationUI>()->view->m_FightBtn;
    // LockBoard switched this button off with the re-roll buttons; it alone comes back here, so
    // fighting is the one way on.
    fight->SetTouchable(true);
    GuideUI::ShowGuideUIMask(fight);
    ShowLessonTip(tip);
    GuideUI::ShowGuideFinger();
    GuideUI::PlayMaskAreaAnimation();
  });
  script.Until(IsFighting).Do(GuideUI::CloseGuideUI);
}

void TutorialLevel::OfferAfterWave(std::vector<std::string> gears) {
  // Queued straight after the wait for the fight, so the choice is in place before the next board
  // is edited.
  script.Do([gears = std::move(gears)] { GameKnowledgeData::useGearChoose = gears; });
  script.Until([waited = 0.0f]() mutable {
    // Time counts only while the board is being edited. With steps of 0.02 seconds, the lesson
    // follows after about 50 of them.
    if (!IsEditing()) return false;
    LockBoard();
    return (waited += MyTime::fixedDeltaTime()) >= kPauseBeforeLesson;
  });
}

bool TutorialLevel::IsLearnt(const Lesson& lesson) { return LearntPiece(lesson) != nullptr; }

// A plain lesson accepts whatever piece stands on the cell. A merging one starts with the cell
// occupied, so it asks for two stars as well.
PiecePtr TutorialLevel::LearntPiece(const Lesson& lesson) {
  PiecePtr placed = FormatioUtility::PieceOn(*Board(), *Board()->gridList.at(lesson.cell));
  return placed && (!lesson.merges || placed->star >= 2) ? placed : nullptr;
}

/// Null if the lesson cannot be done: a resumed battle starts its level again, on whatever the board has become.
Ptr<FormatioRoleData> TutorialLevel::PieceFor(const Lesson& lesson) {
  const FormationComponent& board = *Board();
  if (!HasIndex(board.roleList, lesson.piece)) return nullptr;

  FormatioRoleData& piece = *board.roleList[lesson.piece];
  const PiecePtr placed = FormatioUtility::PieceOn(board, *board.gridList.at(lesson.cell));
  // A merge needs a partner on the cell that this piece can join; a plain placement needs the cell
  // empty.
  const bool fits = lesson.merges ? placed && Merging::CanMerge(piece, *placed) : !placed;
  // The price counts too: a piece that costs 3 with 2 coins left could not be placed, and the
  // script would wait for it forever.
  const bool onOffer = !FormatioUtility::IsOnBoard(board, piece.uuid) && piece.needCoin <= board.coin;
  return fits && onOffer ? &piece : nullptr;
}

void TutorialLevel::BeginLesson(const Lesson& lesson) {
  constexpr float kShowDelay = 0.1f;
  // A resumed battle can bring it done: the board is left as the lesson leaves it, for the Fight button to answer.
  if (const PiecePtr placed = LearntPiece(lesson)) return HoldToLesson(*BoardUi(), placed->uuid, lesson.cell);
  const Ptr<FormatioRoleData> piece = PieceFor(lesson);
  // Only noted here; the next call of Advance sees it and breaks the level off.
  lostItsPiece = !piece;
  if (lostItsPiece) return;

  GuideUI::CloseGuideUI();
  GuideUI::ShowGuideUIMask("guide1Area");
  ShowLessonTip(lesson.tip);
  GuideUI::DelayShow(kShowDelay);
  SettleCamera();

  FormationUIComponent& view = *BoardUi();
  const Ptr<EcsEntity> boardEntity = GameCore::World()->GetEntityByID(view.target);
  GuideUI::ShowDragFinger(PointOfEntity(BoardScene::FindPieceView(view.haveRoleIds, piece->uuid)),
                          PointOfEntity(view.gridsId.at(lesson.cell)));
  GuideUI::SetFollowFingerEcsEntityTarget(FormatioUtility::CreatRoleMover(boardEntity, Vec3{}, *piece));
  HoldToLesson(view, piece->uuid, lesson.cell);
  Send(lesson.event);
}

void TutorialLevel::Send(std::string_view event) const { TrackSdkUtility::guide(event, "lv" + ToText(guideLevel)); }

bool TutorialLevel::HasBegun() const { return time > kPauseBeforeLesson; }

bool TutorialLevel::Advance(bool mayBegin) {
  // The battle's set-up finishes the key of a level whose pieces the player has not brought.
  if (lostItsPiece || IsOver() || UserData_Utility::IsEndGuide(FinishedKey(guideLevel))) {
    BreakOff();
  } else {
    if (holdsSpeed) HoldSpeed();
    // HasBegun is asked again afterwards because this call may complete the wait, and the script
    // then starts in the same step.
    if (!HasBegun() && mayBegin) WaitToBegin();
    if (!HasBegun()) return false;
    // A battle resumed past the level's start goes on without it. Unfinished, it comes back when the stage is replayed.
    if (isOutrun) {
      BreakOff();
      return true;
    }
    if (!script.Advance()) return false;
  }
  // Broken-off levels get here as well as completed ones, so neither is due again.
  UserData_Utility::EndGuide(FinishedKey(guideLevel));
  return true;
}

void TutorialLevel::WaitToBegin() {
  LockBoard();
  if (guideLevel == 4) OfferAllButtons(false);
  // Runs until the wait is over and not after, so isOutrun is decided once, on the step that
  // crosses the limit.
  time += MyTime::fixedDeltaTime();
  // Every level begins on the board of the first wave. A battle resumed later on has left that behind.
  if (HasBegun()) isOutrun = Wave() > 0 || !IsEditing();
}

void TutorialLevel::HoldSpeed() {
  if (!TopBar()) return;
  OfferPause(false);
  OfferSpeed(false);
  // Saved on the first call only. A later one would read back the 1 set below and lose the
  // player's speed.
  if (!oldspeedScale) oldspeedScale = Speed();
  Speed() = 1;
}

void TutorialLevel::ReleaseSpeed() {
  // The exchange lets the speed be restored once: a later BreakOff leaves alone what the player
  // has chosen since. Nothing is restored if HoldSpeed never got to save a speed.
  if (std::exchange(holdsSpeed, false) && oldspeedScale) Speed() = *oldspeedScale;
}

void TutorialLevel::BreakOff() {
  if (HasBegun()) GuideUI::CloseGuideUI();
  // This is static and outlives the level, so a choice left here would carry over into later
  // waves.
  GameKnowledgeData::useGearChoose.clear();
  ReleaseBoard();
  ReleaseSpeed();
  OfferAllButtons(true);
}

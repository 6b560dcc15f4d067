/*
 * Runs a finger demonstration as a loop of three phases: a timer ends the first and the last, and
 * reaching the final point ends the middle one. Start creates the widgets, so until then Update
 * returns at once. Each Update settles the phase and the finger's position first, then places what
 * the finger carries there.
 */
#include "lobby/tutorials/overlay/DragHint.h"

#include "battle/board/cells/BoardGeometry.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/core/EcsEntity.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/ui/UIModule.h"
#include "views/UI_DragFingger.h"
#include "views/UI_GuideItem1.h"

void DragHint::Start(ui::Component& layer, std::vector<Vec2> path, float speed) {
  if (!goalMark) goalMark = UI_GuideItem1::CreateInstance();
  layer.AddChild(goalMark);
  goalMark->name = "cellMark";
  goalMark->SetTouchable(false);
  // Must read the last point before the move below empties the path.
  goalMark->SetPosition(path.back());
  if (!dragFingger) dragFingger = UI_DragFingger::CreateInstance();
  layer.AddChild(dragFingger);
  dragFingger->SetTouchable(false);
  fingerPath = std::move(path);
  fingerSpeed = speed;
  Press();
}

void DragHint::Enter(Phase phase) {
  fingerStep = phase;
  fingerTime = 0;
}

void DragHint::Press() {
  Enter(Phase::Pressing);
  fingerPathIndex = 0;
  dragFingger->SetPosition(fingerPath.at(0));
  dragFingger->m_down->Play();
}

void DragHint::Move() {
  const Vec2 goal = fingerPath.at(fingerPathIndex);
  const Vec2 reached = MoveTowards(dragFingger->Position(), goal, fingerSpeed * Time::Delta());
  dragFingger->SetPosition(reached);
  // Index 0 is where the finger already stands, so a two-point path takes the index from 0 to 1 in
  // the first moving frame, and later to 2, which equals the count and ends the phase.
  if (reached == goal && ++fingerPathIndex == Count(fingerPath)) Enter(Phase::Holding);
}

void DragHint::Update() {
  constexpr float kPressSeconds = 0.5f;
  constexpr float kHoldSeconds = 0.25f;
  if (!dragFingger) return;

  fingerTime += Time::Delta();
  if (fingerStep == Phase::Pressing && fingerTime > kPressSeconds) Enter(Phase::Moving);
  if (fingerStep == Phase::Moving) Move();
  // Entering a phase zeroes the timer, so a hold that began in this very frame cannot end in it.
  if (fingerStep == Phase::Holding && fingerTime > kHoldSeconds) Press();

  dragFingger->SetVisible(!hideFinger);
  CarryFollowers(!hideFinger && fingerStep != Phase::Pressing);
}

void DragHint::CarryFollowers(bool shown) const {
  const Vec2 finger = dragFingger->Position();
  if (followFingerTarget.IsAlive()) {
    followFingerTarget->SetVisible(shown);
    followFingerTarget->SetPosition(finger);
  }
  if (followFingerEntity.IsAlive()) {
    followFingerEntity->Get<Render3DComponent>()->render = shown;
    followFingerEntity->Get<TransformComponent>()->pos =
        FormatioUtility::ScreenToWorldPosition(UIModule::Instance()->UiScreenPosToScreenPosition(finger));
  }
}

void DragHint::DiscardFollowers() {
  if (followFingerTarget.IsAlive()) followFingerTarget->Dispose();
  if (followFingerEntity.IsAlive()) followFingerEntity->Destory();
}

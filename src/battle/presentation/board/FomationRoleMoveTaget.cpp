/*
 * Runs a loop of three steps: the hand rests at its start, slides to the target, then stays hidden
 * there before it jumps back. One timer serves both rests, and dragFingger holds the position that
 * each update writes to the hand. The loop runs only while both entities are alive.
 */
#include "battle/presentation/board/FomationRoleMoveTaget.h"

#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/core/EcsEntity.h"
#include "engine/core/Time.h"
#include "engine/scene/visuals/Visual.h"

REGISTER_BEHAVIOUR(FomationRoleMoveTaget);

namespace {

constexpr float kHandRestSeconds = 0.5f;
constexpr float kHandSpeed = 50;

}  // namespace

void FomationRoleMoveTaget::setFollowAni(Ptr<EcsEntity> hand, Ptr<EcsEntity> target) {
  followFingerEntity = hand;
  followFingerTarget = target;
  fingerStartPos = dragFingger = hand->Get<TransformComponent>()->pos;
}

void FomationRoleMoveTaget::OnUpdate() {
  if (!followFingerEntity.IsAlive() || !followFingerTarget.IsAlive()) return;
  // Calling this also advances the timer, so the step must be tested first; otherwise the slide
  // would use up the rest.
  const auto hasRested = [this] { return (fingerTime += Time::Delta()) > kHandRestSeconds; };
  if (fingerStep == Step::Wait && hasRested()) fingerStep = Step::Move;
  if (fingerStep == Step::Move) MoveHand();
  if (fingerStep == Step::Pause && hasRested()) {
    fingerStep = Step::Wait;
    fingerTime = 0;
    dragFingger = fingerStartPos;
  }
  followFingerEntity->Get<TransformComponent>()->MoveTo(dragFingger);
}

void FomationRoleMoveTaget::MoveHand() {
  const Vec3 goal = followFingerTarget->Get<TransformComponent>()->pos;
  dragFingger = MoveTowards(dragFingger, goal, kHandSpeed * Time::Delta());
  // The hand vanishes on the frame it arrives and stays hidden through the pause and the next
  // wait, until a step that falls short of the goal shows it again.
  ShowHand(dragFingger != goal);
  if (dragFingger != goal) return;
  fingerStep = Step::Pause;
  fingerTime = 0;
}

void FomationRoleMoveTaget::ShowHand(bool show) {
  followFingerEntity->Get<Render3DComponent>()->sp->GetInTree<Visual>()->SetEnabled(show);
}

/*
 * Adding a render component creates a scene node at the entity's transform, and removing it hands
 * the node back. FixedUpdate keeps the last two transforms of entities that use lerp, and Update
 * blends them by the time since the newest step, so such nodes trail the simulation by up to one
 * step but move smoothly at any frame rate. Entities without lerp are placed straight from their
 * transform.
 */
#include "battle/presentation/systems/Render3DSystem.h"

#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/game/GameCore.h"
#include "ecs/game/GameElementCreator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "kernel/Debuger.h"

REGISTER_SYSTEM(Render3DSystem);

namespace {

void SetNodePosition(const Render3DComponent& render, Vec3 position) {
  // Only the node is raised in proportion to its depth; the entity's own position stays as the
  // simulation left it.
  if (render.addYByPosZ) position.y += position.z * Render3DComponent::mapscaleyByz;
  render.sp->localPosition = position;
}

void PlaceExactly(const Render3DComponent& render, const TransformComponent& transform) {
  SetNodePosition(render, transform.pos);
  if (!render.banAngle) render.sp->SetLocalAngles(transform.eulerAngles);
  if (!render.banScale) render.sp->localScale = transform.scale * render.baseScale;
}

void PlaceBetweenSteps(const Render3DComponent& render, float factor) {
  // Slot 0 holds the newest step and slot 1 the one before it, so a factor of 0 shows the older
  // place and 1 the newest.
  SetNodePosition(render, Lerp(render.posSave[1], render.posSave[0], factor));
  if (!render.banAngle) render.sp->SetLocalRotation(Slerp(render.rotationSave[1], render.rotationSave[0], factor));
  if (!render.banScale)
    render.sp->localScale = Lerp(render.scaleSave[1], render.scaleSave[0], factor) * render.baseScale;
}

}  // namespace

void Render3DSystem::Init() { group.Init<TransformComponent, Render3DComponent>(world); }

void Render3DSystem::Destroy() { Debuger::Log("销毁" + systemName); }

void Render3DSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<Render3DComponent> render = component->As<Render3DComponent>();
  const Ptr<TransformComponent> transform = entity->Get<TransformComponent>();
  // The transform has to be on the entity before the render component is added, or no node is
  // made.
  if (!render || !transform) return;
  render->sp = GameCore::Elements()->Creat3DRender(render->prefabName, transform->pos);
  if (!render->sp) return;

  PlaceExactly(*render, *transform);
  // Both slots start alike, so a new node stands still until a step moves it, instead of sliding
  // in from a default place.
  render->posSave.fill(transform->pos);
  render->scaleSave.fill(transform->scale);
  render->rotationSave.fill(Rotation::FromAngles(transform->eulerAngles));
}

void Render3DSystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  if (const Ptr<Render3DComponent> render = component->As<Render3DComponent>())
    GameCore::Elements()->Remove3DRender(render->sp);
}

void Render3DSystem::FixedUpdate() {
  // The former newest time moves down as the new one comes in: after steps at 1.00 and 1.02, older
  // is 1.00 and newest 1.02. The transforms below shift in the same way.
  olderStepTime = std::exchange(newestStepTime, Time::ScaledTime());
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    Render3DComponent& render = *entity->Get<Render3DComponent>();
    if (!render.lerp) continue;
    const TransformComponent& transform = *entity->Get<TransformComponent>();
    render.posSave = {transform.pos, render.posSave[0]};
    render.scaleSave = {transform.scale, render.scaleSave[0]};
    render.rotationSave = {Rotation::FromAngles(transform.eulerAngles), render.rotationSave[0]};
  }
}

float Render3DSystem::CalFactor() const {
  // The times are equal before the first step and while scaled time stands still. This avoids
  // dividing by zero and shows the newest place.
  if (newestStepTime == olderStepTime) return 1;
  // With steps at 1.00 and 1.02, a frame at 1.025 gives 0.25, a quarter of the way from the older
  // place to the newest. A late step holds at 1.
  return Clamp01(static_cast<float>((Time::ScaledTime() - newestStepTime) / (newestStepTime - olderStepTime)));
}

void Render3DSystem::Update() {
  const float factor = CalFactor();
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    const Render3DComponent& render = *entity->Get<Render3DComponent>();
    if (!render.sp) continue;
    // With updateTransform off, other code may move the node; its visibility still follows the
    // component.
    if (render.updateTransform) {
      render.lerp ? PlaceBetweenSteps(render, factor) : PlaceExactly(render, *entity->Get<TransformComponent>());
    }
    if (render.sp->IsActive() != render.render) render.sp->SetActive(render.render);
  }
}

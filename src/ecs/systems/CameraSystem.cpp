/*
 * Eases the camera entity towards its target position, angle and distance after the frame's
 * updates. OnAddComponent binds the rig's nodes when a CameraComponent arrives, and treats an
 * added CameraSmallShakeComponent purely as a signal to shake the battle camera.
 */
#include "ecs/systems/CameraSystem.h"

#include "battle/presentation/effects/ShakeEffect.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/CameraSmallShakeComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/visuals/Camera.h"
#include "toolkit/Root.h"

REGISTER_SYSTEM(CameraSystem);

namespace {

constexpr float kCameraTurnRate = 5;
constexpr float kLimitScaleWidth = 1280;

void BindCameraRig(CameraComponent& camera, Ptr<Node> node) {
  // Both "Root" and the "Camera" under it must be found, since the results are used at once.
  camera.cameraTransformRoot = node->Find("Root");
  const Ptr<Node> lens = camera.cameraTransformRoot->Find("Camera");
  camera.camera = lens->Get<Camera>();
  camera.shake = lens->GetOrAdd<ShakeEffect>();
  // A root width of 1280 gives 1, and 1920 gives 1.5.
  camera.limitScale = ui::Root::Instance().Width() / kLimitScaleWidth;
}

}  // namespace

void CameraSystem::Init() { group.Init<CameraComponent>(world); }

void CameraSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  if (const Ptr<CameraComponent> camera = component->As<CameraComponent>()) {
    const Ptr<Render3DComponent> render = entity->Get<Render3DComponent>();
    if (render && render->sp) BindCameraRig(*camera, render->sp);
  } else if (component->Is<CameraSmallShakeComponent>()) {
    // Without a battle camera the request is simply dropped.
    if (const Ptr<CameraComponent> battleCamera = world->GetSingleCompoent<CameraComponent>())
      battleCamera->SmallShake();
  }
}

void CameraSystem::LateUpdate() {
  const float delta = Time::Delta();
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    const Ptr<CameraComponent> camera = entity->Get<CameraComponent>();
    const Ptr<Render3DComponent> followed = world->Get<Render3DComponent>(camera->followTargetId);
    // When the followed entity is gone, targetPos keeps its last value and the camera settles
    // there.
    if (followed && followed->sp) camera->targetPos = followed->sp->localPosition;

    const Ptr<TransformComponent> transform = entity->Get<TransformComponent>();
    // Covers a share of the remaining way: speed 5 with a delta of 0.02 moves a tenth of it, so
    // the camera slows as it gets near.
    transform->MoveTo(Lerp(transform->pos, camera->targetPos + camera->targetOffset, camera->posLerpSpeed * delta));
    transform->eulerAngles = Lerp(transform->eulerAngles, camera->targetAngle, kCameraTurnRate * delta);
    // Null until a rig has been bound; position and angle ease even so.
    if (const Ptr<Node> arm = camera->cameraTransformRoot) {
      arm->localPosition.z = Lerp(arm->localPosition.z, camera->dis, camera->disLerpSpeed * delta);
    }
  }
}

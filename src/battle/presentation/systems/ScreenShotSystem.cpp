/*
 * The component's camera, found on the entity's own node, draws into a texture and stays off
 * between shots. Raising trigerShot makes the next LateUpdate copy the main camera's position and
 * rotation and switch the shot camera on. The LateUpdate after that switches it off again and
 * moves step to kCaptured.
 */
#include "battle/presentation/systems/ScreenShotSystem.h"

#include "ecs/components/Render3DComponent.h"
#include "ecs/components/ScreenShotComponent.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/visuals/Camera.h"

REGISTER_SYSTEM(ScreenShotSystem);

namespace {

constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;
enum ShotStep { kCapturing = 1, kCaptured = 2 };

}  // namespace

void ScreenShotSystem::Init() { group.Init<ScreenShotComponent>(world); }

void ScreenShotSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<ScreenShotComponent> shot = component->As<ScreenShotComponent>();
  const Ptr<Render3DComponent> render = entity->Get<Render3DComponent>();
  if (!shot || !render || !render->sp) return;
  shot->camera = render->sp->Get<Camera>();
  if (!shot->camera) return;
  shot->camera->SetEnabled(false);
  shot->camera->target = Texture::Target(kShotWidth, kShotHeight);
}

void ScreenShotSystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<ScreenShotComponent> shot = component->As<ScreenShotComponent>();
  if (shot && shot->camera) shot->camera->target = nullptr;
}

void ScreenShotSystem::LateUpdate() {
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    ScreenShotComponent& shot = *entity->Get<ScreenShotComponent>();
    if (!shot.camera) continue;
    // A shot begun in the last pass has had its frame by now. This has to come before the trigger
    // is read, or a new shot would be switched off in the same pass, before it is drawn.
    if (shot.step == kCapturing) {
      shot.camera->SetEnabled(false);
      shot.step = kCaptured;
    }
    if (!std::exchange(shot.trigerShot, false)) continue;
    const Ptr<Node> mainView = Camera::Main()->GetNode();
    shot.camera->GetNode()->SetWorldPosition(mainView->WorldPosition());
    shot.camera->GetNode()->SetWorldRotation(mainView->WorldRotation());
    shot.camera->SetEnabled(true);
    shot.step = kCapturing;
  }
}

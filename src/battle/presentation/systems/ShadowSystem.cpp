/*
 * Adding the component spawns the shadow from its prefab and keeps the new entity's id; removing
 * it destroys that entity. Each fixed step looks the id up again, so a shadow that is already gone
 * is simply passed over.
 */
#include "battle/presentation/systems/ShadowSystem.h"

#include "ecs/components/Render3DComponent.h"
#include "ecs/components/ShadowComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"

REGISTER_SYSTEM(ShadowSystem);

void ShadowSystem::Init() { group.Init<ShadowComponent>(world); }

void ShadowSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<ShadowComponent> shadow = component->As<ShadowComponent>();
  if (!shadow) return;
  const Ptr<TransformComponent> owner = entity->Get<TransformComponent>();
  const Ptr<EcsEntity> blob = EcsPrefabUtility::CreatPrefabEntity(shadow->shadowPrefab, owner->pos, owner->eulerAngles);
  if (blob) shadow->shadow = blob->id;
}

void ShadowSystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  if (const Ptr<ShadowComponent> shadow = component->As<ShadowComponent>()) world->TryDestoryEntityByID(shadow->shadow);
}

void ShadowSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    const ShadowComponent& shadow = *entity->Get<ShadowComponent>();
    const Ptr<EcsEntity> blob = world->GetEntityByID(shadow.shadow);
    if (!blob) continue;
    // Visibility is copied before the type is tested, so a shadow of another type still hides with
    // its owner.
    blob->Get<Render3DComponent>()->render = entity->Get<Render3DComponent>()->render && !shadow.ban;
    if (shadow.type != 0) continue;

    const TransformComponent& owner = *entity->Get<TransformComponent>();
    TransformComponent& place = *blob->Get<TransformComponent>();
    // The offset lies flat, its y added to z, and height stays 0 when the owner rises: an owner at
    // (3, 2, 5) with offset (0.5, -1) puts it at (3.5, 0, 4).
    place.MoveTo({owner.pos.x + shadow.offset.x, 0, owner.pos.z + shadow.offset.y});
    place.Resize(Vec3(shadow.shadowScale));
    place.eulerAngles.y = owner.eulerAngles.y;
  }
}

// What nearly every buff's .cpp file needs.
#pragma once

#include "battle/combat/BuffFactory.h"
#include "battle/combat/BuffUtility.h"
#include "battle/combat/damage/BulletUtility.h"
#include "battle/combat/search/UnitUtility.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"

// Short ways to the components that every unit and bullet has.
inline const Vec3& PosOf(Ptr<EcsEntity> entity) { return entity->Get<TransformComponent>()->pos; }
inline const Vec3& MovePosOf(Ptr<EcsEntity> entity, Vec3 to) {
  const Ptr<TransformComponent> transform = entity->Get<TransformComponent>();
  transform->MoveTo(to);
  return transform->pos;
}
inline const Vec3& ScaleOf(Ptr<EcsEntity> entity) { return entity->Get<TransformComponent>()->scale; }
inline const Vec3& ResizeOf(Ptr<EcsEntity> entity, Vec3 to) {
  const Ptr<TransformComponent> transform = entity->Get<TransformComponent>();
  transform->Resize(to);
  return transform->scale;
}
inline int TeamOf(Ptr<EcsEntity> entity) { return entity->Get<TeamComponent>()->teamId; }
inline int GroupOf(Ptr<EcsEntity> entity) { return entity->Get<TeamComponent>()->group; }
/// Null for a null entity, and for a body whose death has been carried out.
inline Ptr<UnitComponent> UnitOf(Ptr<EcsEntity> entity) { return entity ? entity->Get<UnitComponent>() : nullptr; }

/*
 * When a DisappearExplodeComponent leaves an entity, this spawns a bullet at the entity's position
 * from the component's data, scales it, and attaches any buffs the component lists.
 */
#include "ecs/systems/DisappearExplodeSystem.h"

#include "battle/combat/BuffBase.h"
#include "ecs/components/DisappearExplodeComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/factory/GameEnetityFactory.h"

REGISTER_SYSTEM(DisappearExplodeSystem);

void DisappearExplodeSystem::OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<DisappearExplodeComponent> charge = component->As<DisappearExplodeComponent>();
  if (!charge) return;

  const Ptr<EcsEntity> blast = GameEnetityFactory::CreatBullet(charge->PrefabName, charge->creatid, charge->teamId,
                                                               charge->dmg, entity->Get<TransformComponent>()->pos);
  if (!blast) return;
  blast->Get<TransformComponent>()->Resize(Vec3(charge->scale));

  if (charge->buffinfo.empty()) return;
  const auto buffs = GameEnetityFactory::AddBulletHitAddBuff(blast, charge->buffinfo);
  // Chances pair with buffs by index. With three buffs and two chances, the third buff keeps the
  // chance it was created with.
  for (std::size_t i = 0; i < buffs.size() && i < charge->buffInfoChances.size(); ++i) {
    buffs[i]->bulletTriggerChance = charge->buffInfoChances[i];
  }
}

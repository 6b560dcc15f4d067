/*
 * Does the work that buffs share: firing bullets, showing one effect, handing stat entries to the
 * owner and copying parameters. Firing has two points where the shooter's buffs step in, one
 * before the bullet exists and one after it is filled in.
 */
#include "battle/combat/BuffKit.h"

// Counts from 1; a number outside 1 to 7 makes at() throw.
float& BuffParams::Number(int number) {
  const std::array numbers{&f1, &f2, &f3, &f4, &f5, &f6, &f7};
  return *numbers.at(number - 1);
}

Ptr<EcsEntity> BuffBase::CreatBullet(std::string_view prefab, Ptr<EcsEntity> target, int teamId, int teamGroup,
                                     float dmg, Vec3 pos, bool followScale) {
  const Ptr<EcsWorld> world = GameCore::World();
  bulletPrefabName = prefab;
  // The name lies in a field so that each buff can replace it through the firing buff; the bullet
  // is made from whatever name is left.
  BuffUtility::ForEachBuff(target, [&](BuffBase& buff) { buff.ResetBulletName(world, target, this); });

  const Ptr<EcsEntity> entity = GameEnetityFactory::CreatBullet(bulletPrefabName, target->id, teamId, dmg, pos);
  if (!entity) return nullptr;
  const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
  bullet->group = teamGroup;
  if (const Ptr<UnitComponent> shooter = UnitOf(target)) {
    bullet->crit = shooter->crit;
    bullet->critDmgScale = shooter->critDmg;
    bullet->restraint = shooter->restraint;
    bullet->restraintDmgScale = shooter->restraintDmgScale;
  }
  if (followScale) entity->Get<TransformComponent>()->Resize(target->Get<TransformComponent>()->scale);

  // Comes last, so that the buffs see the final team, critical values and scale and can override
  // them.
  BuffUtility::ForEachBuff(target, [&](BuffBase& buff) { buff.FormSwitchingBullet(world, target, entity, this); });
  return entity;
}

Ptr<EcsEntity> BuffBase::CreatBullet(std::string_view prefab, Ptr<EcsEntity> target, float dmg, Vec3 pos,
                                     bool followScale) {
  return CreatBullet(prefab, target, TeamOf(target), GroupOf(target), dmg, pos, followScale);
}

void BuffBase::ShowEffect(std::string_view prefab, Ptr<EcsEntity> target, bool followScale) {
  effectId = GameEnetityFactory::CreatFollowEffect(prefab, target, followScale);
}

// Resetting the id to -1 keeps a second call from ending the same effect again.
void BuffBase::DestroyEffect() { GameCore::World()->TryDestoryEntityByID(std::exchange(effectId, -1)); }

void BuffBase::SetEntries(Ptr<EcsEntity> target, std::vector<std::string> entries) {
  exEntry = std::move(entries);
  if (const Ptr<UnitComponent> unit = UnitOf(target)) unit->triggerCal = true;
}

void BuffBase::CopyNumbers(Ptr<const BuffBase> other, int last) {
  if (!other) return;
  const std::array numbers{other->f1, other->f2, other->f3, other->f4, other->f5, other->f6, other->f7};
  for (int number = 1; number <= last; ++number) Number(number) = numbers.at(number - 1);
}

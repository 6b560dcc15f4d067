/*
 * Puts buffs on entities, finds them, and passes combat events on to them. Adding happens at once,
 * whereas clearing merely sets the remaining time to 0 and leaves the disposal to BuffSystem. The
 * shared cooldowns are kept here as groups by buff name, which units join and leave, and which
 * BuffSystem counts down.
 */
#include "battle/combat/BuffUtility.h"

#include "battle/combat/BuffFactory.h"
#include "battle/combat/BuffUnifyData.h"
#include "ecs/components/BuffObjectComponent.h"
#include "ecs/components/BuffUnifyComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"

namespace {

// The pointer returned does not own the buff, which belongs to the carrier's list.
template <class Matches>
Ptr<BuffBase> FirstBuffWhere(Ptr<EcsEntity> target, Matches matches) {
  const Ptr<BuffComponent> buffs = target ? target->Get<BuffComponent>() : nullptr;
  if (!buffs) return nullptr;
  const auto found = std::ranges::find_if(buffs->buffList, matches);
  return found == buffs->buffList.end() ? nullptr : found->get();
}

// Searches from the back, so among several of one name the newest absorbs the newcomer, while
// GetBuff finds the oldest.
Ptr<BuffBase> LastBuffNamed(const BuffComponent& buffs, std::string_view name) {
  const auto found = std::ranges::find(buffs.buffList.rbegin(), buffs.buffList.rend(), name, &BuffBase::buffName);
  return found == buffs.buffList.rend() ? nullptr : found->get();
}

}  // namespace

namespace BuffUtility {

void AddBuffToTarget(Ptr<EcsEntity> target, std::string_view buffname, bool isOnLyBuff, float keepTime,
                     const BuffParams& params, int creatId) {
  std::shared_ptr<BuffBase> buff = BuffFactory::CreateBuff(buffname);
  if (!buff) return;
  const Ptr<BuffComponent> buffs = target->GetOrAdd<BuffComponent>();
  // Copies just the parameter part, f1 to f10. It has to precede BuffInit, which reads the
  // parameters.
  static_cast<BuffParams&>(*buff) = params;
  buff->buffName = buffname;
  buff->creatorId = creatId;
  buff->buffKeepTime = keepTime;
  // The number is used up even when a present buff absorbs this one, so numbers in a list may have
  // gaps.
  buff->buffuuid = buffUUid++;

  if (const Ptr<BuffBase> present = isOnLyBuff ? LastBuffNamed(*buffs, buffname) : nullptr) {
    // The newcomer never joins the list. It serves as a carrier of values for the present buff,
    // which decides what to take over, its time included.
    present->BuffInit(GameCore::World(), target, buff);
    return;
  }
  // Runs before the buff is in the list: a search during BuffInit does not find it, and buffs
  // added by BuffInit stand ahead of it.
  buff->BuffInit(GameCore::World(), target, nullptr);
  buffs->buffList.push_back(std::move(buff));
}

Ptr<BuffBase> GetBuff(Ptr<EcsEntity> target, std::string_view buffName) {
  return FirstBuffWhere(target, [buffName](const auto& buff) { return buff->buffName == buffName; });
}

Ptr<BuffBase> GetBuff(Ptr<EcsEntity> target, int uuid) {
  return FirstBuffWhere(target, [uuid](const auto& buff) { return buff->buffuuid == uuid; });
}

std::vector<Ptr<BuffBase>> GetBuffList(Ptr<EcsEntity> target, std::string_view buffName) {
  std::vector<Ptr<BuffBase>> named;
  ForEachBuff(target, [&](BuffBase& buff) {
    if (buff.buffName == buffName) named.push_back(&buff);
  });
  return named;
}

void ClearBuffByName(Ptr<EcsEntity> target, std::string_view buffName) {
  // On a carrier whose buffs are banned, the end waits until the ban is lifted, because BuffSystem
  // skips it.
  for (const Ptr<BuffBase> buff : GetBuffList(target, buffName)) buff->buffKeepTime = 0;
}

void ClearAllBuff(Ptr<EcsEntity> target) {
  ForEachBuff(target, [](BuffBase& buff) { buff.buffKeepTime = 0; });
}

void TriggerOnCreatNewBullet(Ptr<EcsEntity> target, Ptr<BuffBase> creatBuff, Ptr<EcsEntity> bullet) {
  ForEachBuff(target, [&](BuffBase& buff) { buff.OnCreatNewBullet(GameCore::World(), target, creatBuff, bullet); });
}

void TriggerChooseHitTargets(Ptr<EcsEntity> target, std::vector<int>& ids) {
  ForEachBuff(target, [&](BuffBase& buff) { buff.ChooseHitTargets(GameCore::World(), target, ids); });
}

void TriggerBuffActionInit(Ptr<EcsEntity> target) {
  ForEachBuff(target, [&](BuffBase& buff) { buff.ActionInit(GameCore::World(), target); });
}

void TriggerBuffActivelyUse(Ptr<EcsEntity> target) {
  ForEachBuff(target, [&](BuffBase& buff) { buff.ActivelyUse(GameCore::World(), target); });
}

void TriggerSkill(Ptr<EcsEntity> target) {
  if (const Ptr<BuffComponent> buffs = target->Get<BuffComponent>()) buffs->triggerSkill = true;
}

void HealTarget(Ptr<EcsEntity> target, float heal) {
  const Ptr<UnitComponent> unit = target->Get<UnitComponent>();
  // At 90 of 100, a heal of 25.7 gives 100, and the display gets 25. Health already above the
  // maximum is left alone, not cut down to it.
  if (unit && unit->hp < unit->maxHp) unit->hp = std::min(unit->hp + heal, unit->maxHp);
  if (const Ptr<HudComponent> hud = target->Get<HudComponent>()) hud->addHp.push_back(std::floor(heal));
}

std::vector<Ptr<EcsEntity>> GetBuffObjectList(int targetID, std::string_view uuid) {
  std::vector<Ptr<EcsEntity>> owned;
  for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<BuffObjectComponent>()) {
    const Ptr<BuffObjectComponent> object = entity->Get<BuffObjectComponent>();
    if (object->belongTargetID == targetID && object->uuid == uuid) owned.push_back(entity);
  }
  return owned;
}

void InitBuffUnifCdData(int targetID, std::string_view buffName, float unifyCD) {
  auto& groups = GameCore::World()->GetSingleCompoent<BuffUnifyComponent>()->buffUnifyCdList;
  const auto group = std::ranges::find(groups, buffName, &BuffUnifyData::buffId);
  if (group != groups.end()) {
    // A unit that joins twice is listed once. The unifyCD passed by a later member is ignored, and
    // the running countdown goes on.
    AddUnique((*group)->buffEntityID, targetID);
    return;
  }
  // The countdown starts at a full period, so the first release comes after unifyCD seconds.
  groups.push_back(std::make_shared<BuffUnifyData>(BuffUnifyData{std::string(buffName), unifyCD, unifyCD, {targetID}}));
}

void DisposeBuffUnifCdData(int targetID, std::string_view buffName) {
  const Ptr<BuffUnifyComponent> shared = GameCore::World()->GetSingleCompoent<BuffUnifyComponent>();
  if (!shared) return;
  const auto group = std::ranges::find(shared->buffUnifyCdList, buffName, &BuffUnifyData::buffId);
  if (group == shared->buffUnifyCdList.end()) return;
  RemoveFirst((*group)->buffEntityID, targetID);
  // An empty group goes away, so the next unit to join sets a new period.
  if ((*group)->buffEntityID.empty()) shared->buffUnifyCdList.erase(group);
}

}  // namespace BuffUtility

// Adding, finding and triggering the buffs of an entity. One without a buff list simply has no buffs.
#pragma once

#include <memory>

#include "battle/combat/BuffBase.h"
#include "ecs/components/BuffComponent.h"
#include "ecs/core/EcsEntity.h"

namespace BuffUtility {

/// The number that the next buff gets. It restarts with every battle.
inline int buffUUid = 0;

/// A unique buff that is there already absorbs the new one. A name that no class has adds nothing.
void AddBuffToTarget(Ptr<EcsEntity> target, std::string_view buffname, bool isOnLyBuff, float keepTime,
                     const BuffParams& params = {}, int creatId = -1);

/// The first one that matches, or null.
Ptr<BuffBase> GetBuff(Ptr<EcsEntity> target, std::string_view buffName);
Ptr<BuffBase> GetBuff(Ptr<EcsEntity> target, int uuid);
std::vector<Ptr<BuffBase>> GetBuffList(Ptr<EcsEntity> target, std::string_view buffName);

// These end the buffs in the next step, permanent ones too.
void ClearBuffByName(Ptr<EcsEntity> target, std::string_view buffName);
void ClearAllBuff(Ptr<EcsEntity> target);

/// Visits the buffs from first to last, including those that the visits add. `target` may be null.
template <class Visit>
void ForEachBuff(Ptr<EcsEntity> target, Visit visit) {
  const Ptr<BuffComponent> buffs = target ? target->Get<BuffComponent>() : nullptr;
  for (std::size_t i = 0; buffs && i < buffs->buffList.size(); ++i) visit(*buffs->buffList[i]);
}

// These call the hook of that name on every buff of the target.
void TriggerOnCreatNewBullet(Ptr<EcsEntity> target, Ptr<BuffBase> creatBuff, Ptr<EcsEntity> bullet);
void TriggerChooseHitTargets(Ptr<EcsEntity> target, std::vector<int>& ids);
void TriggerBuffActionInit(Ptr<EcsEntity> target);
void TriggerBuffActivelyUse(Ptr<EcsEntity> target);

/// Asks the unit's AI to use its skill.
void TriggerSkill(Ptr<EcsEntity> target);
/// Heals up to the maximum. The whole amount is shown even so.
void HealTarget(Ptr<EcsEntity> target, float heal);
/// The entities whose BuffObjectComponent has that owner and tag.
std::vector<Ptr<EcsEntity>> GetBuffObjectList(int targetID, std::string_view uuid);

/// Joins the shared cooldown of that buff. The first member sets its period.
void InitBuffUnifCdData(int targetID, std::string_view buffName, float unifyCD);
void DisposeBuffUnifCdData(int targetID, std::string_view buffName);

}  // namespace BuffUtility

// The small moves that attacks and skills share: aiming, sending a bullet off, and dressing it.
#pragma once

#include <string>
#include <string_view>

#include "battle/combat/BuffKit.h"

namespace Shooting {

/// The fourth star changes a hero's looks, and some of his skills.
bool HasFourStars(Ptr<EcsEntity> owner);
/// Where a unit's bullets leave from.
Vec3 BodyPoint(Ptr<EcsEntity> owner);
/// The entity that the owner's AI is after, or null.
Ptr<EcsEntity> TargetOf(Ptr<EcsEntity> owner);
/// Nearest first.
UnitList EnemiesWithin(Ptr<EcsEntity> owner, float range);
/// The ids of the first `count` units; a fraction counts as one more.
std::vector<int> FirstIds(const UnitList& units, float count);
/// So many percent of the owner's attack.
float AttackShare(Ptr<EcsEntity> owner, float percent);

/// Turns the owner's look towards `other`, which may be null.
void Face(Ptr<EcsEntity> owner, Ptr<EcsEntity> other);
/// Asks for a clip, which loops.
void ShowClip(Ptr<EcsEntity> owner, std::string_view clip);
void ShowIdle(Ptr<EcsEntity> owner);
/// Marks the owner as busy, in this clip; and frees him again, idle.
void BeginActing(Ptr<EcsEntity> owner, std::string_view clip);
void EndActing(Ptr<EcsEntity> owner);
/// Plays the attack clip from its start, for a blow that is no attack of its own.
void ReplayAttack(Ptr<EcsEntity> owner);

/// Makes a bullet home on an entity, hitting whatever is in its way.
void SendTo(Ptr<EcsEntity> bullet, int targetId);
/// Makes a bullet home on an entity and hit nothing else.
void LockOn(Ptr<EcsEntity> bullet, int targetId);
/// Points a bullet that flies straight.
void SetYaw(Ptr<EcsEntity> bullet, float degrees);
/// Does nothing for an empty buff string.
void AddHitBuffs(Ptr<EcsEntity> bullet, std::string_view buffs);
/// Leaves a bullet so many percent of its damage, unless `weakened` lists it already.
void WeakenOnce(Ptr<EcsEntity> bullet, float percent, std::vector<int>& weakened);
/// The buff string of one unique status: {4, 20} after "Poison" gives "Poison,1,4,20".
std::string Status(std::string_view name, std::initializer_list<float> keepTimeAndNumbers);
/// The buff string of a shove that lasts a tenth of a second.
std::string PushStatus(float speed);

/// An explosion that does no damage, but hands a status to those it catches.
struct Cloud {
  std::string_view prefab;
  float scale;
  std::string status;
  float chance;
};
/// Has the bullet burst into a cloud when it goes. False when it explodes already.
bool BurstInto(Ptr<EcsEntity> bullet, Ptr<EcsEntity> owner, const Cloud& cloud);

/// Counts a clock down, and says whether it has run out.
inline bool RunsOut(float& clock, float delta) { return (clock -= delta) <= 0; }

}  // namespace Shooting

/*
 * Carries out the standard attack: picks a clip, times it, and at its strike moment fires a bullet
 * at each chosen target. ActionInit fixes the clip, damage scale and clocks for one attack, and
 * ActionUpdate steps them, chaining further clips when a combo has been learned. Each bullet is
 * announced to the owner's other buffs, and the target list after the whole shot. Upgrades arrive
 * through BuffUpGrade and change the fields that the next attack reads.
 */
#include "battle/buffs/attacks/Buff_ShotAction.h"

#include "battle/buffs/Shooting.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/WallComponent.h"
#include "kernel/Debuger.h"

REGISTER_BUFF(Buff_ShotAction);

namespace {

/// A wall spans the field, so only the distance along z counts for it.
bool IsInShotRange(Ptr<EcsEntity> owner, Ptr<EcsEntity> target) {
  const Ptr<FRigidComponent> body = owner->Get<FRigidComponent>();
  const Vec3 way = PosOf(owner) + (body ? body->offset : Vec3{}) - PosOf(target);
  return (target->Has<WallComponent>() ? std::abs(way.z) : Length(way)) <= UnitOf(owner)->shotRange;
}

}  // namespace

Ptr<Buff_ShotAction> Buff_ShotAction::Of(Ptr<EcsEntity> owner) {
  return As<Buff_ShotAction>(BuffUtility::GetBuff(owner, BuffName));
}

std::vector<Ptr<Buff_ShotAction>> Buff_ShotAction::AllOf(Ptr<EcsEntity> owner) {
  std::vector<Ptr<Buff_ShotAction>> all;
  for (const Ptr<BuffBase> buff : BuffUtility::GetBuffList(owner, BuffName)) all.push_back(Cast<Buff_ShotAction>(buff));
  return all;
}

void Buff_ShotAction::ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) {
  const Clip clip = TakeNextClip();
  const float interval = preScale * Interval(owner);
  stretch = timeScale == kAutomaticTimeScale ? StretchToFit(clip, interval) : timeScale;
  Begin(owner, clip, stretch);

  // Without a combo ljClip has no length, so this is zero although ljCount - 1 is negative.
  const float comboTime = stretch * ljClip.length * static_cast<float>(ljCount - 1);
  leftljCount = ljCount;
  cd = interval + comboTime;
  // The action may end before the cooldown. With an interval of 1, a clip of 0.666 and a combo of
  // three with later clips of 0.333, cd is 1.666 and the action lasts 1.332 seconds.
  actionLeft = std::min(interval, clip.length) + comboTime;
}

AttackAction::Clip Buff_ShotAction::TakeNextClip() {
  Clip clip = UsualClip();
  dmgScale = 1;
  // Taking the name out empties it, which limits the clip to one attack. It is used up even if a
  // later choice overrides it.
  if (!useTemporaryClip.empty()) clip = {std::exchange(useTemporaryClip, {}), temporaryf4, temporaryf2};
  if (RollGoodDamage()) {
    clip = goodDmgUseClip;
    dmgScale = goodDmgScale;
  }
  // Changes the clip alone: a good-damage roll that succeeded keeps its dmgScale.
  if (!replaceUseClip.empty()) clip = {std::exchange(replaceUseClip, {}), replaceClipT1, replaceClipT2};
  return clip;
}

bool Buff_ShotAction::RollGoodDamage() {
  // With willGoodDmgTime at 3, two attacks pass and the third rolls. The count restarts whether or
  // not the roll succeeds.
  if (!useGoodDmg || ++nowDmgTime < willGoodDmgTime) return false;
  nowDmgTime = 0;
  Debuger::Log("使用技能:" + ToText(willGoodDmgTime));
  return GameCore::Random() < chanceGoodDmg;
}

bool Buff_ShotAction::ActionUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) {
  RotateToTarget(owner);
  // Comes before the strike test because it may start the next combo clip and set a new strike
  // clock.
  if (ClipEnds(delta)) ContinueCombo(owner);
  if (Shooting::RunsOut(actionLeft, delta)) return true;
  if (StrikeIsDue(owner, delta)) Shoot(world, owner);
  return false;
}

void Buff_ShotAction::ContinueCombo(Ptr<EcsEntity> owner) {
  // A combo of three reaches 2, then 1, playing a further clip each time, and goes idle at 0.
  // Without a combo the count drops below zero and goes idle at once.
  if (--leftljCount <= 0) return Shooting::ShowIdle(owner);
  Shooting::ShowClip(owner, ljClip.name);
  clipLeft = stretch * ljClip.length;
  strikeLeft = stretch * ljClip.strikeMoment;
}

void Buff_ShotAction::Shoot(Ptr<EcsWorld> world, Ptr<EcsEntity> owner) {
  std::vector<int> targets = ChooseTargets(owner);
  for (const int id : targets) {
    // Skips targets that are gone, and the -1 that ChooseTargets returns for no target.
    if (world->GetEntityByID(id)) FireAt(owner, id, ljuseHitEffect);
  }
  // Sent after firing, so a listener that edits the list cannot redirect this shot.
  // Buff_ShotActionUseAllBulllet compares its size with TargetCount to find spare bullets.
  BuffUtility::TriggerChooseHitTargets(owner, targets);
}

float Buff_ShotAction::TargetCount(Ptr<EcsEntity> owner) const { return f6 + UnitOf(owner)->addAttkTargets; }

std::vector<int> Buff_ShotAction::ChooseTargets(Ptr<EcsEntity> owner) const {
  const Ptr<UnitComponent> unit = UnitOf(owner);
  if (f6 > 0 || unit->addAttkTargets > 0) {
    return Shooting::FirstIds(Shooting::EnemiesWithin(owner, unit->shotRange), TargetCount(owner));
  }
  const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
  // Units of other occupations get the AI's target without a range check; a ranged one holds fire
  // when it is too far.
  if (unit->occupation != "Ranged") return {target ? target->id : -1};
  if (target && IsInShotRange(owner, target)) return {target->id};
  return {};
}

void Buff_ShotAction::FireAt(Ptr<EcsEntity> owner, int targetId, std::string_view hitEffect) {
  const bool locked = f5 == 0, homing = f5 == -1;
  // Any other f5 fires nothing. Both modes are sent towards the target, but a locked bullet also
  // has its one permitted target set.
  if (!locked && !homing) return;
  const Ptr<EcsEntity> entity =
      CreatBullet(BulletTemplate(), owner, Damage(owner) * dmgScale, Shooting::BodyPoint(owner), true);
  if (!entity) return;

  const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
  bullet->ismelee = UnitOf(owner)->isMelee;
  if (locked) bullet->onlyHitTargetID = targetId;
  // Zero keeps the template's own trajectory.
  if (const float trajectory = f7; trajectory != 0) bullet->trajectoryType = ToInt(trajectory);
  Shooting::SendTo(entity, targetId);
  Shooting::AddHitBuffs(entity, HitBuffs());
  if (!hitEffect.empty()) bullet->hitUnitEffect = hitEffect;
  // Comes last so that listeners see the finished bullet.
  BuffUtility::TriggerOnCreatNewBullet(owner, this, entity);
}

void Buff_ShotAction::BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> upgrade) {
  const bool fourStars = Shooting::HasFourStars(owner);
  if (upgrade->buffName == "TripleHit") {
    LearnCombo(*upgrade, fourStars);
  } else if (upgrade->buffName == "UseGoodDmg") {
    LearnGoodDamage(*upgrade, fourStars);
  } else if (upgrade->buffName == "UseGoodDmg2") {
    // Changes just the chance and the clip's name. The clip's times and the switch itself come
    // from UseGoodDmg, which has to be learned first.
    chanceGoodDmg = upgrade->f1 * 0.01f;
    goodDmgUseClip.name = fourStars ? "Attack4_2" : "Attack4";
  }
}

void Buff_ShotAction::LearnCombo(const BuffBase& upgrade, bool fourStars) {
  // A percentage: 150 makes the interval one and a half times as long.
  preScale = upgrade.f1 * 0.01f;
  ljCount = ToInt(upgrade.f2);
  // Replaces the usual clip for good, so each combo opens with it and continues with ljClip.
  SetUsualClip({.name = "Attack3", .length = 0.666f, .strikeMoment = 0.43f});
  ljClip = {.name = "Attack4", .length = 0.333f, .strikeMoment = 0.15f};
  ljuseHitEffect =
      fourStars ? PrefabName::Base_MyUnits_10006_SpHitEffect2 : PrefabName::Base_MyUnits_10006_SpHitEffect1;
}

void Buff_ShotAction::LearnGoodDamage(const BuffBase& upgrade, bool fourStars) {
  useGoodDmg = true;
  preScale = upgrade.f1;
  willGoodDmgTime = ToInt(upgrade.f2);
  chanceGoodDmg = upgrade.f3 * 0.01f;
  goodDmgScale = upgrade.f4;
  goodDmgUseClip = {.name = fourStars ? "Attack3_2" : "Attack3", .length = 0.6f, .strikeMoment = 0.43f};
  Debuger::Log(fmt::format("开启好伤害升级 好伤害几率{0} 好伤害倍数{1} 好伤害次数{2}", chanceGoodDmg, goodDmgScale,
                           willGoodDmgTime));
}

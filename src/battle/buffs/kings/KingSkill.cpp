/*
 * Drives a king's skill from the moment it is fired to its release. ActivelyUse clears the earlier
 * cast, halts the king and starts callTime; BuffUpdate counts it down and calls Release, which the
 * concrete skill supplies. The king stays marked as busy until a subclass or BuffDispose calls
 * SetCasting with false.
 */
#include "battle/buffs/kings/KingSkill.h"

void KingSkill::ActivelyUse(Ptr<EcsWorld>, Ptr<EcsEntity> king) {
  Cancel();
  AnimatorOf(king)->Play("Skill", "Idle");
  SetCasting(king, true);
  BodyOf(king)->vec = {};
  callTime = castDelay;
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyCommonBullet_UseSkillEffect, PosOf(king));
}

void KingSkill::BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> king, float delta) {
  Sustain(king, delta);
  // The guard on callTime keeps Release from running between casts. It also means that castDelay
  // must be above zero, or the skill would never be released.
  if (callTime > 0 && Shooting::RunsOut(callTime, delta)) Release(king);
}

void KingSkill::BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> king, Ptr<BuffBase> upgrade) {
  // The name alone is the key, so a second upgrade of the same name is ignored even if its numbers
  // differ.
  if (upgrade && AddUnique(appliedUpgradeNames, upgrade->buffName)) Learn(king, *upgrade);
}

void KingSkill::BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> king) {
  Cancel();
  SetCasting(king, false);
}

void KingSkill::SetCasting(Ptr<EcsEntity> king, bool isCasting) {
  if (const Ptr<UnitComponent> unit = UnitOf(king)) unit->isActing = unit->isSkilling = isCasting;
}

Ptr<FormationComponent> KingSkill::GetOwnerFormation(Ptr<EcsEntity> king) {
  return GameCore::World()->Get<FormationComponent>(UnitOf(king)->parent);
}

std::vector<Vec3> KingSkill::DoorsOf(Ptr<EcsEntity> king) {
  const Ptr<FormationComponent> board = GetOwnerFormation(king);
  return board ? board->doorPos : std::vector<Vec3>();
}

void KingSkill::ApplySkillCdReduce(Ptr<EcsEntity> king, const BuffBase& upgrade) {
  constexpr float kShortestCooldown = 3;
  const Ptr<FormationComponent> board = GetOwnerFormation(king);
  if ((upgrade.buffName != "SkillCd" && upgrade.buffName != "Level3") || upgrade.f1 <= 0 || !board) return;
  KingMainSkill& skill = board->kingSkill;
  skill.maxCd = std::max(kShortestCooldown, skill.maxCd - upgrade.f1);
  // The running cooldown must not exceed the new maximum: with maxCd 10, cd 9 and f1 2, both end
  // at 8, while a cd of 5 stays as it is.
  skill.cd = std::min(skill.cd, skill.maxCd);
}

void KingSkill::Restyle(std::string& prefab, const std::string& other) {
  if (!other.empty()) prefab = other;
}

void KingSkill::Default(float& parameter, float value) {
  // Zero and below count as left open, so a table cannot ask for an explicit zero.
  if (parameter <= 0) parameter = value;
}

float KingSkill::SkillDamage(Ptr<EcsEntity> king, float extraScale) const {
  return UnitOf(king)->GetKingSkillAtk(damagePercent, extraScale);
}

Ptr<EcsEntity> KingSkill::SendUpField(std::string_view prefab, Ptr<EcsEntity> king, float damage, Vec3 from,
                                      float speed) {
  const Ptr<EcsEntity> bullet = CreatBullet(prefab, king, damage, from, true);
  BulletComponent& shot = *ShotOf(bullet);
  shot.speed = speed;
  shot.trajectoryType = Trajectory::kAlongDirection;
  shot.dir = {0, 0, 1};
  Shooting::SendTo(bullet, -1);
  return bullet;
}

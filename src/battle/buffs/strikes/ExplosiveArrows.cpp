// Upgrades that rewrite a unit's standard attack, for good, so that its arrows plant an explosion.
#include "battle/buffs/SkillKit.h"
#include "battle/buffs/attacks/Buff_ShotAction.h"
#include "ecs/components/DisappearExplodeComponent.h"
#include "engine/core/Random.h"

namespace {

// Overwrites the template and the hit status of each standard attack the owner has, so a second
// call replaces the first instead of adding to it. The trailing ",1" is appended only when
// `goesOff` is set.
void ArmArrows(Ptr<EcsEntity> owner, std::string_view prefab, float scale, float damagePercent, bool goesOff) {
  for (const Ptr<Buff_ShotAction> attack : Buff_ShotAction::AllOf(owner)) {
    attack->SetBulletTemplate(prefab);
    attack->f10 = Shooting::Status("HitExplosion", {1, 0, 0, scale, damagePercent}) + (goesOff ? ",1" : "");
  }
}

}  // namespace

class Buff_ExplodingArrows : public BuffBase {
 public:
  static constexpr char BuffName[] = "ExplodingArrows";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    // The copy has to come first: `scale` and `damagePercent` are references to f1 and f2 of this
    // buff, and ArmArrows reads them on the next line.
    CopyNumbers(newBuff, 4);
    ArmArrows(owner, PrefabName::Base_MyUnits_10003_Hero3Bullet3, scale, damagePercent, false);
  }

 private:
  const float &scale = f1, &damagePercent = f2;
};
REGISTER_BUFF(Buff_ExplodingArrows);

/// Its upgrades arm the arrows. When `isTriggerSkill` is set, it also looses a volley at random enemies.
class Buff_RandomArrows : public BuffBase {
 public:
  static constexpr char BuffName[] = "RandomArrows";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override {
    CopyNumbers(newBuff, 4);
    arrowsLeft = arrows;
    untilArrow = kArrowSeconds;
  }

  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> upgrade) override {
    // Upgrades of other names change nothing here.
    if (upgrade->buffName != "Level25" && upgrade->buffName != "Level75") return;
    // Kept in a field because Loose reads it again for the volley's own explosions.
    goesOff = upgrade->buffName == "Level75";
    // Scale and damage come from the upgrade's f3 and f4, not from this buff's numbers.
    ArmArrows(owner, PrefabName::Base_MyUnits_50005_50005Bullet3, upgrade->f3, upgrade->f4, goesOff);
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (!isTriggerSkill) return;
    // The exchange lets the sound play once per volley; `hasBegun` is cleared when the volley
    // ends.
    if (!std::exchange(hasBegun, true)) PlaySound(SoundAssetsEnum::UseSkill);
    if (!Shooting::RunsOut(untilArrow, delta)) return;
    untilArrow = kArrowSeconds;
    // Tests before it subtracts. With `arrows` at 3, three ticks see 3, 2 and 1 and shoot; the
    // fourth sees 0 and ends the volley, one interval after the last arrow.
    if (arrowsLeft-- > 0) return Loose(owner);
    isTriggerSkill = hasBegun = false;
    arrowsLeft = arrows;
  }

 private:
  static constexpr float kArrowSeconds = 0.1f;

  void Loose(Ptr<EcsEntity> owner) {
    const UnitList enemies = UnitUtility::GetNestEnemyList(owner, TeamOf(owner), GroupOf(owner));
    // The arrow has been counted already, so a tick without enemies uses it up.
    if (enemies.empty()) return;
    const Ptr<EcsEntity> arrow = CreatBullet(PrefabName::Base_MyUnits_50005_50005Bullet2, owner,
                                             Shooting::AttackShare(owner, arrowPercent), PosOf(owner), true);
    Shooting::SendTo(arrow, Random::Pick(enemies)->id);
    // Looked up with a check, since the explosion is filled in only if the arrow has this
    // component.
    if (const Ptr<DisappearExplodeComponent> explosion = arrow->Get<DisappearExplodeComponent>()) {
      explosion->scale = explosionScale;
      explosion->dmg = Shooting::AttackShare(owner, explosionPercent);
      explosion->teamId = TeamOf(owner);
      if (goesOff) explosion->f5 = 1;
    }
    Shooting::ReplayAttack(owner);
  }

  const float &arrows = f1, &arrowPercent = f2, &explosionScale = f3, &explosionPercent = f4;
  float arrowsLeft = 0;
  float untilArrow = 0;
  bool hasBegun = false;
  bool goesOff = false;
};
REGISTER_BUFF(Buff_RandomArrows);

/*
 * Rains fire balls on an enemy for a set time, with the casters of a team starting together. One
 * leader per team charges, then marks itself and its allies with this buff as ready. Each caster's
 * action drops a ball at a fixed gap, and each ball is an entity of its own that carries its fall
 * clock and landing spot until it is turned into an explosion. The leader table is shared by all
 * instances, while the rain's clocks belong to each caster.
 */
#include "battle/buffs/attacks/ChargedSkill.h"
#include "ecs/components/BuffObjectComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/core/Resettable.h"
#include "kernel/Debuger.h"
#include "views/UI_MpCdBar.h"

/// All the casters of a side rain fire together, whenever their leader has charged.
class Buff_CallFireRain : public ChargedSkill {
 public:
  static constexpr char BuffName[] = "CallFireRain";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // The order of the tests matters: Charge advances cd, so it must run for the leader alone, and
    // not before a standard shot has been fired. It also stands still while the skill is ready.
    if (Leads(owner) && isCanCall && Charge(delta)) ReadyAllCasters(owner);
    ShowRainLeft(owner);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    // Gives up the lead, so that the next caster to ask can take it. Otherwise the departed id
    // would block the team's charging. For a caster that does not lead, nothing is replaced.
    std::ranges::replace(*leaders, owner->id, -1);
    rainLeft = 0;
    ShowRainLeft(owner);
  }

  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    Shooting::BeginActing(owner, "Skill");
    rainLeft = Duration();
    // The first ball does not wait for a gap.
    ballIn = 0;
    const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
    // Without a target, the rain falls at shooting range straight ahead along z.
    pos = target ? PosOf(target) : PosOf(owner) + Vec3{0, 0, UnitOf(owner)->shotRange};
    targetid = target ? target->id : -1;
    Debuger::Log("开始" + ToText(rainLeft));
  }

  /// Balls that are still falling when a rain ends land during the next.
  bool ActionUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    if (Shooting::RunsOut(rainLeft, delta)) return true;
    // The target is looked up anew for each ball, so the rain follows it while it exists and falls
    // back to `pos` afterwards.
    if (Shooting::RunsOut(ballIn, delta)) DropBall(owner, world->GetEntityByID(targetid));
    for (const Ptr<EcsEntity> entity : BuffUtility::GetBuffObjectList(owner->id, BuffName)) {
      const Ptr<BuffObjectComponent> ball = entity->Get<BuffObjectComponent>();
      // A ball whose clock has already run out is passed over, so it cannot explode twice.
      if (ball->t1 <= 0 || !Shooting::RunsOut(ball->t1, delta)) continue;
      Explode(owner, ball->pos);
      entity->Destory();
    }
    return false;
  }

 private:
  static constexpr float kBallGap = 0.3f;
  static constexpr float kFallTime = 0.33f;

  float ExplosionSize() const { return f2; }
  float Duration() const { return f3; }
  float PercentPerSecond() const { return f4; }

  /// The first caster of a side to ask takes the lead.
  static bool Leads(Ptr<EcsEntity> owner) {
    // A team without a slot in the table never gets a leader, so its casters do not charge.
    if (!HasIndex(*leaders, TeamOf(owner))) return false;
    int& leader = leaders->at(TeamOf(owner));
    if (leader == -1) leader = owner->id;
    return leader == owner->id;
  }

  void ReadyAllCasters(Ptr<EcsEntity> owner) {
    isActionReady = true;
    for (const Ptr<EcsEntity> ally : UnitUtility::GetFirendList(owner, TeamOf(owner), GroupOf(owner), false)) {
      // Allies need no charge of their own; those without this buff are skipped.
      if (const Ptr<BuffBase> rain = BuffUtility::GetBuff(ally, BuffName)) rain->isActionReady = true;
    }
  }

  void ShowRainLeft(Ptr<EcsEntity> owner) const {
    const Ptr<HudComponent> hud = owner->Get<HudComponent>();
    if (!hud || !hud->mpCdBar.IsAlive()) return;
    hud->mpCdBar->SetVisible(rainLeft > 0);
    // Dividing is left to a running rain, whose time was itself set from Duration.
    if (rainLeft > 0) hud->mpCdBar->m_blueHp->SetFillAmount(rainLeft / Duration());
  }

  /// The stock templates have grander twins for four stars.
  static std::string_view ForStars(Ptr<EcsEntity> owner, std::string_view prefab) {
    if (!Shooting::HasFourStars(owner)) return prefab;
    using namespace PrefabName;
    if (prefab == Base_MyUnits_10008_FallBall) return Base_MyUnits_10008_FallBall2;
    // A template that is not one of the two stock ones is used unchanged, even at four stars.
    return prefab == Base_MyUnits_10008_FireRainExpoBullet1 ? Base_MyUnits_10008_FireRainExpoBullet2 : prefab;
  }

  void DropBall(Ptr<EcsEntity> owner, Ptr<EcsEntity> target) {
    // Set before the ball is made, so a failed creation also waits for the next gap.
    ballIn = kBallGap;
    const Vec3 spot = target ? PosOf(target) : pos;
    const Ptr<EcsEntity> entity = EcsPrefabUtility::CreatPrefabEntity(ForStars(owner, f8), spot);
    if (!entity) return;
    const Ptr<BuffObjectComponent> ball = entity->GetOrAdd<BuffObjectComponent>();
    // The owner's id and the buff name are what ActionUpdate searches by to find its balls again.
    ball->belongTargetID = owner->id;
    ball->uuid = BuffName;
    ball->t1 = kFallTime;
    ball->pos = spot;
    if (target) ball->targetId = target->id;
  }

  void Explode(Ptr<EcsEntity> owner, Vec3 spot) {
    // Turns damage per second into damage per ball: a share of 100 per second gives 30 for each
    // ball at a gap of 0.3 seconds.
    const float dmg = kBallGap * Shooting::AttackShare(owner, PercentPerSecond());
    const Ptr<EcsEntity> entity = CreatBullet(ForStars(owner, f9), owner, dmg, spot, true);
    if (!entity) return;
    const Ptr<BulletComponent> explosion = entity->Get<BulletComponent>();
    explosion->ismelee = false;
    explosion->onlyHitTargetID = -1;
    explosion->isNoramlBullet = false;
    entity->Get<TransformComponent>()->Resize(Vec3(ExplosionSize()));
    // Announced with this buff as the creator, so an explosion does not count as a standard shot
    // in ChargedSkill.
    BuffUtility::TriggerOnCreatNewBullet(owner, this, entity);
  }

  /// By team, the id of the unit that charges for it.
  static inline Resettable<std::array<int, 2>> leaders{{-1, -1}};

  Vec3 pos{};  ///< Where it rains once the target has gone.
  int targetid = -1;
  float rainLeft = 0;
  float ballIn = 0;
};

REGISTER_BUFF(Buff_CallFireRain);

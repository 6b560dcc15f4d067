/*
 * Drives buffs, bullet hits and stat entries on live entities and checks the results by value.
 * ProbeBuff writes its hook calls into one shared list, which the tests take after a run, so the
 * order of calls is asserted along with their number. Hits are delivered by calling BulletUtility
 * directly, since no physics system is started here. Time passes only through RunSteps and
 * RunSeconds. Stats are recomputed by calling EntryUtility by hand, except where a buff's own
 * entries are left to the running systems.
 */
#include "battle/combat/stats/EntryUtility.h"
#include "config/tables/upgrades/RogueData.h"
#include "ecs/components/BossComponent.h"
#include "ecs/components/BuffUnifyComponent.h"
#include "ecs/components/EnemyDropComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/ProtectAOEDmgComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/core/Resettable.h"
#include "tests/support/CombatTest.h"

namespace {

using testing::ElementsAre;

// One list for all probes on all carriers, in call order. Entries do not say who made them, so a
// test with several probes must tell them apart by order or text.
Resettable<std::vector<std::string>> probeCalls;

/// Notes its hooks. It takes f1 off each hit, and destroys its carrier in the hook that f8 names.
class ProbeBuff : public BuffBase {
 public:
  static constexpr char BuffName[] = "Probe";

  // A null twin marks the first buff of its kind on the target; a set one means that two unique
  // buffs are being joined.
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> target, Ptr<BuffBase> twin) override {
    Note(twin ? "merge" : "init", target);
  }
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> target, float) override { Note("update", target); }
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> target) override { Note("dispose", target); }
  // The text joins the upgrade's name and its f1, so an upgrade "Level" with f1 = 9 is noted as
  // "Level9".
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> target, Ptr<BuffBase> upgrade) override {
    Note(upgrade->buffName + ToText(upgrade->f1), target);
  }
  // Notes the damage as it comes in, before f1 is taken off: with f1 = 10, a hit of 60 is noted as
  // "injury60" and goes on as 50.
  float InjuryCalculationFront(Ptr<EcsWorld>, Ptr<EcsEntity> target, Ptr<EcsEntity>, float dmg) override {
    Note("injury" + ToText(dmg), target);
    return dmg - f1;
  }
  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> target, Ptr<EcsEntity>, Ptr<EcsEntity>) override { Note("hit", target); }
  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> target, Ptr<EcsEntity>, Ptr<EcsEntity>) override {
    Note("struck", target);
  }
  // Not noted in the list. Each probe overwrites the name that the one before it set, which is
  // what the bullet test relies on.
  void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> firing) override { firing->bulletPrefabName = f9; }

 private:
  // The call is pushed before the carrier is destroyed, so the dispose calls that the destruction
  // sets off come after the call that caused it.
  void Note(const std::string& call, Ptr<EcsEntity> target) const {
    probeCalls->push_back(call);
    if (call == f8) target->Destory();
  }
};
REGISTER_BUFF(ProbeBuff);

class CombatBuffTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    StartBattle({"EntrySystem", "BuffSystem", "ProtectAOEDmgSystem"});
    unit = MakeUnit(1);
  }

  // Takes keepTime before unique, the reverse of AddBuffToTarget. A keepTime of -1 makes the buff
  // permanent.
  static void AddProbe(Ptr<EcsEntity> target, float keepTime = -1, const BuffParams& params = {}, bool unique = false) {
    BuffUtility::AddBuffToTarget(target, "Probe", unique, keepTime, params);
  }
  // Empties the list as it hands it over, so each expectation sees only the calls made since the
  // last take.
  static std::vector<std::string> TakeCalls() { return std::exchange(*probeCalls, {}); }

  Ptr<EcsEntity> unit;
};

TEST_F(CombatBuffTest, AUniqueBuffAbsorbsItsTwinAndIsUpdatedInItsLastStep) {
  AddProbe(unit, 0.03f, {}, true);
  AddProbe(unit, 5, {}, true);
  // Buff names are case-sensitive: "probe" matches no buff, so it leaves no call in the list and
  // the id counter stays at 2.
  BuffUtility::AddBuffToTarget(unit, "probe", false, 1);
  RunSteps(3);
  // The twin's 5 seconds do not prolong the first buff's 0.03: it still ends within three steps.
  // The second update comes in the step that disposes of it.
  EXPECT_THAT(TakeCalls(), ElementsAre("init", "merge", "update", "update", "dispose"));
  EXPECT_EQ(BuffUtility::buffUUid, 2);

  const Ptr<EcsEntity> bare = Spawn<TransformComponent>();
  BuffUtility::AddBuffToTarget(bare, "probe", false, 1);
  EXPECT_FALSE(bare->Has<BuffComponent>()) << "A name that no buff has adds nothing";
}

TEST_F(CombatBuffTest, ABanFreezesBuffsAndClearingEndsPermanentOnes) {
  AddProbe(unit);
  // Clearing only marks the buff. The dispose waits for an update, which the ban holds back, so
  // after the ban is lifted there is one more update and then the end.
  BuffUtility::ClearAllBuff(unit);
  unit->Get<BuffComponent>()->ban = true;
  RunSteps(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("init"));
  unit->Get<BuffComponent>()->ban = false;
  RunSteps(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("update", "dispose"));
}

TEST_F(CombatBuffTest, EachBuffIsDisposedOnceWhenOneDestroysTheirCarrier) {
  for (const char* hook : {"update", "dispose"}) {
    const auto carrier = MakeUnit(0);
    AddProbe(carrier);
    // With keepTime 0 this probe ends in its first update. The two rounds thus destroy the carrier
    // once from inside the update and once from inside the dispose that follows it.
    AddProbe(carrier, 0, {.f8 = hook});
    RunSteps(2);
    // The single "update" shows that the buff added last is updated first: it brings the carrier
    // down before the permanent one has its turn. That one is still disposed of, once.
    EXPECT_THAT(TakeCalls(), ElementsAre("init", "init", "update", "dispose", "dispose")) << hook;
  }
}

TEST_F(CombatBuffTest, ASharedCooldownReleasesAllMembersAtTheFirstOnesPeriod) {
  const auto shared = Spawn<BuffUnifyComponent>()->Get<BuffUnifyComponent>();
  const auto other = MakeUnit(1);
  // Both members join the cooldown under the same buff name. The first registers 1 second and the
  // second 3, and the later value does not change the running period.
  for (const auto& [member, period] : {std::pair{unit, 1.0f}, {other, 3.0f}}) {
    AddProbe(member);
    BuffUtility::GetBuff(member, "Probe")->unifyCD = period;
    BuffUtility::InitBuffUnifCdData(member->id, "Probe", period);
  }
  RunSeconds(0.9f);
  // At 0.9 s the cooldown still runs. At 1.1 s it has passed the first member's 1 second, so the
  // other's is cleared too, well before its own 3.
  EXPECT_EQ(BuffUtility::GetBuff(other, "Probe")->unifyCD, 3);
  RunSeconds(0.2f);
  EXPECT_EQ(BuffUtility::GetBuff(other, "Probe")->unifyCD, 0);
  // The shared entry goes when its last member leaves, so each InitBuffUnifCdData needs its
  // DisposeBuffUnifCdData.
  for (const auto member : {unit, other}) BuffUtility::DisposeBuffUnifCdData(member->id, "Probe");
  EXPECT_TRUE(shared->buffUnifyCdList.empty());
}

TEST_F(CombatBuffTest, TheLastBuffNamesTheBulletWhichTakesTheShootersValues) {
  Templates::Define(R"({"Base_MyEffect_Base_Boom": {"TransformComponent_ECS": {}, "BulletComponent_ECS": {}}})");
  AddProbe(unit, -1, {.f9 = "Nothing"});
  AddProbe(unit, -1, {.f9 = "Base_MyEffect_Base_Boom"});
  UnitOf(unit)->crit = 0.25f;
  // "Other" is what the caller asks for, and the first probe puts "Nothing" in its place. The
  // second probe has the last word, and its name is the template defined above.
  const auto shot = BuffUtility::GetBuff(unit, 0)->CreatBullet("Other", unit, 7, {})->Get<BulletComponent>();
  EXPECT_EQ(std::tuple(shot->creator, shot->team, shot->dmg, shot->crit), std::tuple(unit->id, 1, 7.0f, 0.25f));
}

TEST_F(CombatBuffTest, AHitPassesArmourCounterCriticalHooksShieldAndCarriedBuffsInOrder) {
  const auto shooter = MakeUnit(0);
  AddProbe(shooter);
  AddProbe(unit, -1, {.f1 = 10});
  UnitComponent& victim = *UnitOf(unit);
  victim.dmgReduce = 0.5f;
  victim.occupation = "Melee";
  victim.maxBeRestraintDmgScale = 1.5f;
  victim.shield = 30;
  const auto bullet = MakeBullet(40);
  BulletComponent& shot = *bullet->Get<BulletComponent>();
  shot.restraint = "Melee";
  shot.restraintDmgScale = shot.critDmgScale = 2;
  shot.crit = 1;
  // The bullet carries a probe of its own, which the victim receives during the hit and which then
  // takes part in the rest of it.
  GameEnetityFactory::AddBulletHitAddBuff(bullet, "Probe,0,1");
  // Drops the "init" calls of the two probes added above, so that the list starts with the hit.
  TakeCalls();

  // Worked through: 40 halved by armour is 20; the counter scale of 2 is capped at the victim's
  // 1.5, giving 30; the critical doubles it to 60; the probe takes 10 off, leaving 50. The shield
  // absorbs 30 and the hit points lose 20.
  EXPECT_TRUE(BulletUtility::HitTarget(shooter->id, unit->id, bullet, false));
  // "init" is the carried probe arriving after the damage hook, so it cannot lower this hit. "hit"
  // is the shooter's probe; "struck" comes twice, from the victim's old probe and the new one.
  EXPECT_THAT(TakeCalls(), ElementsAre("injury60", "init", "hit", "struck", "struck"));
  EXPECT_EQ(victim.shield, 0);
  EXPECT_EQ(victim.hp, 80);
  // The number shown is the damage before the shield, 50, not the 20 that the hit points lost.
  EXPECT_THAT(unit->Get<HudComponent>()->subHp, ElementsAre(50));
  EXPECT_THAT(unit->Get<HudComponent>()->isCritList, ElementsAre(true));
}

TEST_F(CombatBuffTest, WhatAVictimIsDecidesWhatItLoses) {
  using Setup = void (*)(EcsEntity&, BulletComponent&);
  // Each case alters a fresh victim or bullet before an 80 point hit. Armour of 1.2 would turn the
  // damage negative, and the expected 0 shows that it does not heal.
  const std::tuple<const char*, Setup, float> cases[] = {
      {"invincible", [](EcsEntity& e, BulletComponent&) { UnitOf(&e)->invincible = 1; }, 0},
      {"over-armoured", [](EcsEntity& e, BulletComponent&) { UnitOf(&e)->dmgReduce = 1.2f; }, 0},
      {"immune to criticals",
       [](EcsEntity& e, BulletComponent& shot) {
         UnitOf(&e)->specialRestraint = "CritImmune";
         shot.crit = 1;
       },
       80},
      {"wall with a blocked gate",
       [](EcsEntity& e, BulletComponent&) {
         e.Add<WallComponent>()->blockUpGate = {1};
         e.Get<WallComponent>()->dmgReduceWallScale = 0.5f;
       },
       10},
      {"covered", [](EcsEntity& e, BulletComponent&) { e.Add<ProtectAOEDmgComponent>()->allProtect = true; }, 0},
      {"covered, but aimed at",
       [](EcsEntity& e, BulletComponent& shot) {
         e.Add<ProtectAOEDmgComponent>()->allProtect = true;
         // Cover stops area damage only: a bullet bound to this one target goes through it in
         // full.
         shot.onlyHitTargetID = e.id;
       },
       80}};
  for (const auto& [name, setup, loss] : cases) {
    const auto victim = MakeUnit(1), bullet = MakeBullet(80);
    setup(*victim, *bullet->Get<BulletComponent>());
    BulletUtility::HitTarget(-1, victim->id, bullet, false);
    EXPECT_FLOAT_EQ(100 - UnitOf(victim)->hp, loss) << name;
  }
}

TEST_F(CombatBuffTest, ACoveredUnitAndABossStandFirmAgainstAnOrdinaryShoveButNotAForcedOne) {
  using Setup = void (*)(EcsEntity&);
  const std::tuple<const char*, Setup> victims[] = {
      {"plain", [](EcsEntity&) {}},
      {"covered", [](EcsEntity& e) { e.Add<ProtectAOEDmgComponent>()->allProtect = true; }},
      {"boss", [](EcsEntity& e) { e.Add<BossComponent>(); }}};
  // The names are lookup keys and must match the registered spelling letter for letter, since an
  // unknown name adds nothing.
  for (const std::string shove : {"Push", "PushFroce"}) {
    for (const auto& [name, setup] : victims) {
      const auto victim = MakeUnit(1), bullet = MakeBullet(10, {0, 0, -1});
      setup(*victim);
      GameEnetityFactory::AddBulletHitAddBuff(bullet, shove + ",1,0.1,20");
      BulletUtility::HitTarget(-1, victim->id, bullet, false);
      const bool isShoved = shove == "PushFroce" || std::string_view(name) == "plain";
      EXPECT_EQ(UnitOf(victim)->banDirCtrl, isShoved ? 1 : 0) << shove << " on a " << name << " unit";
    }
  }
}

TEST_F(CombatBuffTest, AKillIsFlaggedOnce) {
  const auto drop = unit->Add<EnemyDropComponent>();
  BulletUtility::HitTarget(-1, unit->id, MakeBullet(100), false);
  // The exchange reads the flag and lowers it, so that a second kill of the same unit would show
  // up as the flag being raised again.
  EXPECT_TRUE(UnitOf(unit)->isDead && std::exchange(drop->isCanGet, false));
  BulletUtility::HitTarget(-1, unit->id, MakeBullet(100), false);
  EXPECT_FALSE(drop->isCanGet);
}

TEST_F(CombatBuffTest, CoverGoesWithItsLastProtector) {
  // One step outlasts 0.01 s but not 0.03 s, so protector 7 goes in the first step and 8 in the
  // second, taking the component with it.
  unit->Add<ProtectAOEDmgComponent>()->AddProtect(7, 0.01f);
  unit->Get<ProtectAOEDmgComponent>()->AddProtect(8, 0.03f);
  RunSteps();
  EXPECT_THAT(unit->Get<ProtectAOEDmgComponent>()->protectTargets, ElementsAre(8));
  RunSteps();
  EXPECT_FALSE(unit->Has<ProtectAOEDmgComponent>());
}

TEST_F(CombatBuffTest, AHealStopsAtFullHealthButIsAlwaysShown) {
  UnitOf(unit)->hp = 90;
  BuffUtility::HealTarget(unit, 30.7f);
  BuffUtility::HealTarget(unit, 5);
  EXPECT_EQ(UnitOf(unit)->hp, 100);
  // The display drops the fraction, 30.7 becoming 30, and shows the asked amount: the 5 appears
  // although the unit was already full.
  EXPECT_THAT(unit->Get<HudComponent>()->addHp, ElementsAre(30, 5));
}

TEST_F(CombatBuffTest, StatsAddUpFromEntriesAndDoNotCreep) {
  const auto board = Spawn<FormationComponent>();
  // The first entry reaches heroes but not the king, and "Hp=a" only units whose heroId is "a", so
  // the 900 for "b" must not show up.
  board->Get<FormationComponent>()->entryList = {"AllHero*Atk_50%", "Hp=a_50", "Hp=b_900"};
  const auto king = MakeUnit(0);
  king->Add<KingComponent>();
  for (const auto entity : {unit, king}) {
    UnitComponent& stats = *UnitOf(entity);
    stats.heroId = "a";
    stats.parent = board->id;
    stats.baseAtk = 10;
    stats.hp = 40;
    stats.entrys = {"Atk_10", "Crit_5%", "AddAttkTargets_1"};
    // Runs twice because a recalculation must start from the base values; adding to the last
    // result would make the stats grow with each call.
    for (int i = 0; i < 2; ++i) EntryUtility::RecalUnitEntry(entity);
  }
  const UnitComponent& stats = *UnitOf(unit);
  // Attack is (10 + 10) * 1.5 = 30: flat entries are added before the percentage. The maximum
  // rises from 100 to 150, and the current hit points rise by the same 50, from 40 to 90.
  EXPECT_EQ(std::tuple(stats.atk, stats.hp, stats.maxHp, stats.crit, stats.addAttkTargets),
            std::tuple(30.0f, 90.0f, 150.0f, 0.05f, 1.0f));
  EXPECT_EQ(UnitOf(king)->atk, 20);
}

TEST_F(CombatBuffTest, ALowerMaximumCutsOnlyTheHitPointsAboveIt) {
  for (const auto& [hp, left] : {std::pair(150.0f, 100.0f), {120.0f, 100.0f}, {40.0f, 40.0f}}) {
    UnitComponent& stats = *UnitOf(unit);
    stats.entrys = {"Hp_50"};
    EntryUtility::RecalUnitEntry(unit);
    // Set after the recalculation, because raising the maximum also raises the current hit points
    // and would shift the starting value.
    stats.hp = hp;
    stats.entrys.clear();
    EntryUtility::RecalUnitEntry(unit);
    // Losing the entry clamps instead of subtracting: 120 is cut to 100, while 40 stays 40 and
    // does not fall by the 50 that the maximum lost.
    EXPECT_EQ(std::pair(stats.hp, stats.maxHp), std::pair(left, 100.0f)) << "from " << hp << " of 150";
  }
}

TEST_F(CombatBuffTest, ABuffsEntriesLastAsLongAsItDoes) {
  BuffUtility::AddBuffToTarget(unit, "Fear", true, 0.5f, {.f1 = 30});
  RunSteps();
  // The f1 of 30 is a percentage off: 1 - 0.30 = 0.7. No recalculation is called here; the running
  // systems apply the entry and take it back.
  EXPECT_FLOAT_EQ(UnitOf(unit)->atkSpeed, 0.7f);
  RunSeconds(0.6f);
  EXPECT_EQ(UnitOf(unit)->atkSpeed, 1);
}

TEST_F(CombatBuffTest, PicksGrantAndUpgradeBuffsAndAreTunedOnce) {
  SetRows<RogueDataHandler>(R"([{"ID": "1", "BuffName": "Probe", "F1": 3, "ExEntry": ["Atk_4"]},
                                {"ID": "2", "BuffName": "Probe", "UpgradeBuff": "Level", "F1": 1, "L1": 20}])");
  const auto board = Spawn<FormationComponent>();
  // Entries that tune a skill by its row ID. Without "force" the value is added to the row's; with
  // it, the value replaces the row's.
  board->Get<FormationComponent>()->entryList = {"AddSkill*1_F1_-1", "AddSkill*1_F1_50", "AddSkill*2_F1_9_force"};
  const auto pick = board->Get<FormationComponent>()->hasChooseList.emplace_back(std::make_shared<RogueChooseData>());
  pick->id = "1";
  pick->target = UnitOf(unit)->heroId = "a";
  UnitOf(unit)->parent = board->id;
  UnitOf(unit)->entrys = {"AddEffect_2"};
  UnitOf(unit)->advRogueUnlock = {"2"};

  for (int i = 0; i < 2; ++i) EntryUtility::RecalUnitEntry(unit);
  EXPECT_THAT(TakeCalls(), ElementsAre("init", "Level9", "merge", "Level20"));
  // Row 1 gives 3, and the entry of -1 makes it 2. The later entry of 50 for the same field leaves
  // no trace.
  EXPECT_EQ(BuffUtility::GetBuff(unit, "Probe")->f1, 2);
  // Row 1's own "Atk_4" counts once over both recalculations; counted twice, it would give 9.
  EXPECT_EQ(UnitOf(unit)->atk, 5);
}

}  // namespace

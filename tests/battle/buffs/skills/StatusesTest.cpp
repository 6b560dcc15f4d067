// Statuses, shields and the buffs that aid a unit or outlast it.
#include "battle/buffs/SkillKit.h"
#include "battle/combat/stats/EntryUtility.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/Hero10011ProtectAOEDmgComponent.h"
#include "ecs/components/ProtectAOEDmgComponent.h"
#include "tests/support/ArmedUnitTest.h"

class StatusesTest : public ArmedUnitTest {
 protected:
  // The bullet is looked at again after the hit: defences may lower what the victim takes, but
  // must leave the bullet's own number alone.
  void Hit(Ptr<EcsEntity> victim, float damage) {
    const Ptr<EcsEntity> bullet = MakeBullet(damage);
    BulletUtility::HitTarget(enemy->id, victim->id, bullet, false);
    EXPECT_EQ(ShotOf(bullet)->dmg, damage) << "A bullet may have further victims";
    bullet->Destory();
  }
};

TEST_F(StatusesTest, DamageOverTimeTicksEachSecondAndStacksByItsOwnRule) {
  struct Case {
    const char* name;
    float secondDamage, secondTime;
    std::vector<float> ticks;
  };
  // The first dose is 10 for 2.5 seconds, which gives ticks at 1 and 2. Bleeding keeps the first
  // damage and the longer time: 3.5 seconds bring a third tick, 1.5 change nothing. With Burning
  // the stronger dose wins whole: 5 for 9 seconds is ignored, while 20 for 1.5 seconds leaves one
  // tick of 20.
  for (const Case& c : std::vector<Case>{{"Bleeding", 50, 3.5f, {10, 10, 10}},
                                         {"Bleeding", 50, 1.5f, {10, 10}},
                                         {"Burning", 5, 9, {10, 10}},
                                         {"Burning", 20, 1.5f, {20}},
                                         {"Poison", 10, 3.5f, {10, 10, 10}}}) {
    Restart();
    const int effect = Give(c.name, {.f1 = 10}, 2.5f)->effectId;
    ASSERT_TRUE(EntityById(effect));
    Give(c.name, {.f1 = c.secondDamage}, c.secondTime);
    Fight(5);
    EXPECT_EQ(Each(&Shot::Damage), c.ticks) << c.name << ' ' << c.secondDamage;
    // A tick is a bullet that can hurt the carrier alone.
    EXPECT_EQ(ShotOf(shots.at(0).entity)->onlyHitTargetID, hero->id);
    EXPECT_FALSE(EntityById(effect));
  }
}

TEST_F(StatusesTest, PoisonPassesInFullToOneMateOfItsVictim) {
  const auto near = MakeFighter(0, {1, 0, 0}), far = MakeFighter(0, {9, 0, 0});
  Give("Poison", {.f1 = 10, .f2 = 3}, 4);
  RunSeconds(2);
  // Half of the four seconds is gone when he dies, yet the mate at distance 1 gets the full 4
  // anew; the one at 9 is out of reach.
  UnitOf(hero)->isDead = true;
  RunSteps(2);
  EXPECT_NEAR(BuffUtility::GetBuff(near, "Poison")->buffKeepTime, 4, 0.1);
  EXPECT_FALSE(BuffUtility::GetBuff(far, "Poison") || BuffUtility::GetBuff(hero, "Poison"));
}

TEST_F(StatusesTest, AStatusGivenTwiceCountsOnceSurvivesARecalculationAndLeavesNoTrace) {
  struct Case {
    const char* name;
    float f1;
    float (*read)(const UnitComponent&);
    float change;
  };
  // For the first three f1 is in percent, so -30 becomes -0.3. The others raise a count by one,
  // and the second giving must not make it two.
  for (const Case& c :
       std::vector<Case>{{"Slow", -30, [](const UnitComponent& u) { return u.speedScale; }, -0.3f},
                         {"Fear", 30, [](const UnitComponent& u) { return u.atkSpeed; }, -0.3f},
                         {"DmgReduce", 40, [](const UnitComponent& u) { return u.dmgReduce; }, 0.4f},
                         {"Push", 5, [](const UnitComponent& u) { return float(u.banDirCtrl); }, 1},
                         {"PushFroce", 5, [](const UnitComponent& u) { return float(u.banDirCtrl); }, 1},
                         {"InvincibleShield", 0, [](const UnitComponent& u) { return float(u.invincible); }, 1}}) {
    Restart();
    const UnitComponent& unit = *UnitOf(hero);
    const float before = c.read(unit);
    // After 1.5 seconds the first giving would have run out, so a status that is still there has
    // been extended by the second. After 2.5 seconds that one is over too.
    Give(c.name, {.f1 = c.f1}, 1);
    Give(c.name, {.f1 = c.f1}, 2);
    RunSeconds(1.5f);
    EntryUtility::RecalUnitEntry(hero);
    // Cleared here so that, further down, it is set only if something since then, such as the end
    // of the status, has asked for a recalculation.
    UnitOf(hero)->triggerCal = false;
    EXPECT_NEAR(c.read(unit) - before, c.change, 1e-5) << c.name;
    RunSeconds(1);
    if (unit.triggerCal) EntryUtility::RecalUnitEntry(hero);
    EXPECT_NEAR(c.read(unit), before, 1e-5) << c.name;
  }
}

TEST_F(StatusesTest, ARenewedPushKeepsItsFirstDirection) {
  // Speed and time come from the second push, 8 for 0.2 seconds, but the direction stays that of
  // the first. On its own an f2 of 1 pushes along x, as the next test shows.
  Give("Push", {.f1 = 5, .f2 = 1, .f3 = -0.2f, .f4 = 2}, 1);
  Give("Push", {.f1 = 8, .f2 = 1}, 0.2f);
  RunSteps();
  EXPECT_EQ(BodyOf(hero)->vec, Vec3(0, 0, -8));
  RunSeconds(0.3f);
  EXPECT_EQ(BodyOf(hero)->vec, Vec3());
}

TEST_F(StatusesTest, AShoveLeavesWhatCannotBePushedStanding) {
  for (const char* shove : {"Push", "PushFroce"}) {
    for (const bool isFirm : {false, true}) {
      Restart();
      BodyOf(hero)->isCanNotPush = isFirm;
      Give(shove, {.f1 = 10, .f2 = 1}, 0.1f);
      RunSteps();
      EXPECT_EQ(BodyOf(hero)->vec, isFirm ? Vec3() : Vec3(10, 0, 0)) << shove << (isFirm ? " on a firm body" : "");
    }
  }
}

TEST_F(StatusesTest, DefencesTakeTheirShareOfAHit) {
  struct Case {
    const char* name;
    float f1, hpLeft;
  };
  // The hits come to 50 against 100 health. Two shields of 20 absorb 40 and let 10 through.
  // ShieldReduction takes 30% off once, so 35 get through. JudgmentShieldAbsorb stays a single
  // pool of 30 and lets 20 through.
  for (const Case& c : std::vector<Case>{{"Buff_Shield", 20, 90},  // Two of them add up.
                                         {"ShieldReduction", 30, 65},
                                         {"JudgmentShieldAbsorb", 30, 80},
                                         {"AddInvincibleShieldWhenStart", 2, 100}}) {
    Restart();
    Give(c.name, {.f1 = c.f1});
    Give(c.name, {.f1 = c.f1});
    RunSteps();
    Hit(hero, 20);
    Hit(hero, 30);
    EXPECT_FLOAT_EQ(UnitOf(hero)->hp, c.hpLeft) << c.name;
  }
}

TEST_F(StatusesTest, AurasCoverMatesInReachButNotTheirCarrier) {
  const auto near = MakeFighter(0, {1, 0, 0}), far = MakeFighter(0, {9, 0, 0});
  UnitOf(hero)->star = 4;
  // A reach of 4 takes in the mate at 1 and not the one at 9.
  Give("ProtectAOE", {.f1 = 4, .f2 = 50});
  Give("ImpregnableFortress", {.f1 = 4, .f2 = 30});
  RunSeconds(0.5f);
  EXPECT_EQ(near->Get<ProtectAOEDmgComponent>()->effectlv, 2);
  EXPECT_FLOAT_EQ(near->Get<Hero10011ProtectAOEDmgComponent>()->aoeDmgReduce, 0.3f);
  EXPECT_FALSE(far->Has<ProtectAOEDmgComponent>() || hero->Has<ProtectAOEDmgComponent>());
  EXPECT_TRUE(UnitOf(hero)->isObstacles && !UnitOf(hero)->isActing);
}

TEST_F(StatusesTest, HealsArriveOneByOneAndARevivalComesOnce) {
  UnitOf(hero)->hp = 10;
  // Both heals are given together but arrive apart: one makes 10 + 20 = 30 within half a second.
  // The other shows in the 55 further down, which is 30 + 20 and one round of 5.
  for (const float z : {3.0f, 15.0f}) BuffUtility::AddBuffToTarget(hero, "Heal", false, -1, {.f1 = 20, .f3 = z});
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(UnitOf(hero)->hp, 30);
  Give("HealRound", {.f1 = 1, .f2 = 5, .f3 = 5});
  UnitOf(enemy)->hp = 10;
  RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(UnitOf(hero)->hp, 55);
  EXPECT_FLOAT_EQ(UnitOf(enemy)->hp, 10);

  Give("DeadRevive");
  // Each hit of 500 is deadly; the first uses up the revival and the second finds none.
  for (const bool staysDead : {false, true}) {
    Hit(hero, 500);
    RunSteps();
    EXPECT_EQ(UnitOf(hero)->isDead, staysDead);
  }
}

TEST_F(StatusesTest, AGearsCopyChargesTheGateUnlessTheGearHasGone) {
  const auto gear = std::make_shared<FormatioRoleData>();
  gear->uuid = 7;
  gear->creatTargetF1 = 6;
  Spawn<FormationComponent>()->Get<FormationComponent>()->roleList = {gear};
  const auto gate = Spawn<TransformComponent, GateComponent>();
  // No gear has uuid 8, so that copy does nothing. The two for 7 enter the gear in the gate's list
  // once, with freeF1 at 6 and not 12.
  for (const float uuid : {8.0f, 7.0f, 7.0f}) BuffUtility::AddBuffToTarget(gate, "CopyDoorGo", false, -1, {.f1 = uuid});
  RunSeconds(0.5f);
  EXPECT_THAT(gate->Get<GateComponent>()->doorGearCdData, testing::ElementsAre(gear));
  EXPECT_EQ(gear->freeF1, 6);
  EXPECT_FALSE(BuffUtility::GetBuff(gate, "CopyDoorGo"));
}

TEST_F(StatusesTest, ABlessingBondsSoManyMatesWhoShareTheirWoundsUntilTheGiverIsGone) {
  UnitList mates;
  for (const float x : {3.0f, 4.0f, 5.0f}) mates.push_back(MakeFighter(0, {x, 0, 0}));
  Give("HolyShieldBlessing", {.f1 = 2, .f2 = 25, .f3 = 30});
  RunSeconds(6);
  // Which two of the three get the bond is left open, so the test goes on with whichever carry
  // EnterInto.
  std::erase_if(mates, [](Ptr<EcsEntity> mate) { return !BuffUtility::GetBuff(mate, "EnterInto"); });
  ASSERT_EQ(Count(mates), 2);

  Hit(mates[0], 50);
  // f3 moves 30% of a wound to the giver: of 50, he takes 15 and the mate 35. f2 adds 25% to a
  // bonded mate's bullet, so 100 becomes 125 below.
  EXPECT_FLOAT_EQ(UnitOf(mates[0])->hp, 65);
  EXPECT_FLOAT_EQ(UnitOf(hero)->hp, 85);
  const auto bullet = MakeBullet(100);
  BuffUtility::TriggerOnCreatNewBullet(mates[1], nullptr, bullet);
  EXPECT_FLOAT_EQ(ShotOf(bullet)->dmg, 125);

  // Nobody clears the bond here; it has to notice by itself that its giver is gone.
  hero->Destory();
  RunSteps(2);
  EXPECT_FALSE(BuffUtility::GetBuff(mates[0], "EnterInto"));
}

TEST_F(StatusesTest, LastStandsRunInTurnWhateverTheirOrderAndEndInDeath) {
  struct Case {
    std::vector<std::string> buffs;
    std::vector<float> blows;
    float seconds;
  };
  // StoneRaging strikes twice for 50 within 1 second, StoneBone once for 180 within 0.96. Together
  // they take 1.96 seconds, in that order even if StoneBone was given first.
  for (const Case& c : std::vector<Case>{{{"StoneRaging"}, {50, 50}, 1},
                                         {{"StoneBone"}, {180}, 0.96f},
                                         {{"StoneRaging", "StoneBone"}, {50, 50, 180}, 1.96f},
                                         {{"StoneBone", "StoneRaging"}, {50, 50, 180}, 1.96f}}) {
    SCOPED_TRACE(Join(c.buffs, " "));
    Restart();
    for (const std::string& name : c.buffs)
      Give(name, name == "StoneBone" ? BuffParams{.f1 = 180, .f2 = 6} : BuffParams{.f1 = 50, .f2 = 1, .f3 = 0.6f});
    Hit(hero, 500);
    // Looks 0.15 seconds before the end, when he must still stand, and then 0.15 seconds after it.
    Fight(c.seconds - 0.15f);
    EXPECT_TRUE(!UnitOf(hero)->isDead && UnitOf(hero)->IsNoEffectByBuff());
    Fight(0.3f);
    EXPECT_TRUE(UnitOf(hero)->isDead);
    EXPECT_EQ(UnitOf(hero)->noEffectByBuff, 0);
    EXPECT_THAT(Each(&Shot::Damage), Near(c.blows));
  }
}

TEST_F(StatusesTest, MoraleAddsOnlyWhatItHasAndOnlyOnce) {
  // The first giving has no f1, so only f2 makes an entry. The second is ignored, along with its
  // f1 of 10.
  Give("Morale", {.f2 = 15});
  Give("Morale", {.f1 = 10, .f2 = 15});
  EXPECT_THAT(UnitOf(hero)->entrys, testing::ElementsAre("AtkSpeed_15%"));
}

TEST_F(StatusesTest, ACounterShotAnswersByItsChance) {
  for (const float chance : {100.0f, 0.0f}) {
    Restart();
    Give("Counterattack", {.f1 = chance});
    Hit(hero, 20);
    UnitList answers;
    // Hit has destroyed its own bullet, so one that is found now is an answer.
    for (const Ptr<EcsEntity> bullet : World()->GetEntitys<BulletComponent>()) answers.push_back(bullet);
    ASSERT_EQ(Count(answers), chance > 0 ? 1 : 0) << chance;
    if (answers.empty()) continue;
    EXPECT_FLOAT_EQ(ShotOf(answers.front())->dmg, 20);
    EXPECT_EQ(ShotOf(answers.front())->onlyHitTargetID, enemy->id);
  }
}

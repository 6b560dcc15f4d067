/*
 * Runs waves, fury, manpower, gates and the duel hero on a small made-up catalogue, with the
 * battle systems stepping for real. SetUp defines the templates and rows, starts the battle and
 * spawns the formation board. A wave test then calls LoadLevel to queue a wave, and Fight to leave
 * the editor and let it spawn. The numbers expected in the tests follow from the rows in SetUp, so
 * changing a row there changes several tests.
 */
#include "battle/combat/duel/DuelHero.h"
#include "battle/combat/physics/PhyUtility.h"
#include "battle/combat/waves/LevelUtility.h"
#include "battle/combat/waves/WavePreview.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/EndlessLevelData.h"
#include "config/tables/stages/HolidayLevelData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/AutoDeathComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FuryComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/WallComponent.h"
#include "playerdata/save/UserData.h"
#include "tests/support/CombatTest.h"

namespace {

using testing::ElementsAre;

// The fixture's board exists from SetUp on, but level is null until LoadLevel has run.
class CombatWaveTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // The wall's template has no rigid body, unlike that of the walking units, and Walkers relies
    // on this to leave walls out.
    Templates::Define(R"({
      "Base_MyEffect_Base_Boom": {"TransformComponent_ECS": {}, "UnitComponent_ECS": {}, "FRigidComponent_ECS": {},
        "AIComponent_ECS": {}, "AnimatorComponent_ECS": {}, "UnitCtrlComponent_ECS": {}},
      "Base_MyEffect_Base_WallBoom": {"TransformComponent_ECS": {}, "UnitComponent_ECS": {}, "WallComponent_ECS": {}},
      "Base_MyFormation_EnemyComingTip_EnemyComingMainTip": {"TransformComponent_ECS": {}}})");
    // All of these share the same figures, so one unit's attack or health can be compared with
    // another's. Ids that begin with 8 get the wall template, here only 89.
    for (const char* id : {"19", "19-4", "28", "29", "39", "89"}) {
      PatchRows<HeroDataHandler>(fmt::format(
          R"([{{"ID": "{}", "Prefab": "Base_MyEffect_Base_{}", "Hp": 100, "Atk": 10, "APS": 1, "CreatSpeed": 2,
                "Size": 1, "rare": 1, "Occupation": "Melee"}}])",
          id, id[0] == '8' ? "WallBoom" : "Boom"));
    }
    PatchRows<StageDataHandler>(R"([{"ID": "7", "AtkScale": 2, "HpScale": 1}])");
    PatchRows<GameRuleDataHandler>(R"([{"Setting": "LevelEvoCD", "F1": 1},
      {"Setting": "EndlessMode", "F1": 7, "F7": "10", "F8": "1,3"}, {"Setting": "EndlessModeEnemy", "F5": "0,1,9"}])");
    // The stage is 7, so 7001 is its wave 0 and 7002 its wave 1, the last one. A group entry such
    // as 29_2 asks for two units of hero 29.
    SetRows<LevelEvoDataHandler>(R"([
      {"ID": "7001", "Group": ["29_2", "39_1", "29_1"], "CreatTimes": 1, "BossCreatTimes": 1, "CreatSpeedScale": 1,
       "EnemyLevel": 1, "HpScale": 1, "AtkScale": 3, "Coin": 12},
      {"ID": "7002", "Group": ["89_1", "29_1"], "CreatTimes": 1, "CreatSpeedScale": 1, "EnemyLevel": 1, "HpScale": 1}])");
    // Hero 39 stands only in the boss row, so meeting it shows that a boss wave was chosen.
    SetRows<EndlessLevelDataHandler>(R"([
      {"ID": "10011", "Weight": 1, "Group": ["28_1", "29_1"], "CreatTimes": 5, "CreatSpeedScale": 1, "HpScale": 1,
       "AtkScale": 1},
      {"ID": "10012", "Weight": 1, "IsBossWave": 1, "Group": ["39_1", "28_1", "29_1", "89_1"], "CreatTimes": 1,
       "BossCreatTimes": 1, "CreatSpeedScale": 1, "HpScale": 1},
      {"ID": "10021", "Weight": 1, "Group": ["29_1"]}])");
    if (!UserDoc().endlessData) UserDoc().endlessData = std::make_shared<UserEndlessData>();
    StartBattle({"EntrySystem", "LevelSystem", "BuffSystem", "ManpowerSystem", "GateSystem", "FurySystem"});
    board = Spawn<FormationComponent>()->Get<FormationComponent>();
  }

  // The wave number has to be set before the trigger, which prepares the enemies of that wave.
  void LoadLevel(bool isEndless, int wave = 0) {
    level = GameEnetityFactory::CreatLevel("7", 0, isEndless)->Get<LevelComponent>();
    level->nowWave = wave;
    (isEndless ? LevelUtility::TriggerWaveEveLevel : LevelUtility::TriggerMainWaveEveLevel)(level);
  }
  // Needs LoadLevel first, as it writes to the level.
  void Fight(float seconds) {
    board->isEditorMode = false;
    level->triggerLevel = true;
    RunSeconds(seconds);
  }

  // Own recruits and illusions are found here as well as enemies, so an index holds only for the
  // order in which a test makes its units.
  static EntityList Walkers() { return World()->GetEntitys<UnitComponent, FRigidComponent>(); }
  static Ptr<EcsEntity> Recruit(Vec3 pos) {
    UnitOrder order;
    order.id = "19";
    order.pos = pos;
    order.addManpowerCom = true;
    return GameEnetityFactory::CreatHero(order);
  }
  // The new entity takes over the component, and the pointer returned lets the caller fill in the
  // gear afterwards.
  static Ptr<GateComponent> MakeGate(float x) {
    auto gate = std::make_unique<GateComponent>();
    gate->gatePos = {x, 0, -4};
    return World()->CreatEntity()->Add(std::move(gate));
  }
  static std::shared_ptr<FormatioRoleData> Gear(std::string function, float f1 = 0, float f2 = 0, float f4 = 0) {
    auto gear = std::make_shared<FormatioRoleData>();
    gear->creatTargetFun = std::move(function);
    gear->creatTargetF1 = f1;
    gear->creatTargetF2 = f2;
    gear->creatTargetF4 = f4;
    return gear;
  }

  Ptr<FormationComponent> board;
  Ptr<LevelComponent> level;
};

TEST_F(CombatWaveTest, AWaveIsPreviewedThenSpawnsOneEnemyASecondAndIsCountedOnce) {
  LoadLevel(false);
  RunSteps();
  EXPECT_NE(level->bossComingEffect, -1);
  // The two entries for hero 29, of two and of one, are merged into one line of 3, and the boss 39
  // has the second line.
  const auto lines = WavePreview::GetEnemyMainComingInfo(*level);
  ASSERT_EQ(Count(lines), 2);
  EXPECT_EQ(std::tuple(lines[0].num, lines[1].isBoss), std::tuple(3, true));

  Fight(2);
  // After two seconds two of the four enemies are out, and the coming-boss effect has been cleared
  // to -1.
  EXPECT_EQ(std::tuple(level->bossComingEffect, level->count, level->nowStep), std::tuple(-1, 2, 1));
  RunSeconds(2);
  // Each kind is listed once, although three units of 29 were sent.
  EXPECT_THAT(level->hasCreatedEnemyID, ElementsAre("29", "39"));
  EXPECT_EQ(std::tuple(level->count, level->nowStep, level->canGetCoin), std::tuple(4, 0, 12));
  EXPECT_EQ(PosOf(Walkers()[0]).z, 26);
  // The stage's AtkScale of 2 times the wave's 3 makes 6. Hero 19 has the same attack in its row
  // as 29, so a fresh recruit gives the unscaled value.
  EXPECT_FLOAT_EQ(UnitOf(Walkers()[0])->atk, 6 * UnitOf(Recruit({}))->baseAtk);

  BulletUtility::HitTarget(-1, Walkers()[0]->id, MakeBullet(1e6f), false);
  // Stopping moves on to wave 1, and since row 7002 is still to come the level is not over.
  level->triggerStop = true;
  RunSteps(2);
  EXPECT_EQ(std::tuple(level->kill, level->nowWave, level->isOver), std::tuple(1, 1, false));
}

TEST_F(CombatWaveTest, AWallWavePreparedTwiceHasOneWallWhoseDoorsLetTheEnemiesOut) {
  LoadLevel(false, 1);
  // The level forgets its wall before the wave is prepared again, so the second pass cannot rely
  // on this id to avoid building another.
  level->wallID = 0;
  LevelUtility::TriggerMainWaveEveLevel(level);
  ASSERT_EQ(World()->GetEntitys<WallComponent>().size(), 1);
  EXPECT_EQ(PhyUtility::mapSizeYTop, 17.5f);
  Fight(1);
  // Enemies come out just beyond the map's top edge, which the wall has set to 17.5, and not at 26
  // as in the wave without a wall.
  EXPECT_EQ(PosOf(Walkers()[0]).z, 17.6f);
  EXPECT_TRUE(level->isOver);
}

TEST_F(CombatWaveTest, AnOrdinaryEndlessWaveInterleavesItsLanes) {
  LoadLevel(true, 1);
  const EnemyCreators& creators = level->nowEnemyCreatDatas;
  ASSERT_EQ(Count(creators), 4);
  // Neighbours in the queue differ in lane, while the first and third share one.
  EXPECT_NE(creators[0]->groupTrack, creators[1]->groupTrack);
  EXPECT_EQ(creators[0]->groupTrack, creators[2]->groupTrack);
  EXPECT_EQ(std::tuple(creators[0]->creatTime, creators[0]->level), std::tuple(3, 2));

  Fight(0.6f);
  const int lane = creators[0]->groupTrack;
  EXPECT_EQ(GroupOf(Walkers()[0]), lane);
  // Lanes lie 7.8 apart around lane 2: lane 1 is centred on x -7.8 and lane 3 on 7.8. The
  // tolerance of 1 leaves room for scatter within the lane.
  EXPECT_NEAR(PosOf(Walkers()[0]).x, 7.8f * static_cast<float>(lane - 2), 1);
}

TEST_F(CombatWaveTest, ABossWaveBeyondTheTableBuildsItsWallButNeverSpawnsIt) {
  LoadLevel(true, 99);
  Fight(4);
  EXPECT_EQ(World()->GetEntitys<WallComponent>().size(), 1);
  // The wall's 89 is in the group but must not show up here, since it is built with the wave and
  // not sent out as an enemy.
  EXPECT_THAT(level->hasCreatedEnemyID, testing::UnorderedElementsAre("28", "29", "39"));
  // All are out, so the count moves from 99 to 100, and an endless level does not end.
  EXPECT_EQ(std::tuple(level->nowStep, level->nowWave, level->isOver), std::tuple(0, 100, false));
  for (const int sent : level->wayInftDoorEmenys) EXPECT_LE(sent, 2);
}

TEST_F(CombatWaveTest, FuryDoublesEveryHalfMinuteOutlastsARecalculationAndCalmsByItsRate) {
  LoadLevel(true);
  const auto enemy = MakeUnit(1);
  FuryComponent& fury = *Spawn<FuryComponent>()->Get<FuryComponent>();
  const auto scales = [this] { return std::tuple(level->totalAtkScale, level->totalAtkSpeedScale, level->isFury); };
  const auto runTo = [&](float seconds) {  // And a few steps more, for what the two timers round differently.
    while (fury.nowWaveTime < seconds) RunSteps();
    RunSteps(5);
  };
  fury.furyStart = true;
  // Starting at 89 leaves one second to the first doubling at 90; the later ones come at 120 and
  // 150.
  fury.nowWaveTime = 89;
  runTo(90);
  EXPECT_EQ(fury.furyAddRate, 2);
  // The rate is added to the level's own scales, 2 for attack and 1 for speed, which gives 4 and
  // 3.
  EXPECT_EQ(scales(), std::tuple(2.0f + 2, 1.0f + 2, true));
  // A recalculation works out the unit's figures anew, and the fury's speed has to be in them
  // again.
  UnitOf(enemy)->triggerCal = true;
  RunSteps();
  EXPECT_EQ(UnitOf(enemy)->atkSpeed, 2);

  runTo(120);
  EXPECT_EQ(fury.furyAddRate, 4);
  runTo(150);
  EXPECT_EQ(fury.furyAddRate, 8);
  EXPECT_EQ(scales(), std::tuple(2.0f + 8, 1.0f + 8, true));
  EXPECT_EQ(UnitOf(enemy)->atkSpeed, 8);
  runTo(160);
  fury.furyStart = false;
  RunSteps();
  // Calming takes off what the rate had added: 2 + 8 goes back to 2, and 1 + 8 to 1.
  EXPECT_EQ(scales(), std::tuple(2.0f, 1.0f, false));
  EXPECT_EQ(std::tuple(fury.furyAddRate, fury.nowWaveTime, fury.addFuryTime), std::tuple(1.0f, 0.0f, 0.0f));
}

TEST_F(CombatWaveTest, ASurplusUnitWaitsUntilAnActiveOneGoes) {
  board->maxManpower = 1;
  const auto active = Recruit({}), waiting = Recruit({});
  // The third is destroyed before any step has run, so it must be counted neither as active nor as
  // waiting.
  Recruit({})->Destory();
  RunSteps();
  EXPECT_EQ(std::tuple(board->manpower, board->unManpower), std::tuple(1, 1));
  // Waiting shows in two places, the unit's ban on acting and the ban on its buffs, and both must
  // be lifted when it takes the free place.
  EXPECT_TRUE(UnitOf(waiting)->IsBanAction() && waiting->Get<BuffComponent>()->ban);

  active->Destory();
  RunSteps();
  EXPECT_EQ(std::tuple(board->manpower, board->unManpower), std::tuple(1, 0));
  EXPECT_FALSE(UnitOf(waiting)->IsBanAction() || waiting->Get<BuffComponent>()->ban);
}

TEST_F(CombatWaveTest, ABlockedGateSendsUnitsThroughTheNextWhoseIllusionGearThenCools) {
  LoadLevel(false);
  // Room for all, so that manpower does not limit who passes.
  board->maxManpower = 9;
  MakeGate(0)->doorGearData = {Gear("BlockGateGear")};
  // The test keeps its own hold on this gear to read its state after the gate has used it.
  const auto illusionGear = Gear("IllusionGateRight", 50, 20, 2);
  MakeGate(5)->doorGearData = {illusionGear};
  RunSteps();

  for (int i = 0; i < 3; ++i) Recruit({0, 0, -3});
  RunSteps();
  const EntityList illusions = World()->GetEntitys<AutoDeathComponent>();
  ASSERT_EQ(illusions.size(), 2);
  EXPECT_EQ(PosOf(illusions[0]).x, 5.1f);
  EXPECT_FLOAT_EQ(UnitOf(illusions[0])->maxHp, UnitOf(Walkers()[0])->maxHp / 2);
  // Illusions take no manpower: three recruits and two illusions still count as 3.
  EXPECT_EQ(board->manpower, 3);
  RunSeconds(2);
  EXPECT_EQ(illusionGear->freeF1, 0);
}

TEST_F(CombatWaveTest, ACopyGateDuplicatesItsKindWithItsBuffsWhileChargeAndManpowerLast) {
  LoadLevel(false);
  board->maxManpower = 3;
  const auto gate = MakeGate(0);
  gate->doorGearCdData = {Gear("CopyGateInfantry"), Gear("CopyGateMage")};
  for (const auto& charge : gate->doorGearCdData) charge->freeF1 = 1;
  // Only the first recruit carries the buff, so finding it on the third walker shows that the copy
  // was made from the first and took its buffs along.
  BuffUtility::AddBuffToTarget(Recruit({}), "Fear", true, 9);
  Recruit({});
  RunSteps();
  // Two recruits and one copy fill the manpower of 3, so the second recruit gets no copy.
  ASSERT_EQ(Walkers().size(), 3);
  EXPECT_TRUE(BuffUtility::GetBuff(Walkers()[2], "Fear"));
  // Both charges were given a freeF1 of 1, and after 1.1 seconds the gate must have dropped them.
  RunSeconds(1.1f);
  EXPECT_TRUE(gate->doorGearCdData.empty());
}

TEST_F(CombatWaveTest, TheDuelHeroKeepsItsShareOfHealthAcrossTheSuperForm) {
  constexpr char kRows[] =
      R"([{"ID": "19", "HpScale": 1, "AtkScale": 1}, {"ID": "19-4", "HpScale": 4, "AtkScale": 1}])";
  // Both tables get the same rows, so the result does not depend on which one is read.
  SetRows<HolidayLevelDataHandler>(kRows);
  SetRows<Holiday2LevelDataHandler>(kRows);
  OnoComponent& duel = *Spawn<OnoComponent>()->Get<OnoComponent>();
  duel.chooseHeroID = "19";
  UnitOf(DuelHero::CreatHero({}))->hp /= 2;

  // The first pass turns the hero into 19-4, whose HpScale is 4, and the second turns it back. The
  // share of health must be 0.7 in both, although the maximum differs.
  for (const auto& [powerTime, id] : {std::pair{5.0f, "19-4"}, {0.0f, "19"}}) {
    duel.star = 4;
    duel.powerTime = powerTime;
    DuelHero::FixedUpdate();
    // The former shape must be gone once the new one stands. The hero is looked up afresh by
    // heroid in each pass for that reason.
    ASSERT_EQ(Walkers().size(), 1);
    const UnitComponent& hero = *World()->Get<UnitComponent>(duel.heroid);
    EXPECT_EQ(hero.heroId, id);
    EXPECT_FLOAT_EQ(hero.hp / hero.maxHp, 0.7f);
  }
  World()->Get<UnitComponent>(duel.heroid)->isWillDead = true;
  EXPECT_FALSE(DuelHero::isCanStarUp());
}

}  // namespace

// All buffs, with the shipped rows and templates. Any fault that one of them logs fails these tests.
#include "battle/buffs/SkillKit.h"
#include "config/tables/units/EnemySkillData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "tests/support/ArmedUnitTest.h"

namespace {

// The tests split this at single spaces. Adjacent literals join without a gap, so a line that lost
// its last space would fuse two names into one. The first test checks the count, so a name added
// here needs the 121 there raised as well.
constexpr char kEveryBuffName[] =
    "AddInvincibleShieldWhenStart AddSpeed AxeStrengthened BigLFire BigLWater BigLazer Bleeding BombObj "
    "BowArrowStrengthened Buff_Shield BulletHitExpo BulletSizeGradual Burning CallFireRain ChanceCombo "
    "ChanceToAddPoison ChanceToHitAddBleeding ChanceToHitAddVertigo ChanceToPenetration ChanceToPush "
    "CombieBastEffect ConsecutiveThrows CopyDoorGo CounterInjury Counterattack CrazySpear "
    "CreatNewBulletFollowEffect DeadLeftBomb DeadRevive DiciFall DiciOneGear DmgReduce Doppelganger EnterInto "
    "ExplodingArrows ExplodingRingFire FarthestThrow Fear FengFall FengOneGear FirstHitBigger FrostGear "
    "GearLevelDownFall Heal HealRound HitExplosion HitTargetPush HolyShieldBlessing HumanCannons "
    "IceDestoryOneGear IceRockFall ImpregnableFortress IntoShield InvincibleShield JudgmentShieldAbsorb JumpFront "
    "KingArrowRain KingJudgmentShield KingRaiseDead KingRollingWood LevelDownOneGear Lightning MachineShootAction "
    "MeleeAction Morale MoreStrike MoveShockwave NinjaDarts OutburstOfAnger OutburstOfAngerDragon Poison "
    "PoisonExpo PowerSpear ProtectAOE Push PushFroce RandomArrows RandomShooting RangeSplash RapidDamage "
    "RockDestoryOneGear RockFall RollingWood RushCurve RushDamage SendBack ShieldReduction ShieldStrikeWave "
    "ShotAction ShotActionEx1 ShotActionPlayEffect ShotActionReplaceBullet ShotActionReplaceBullet2 "
    "ShotActionUseAllBulllet ShotOtherArrow ShotOtherArrowE ShotRowArrow SlashMeleeAction Slow SpiritualWeapons "
    "Stomp StoneBone StoneRaging StraightRush SummonCavalry SurroundAction SweepAttack Transfer TransferLine "
    "TripleHit TurnToShootAction UnitPowerUp Velocity Vertigo VolleyAction VortexFall VortexOneGear WallAdsRepair "
    "WallShootAction WarriorsAttacks Woodenhead";

}  // namespace

class EveryBuffTest : public ArmedUnitTest {
 protected:
  // Calls GameTest's version directly, passing over whatever ArmedUnitTest does in its own,
  // because the tests here build their worlds themselves through StartField, many times in one
  // run.
  void SetUp() override { GameTest::SetUp(); }

  // Starts a new world with these systems, a castle whose board has gates at x -6, 0 and 6, and a
  // wall that the board knows by its id. Board and wall have to stand before a test gives out
  // buffs, as a skill may look them up when it is added or used.
  void StartField() {
    StartBattle({"EntrySystem", "BuffSystem", "ProtectAOEDmgSystem", "UnitCtrlSystem", "PhySystem",
                 "BulletMoveToTargetSystem", "BulletSystem", "AutoDestorySystem", "AnimatorSystem", "FollowSystem",
                 "Render3DSystem", "DisappearExplodeSystem"});
    Spawn<BuffUnifyComponent>();
    castle = Spawn<FormationComponent>();
    const Ptr<EcsEntity> wall = Sturdy(MakeUnit(TeamComponent::kPlayer));
    wall->Add<WallComponent>();
    FormationComponent& board = *castle->Get<FormationComponent>();
    board.WallID = wall->id;
    board.doorPos = {{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}};
    board.isEditorMode = false;
  }

  // Raises base, maximum and current health together, so that the unit does not count as wounded.
  // It returns the same unit and can thus wrap the call that makes it.
  static Ptr<EcsEntity> Sturdy(Ptr<EcsEntity> unit) {
    UnitOf(unit)->baseHp = UnitOf(unit)->maxHp = UnitOf(unit)->hp = 1e6f;
    return unit;
  }

  /// Those of a shipped row that has this buff; else harmless ones.
  static BuffParams ParamsFor(std::string_view name) {
    // The first row with the name wins, and enemy skills come before upgrades.
    for (const Ptr<const EnemySkillData> r : EnemySkillDataHandler::Instance().GetDatas()) {
      if (r->BuffName == name) return {r->F1, r->F2, r->F3, r->F4, r->F5, r->F6, r->F7, r->F8, r->F9, r->F10};
    }
    // Rows with an UpgradeBuff are passed over even if the name matches.
    for (const Ptr<const RogueData> row : RogueDataHandler::Instance().GetDatas()) {
      if (row->BuffName == name && row->UpgradeBuff.empty()) return GameEnetityFactory::UpgradeParams(*row, false);
    }
    // Neither table has numbers for the name: seven ones stand in, then the name of a prefab in f8
    // and f9, with f8 left empty for CombieBastEffect.
    const std::string look = name == "JudgmentShieldAbsorb" ? PrefabName::Kings_11005_Shiled : kArrow;
    return {1, 1, 1, 1, 1, 1, 1, name == "CombieBastEffect" ? "" : look, look};
  }

  /// Does all that may set a buff off: the skill button, a hit either way, and the start of an action.
  static void Provoke(Ptr<EcsEntity> owner, Ptr<EcsEntity> other) {
    // Target and AI choice are set first, so that a skill which reads them on use finds the other
    // unit. The strikes do 1 damage each, since they are meant to set off reactions and not to
    // kill.
    owner->Get<AIComponent>()->followTarget = other->id;
    owner->Get<AIComponent>()->aiChoose = "AIMoveToTarget";
    BuffUtility::TriggerBuffActivelyUse(owner);
    Strike(other, owner, 1);
    Strike(owner, other, 1);
  }

  // Delivers a hit at once, without flight or collision: the bullet is made on the victim's spot,
  // the hit is reported by hand, and the bullet is destroyed so that it cannot strike again in a
  // later step. Shooter and victim may be the same unit.
  static void Strike(Ptr<EcsEntity> shooter, Ptr<EcsEntity> victim, float damage) {
    const auto bullet = GameEnetityFactory::CreatBullet(kArrow, shooter->id, TeamOf(shooter), damage, PosOf(victim));
    BulletUtility::HitTarget(shooter->id, victim->id, bullet, false);
    bullet->Destory();
  }

  Ref<EcsEntity> castle;
};

TEST_F(EveryBuffTest, TheFactoryKnowsEveryNameThatCodeOrTablesUse) {
  // Catches a name lost from the list, which the loop over the names would not notice.
  EXPECT_EQ(Count(Split(kEveryBuffName, ' ')), 121);
  for (const std::string& name : Split(kEveryBuffName, ' ')) EXPECT_TRUE(BuffFactory::CreateBuff(name)) << name;
  // The lookup is exact: Buff_Shield and Poison exist, yet Shield and poison do not.
  for (const char* name : {"Shield", "Damage", "FastSpear", "poison"}) EXPECT_FALSE(BuffFactory::CreateBuff(name));
  // An enemy skill must name a known buff, while an upgrade row may leave the name empty.
  for (const Ptr<const EnemySkillData> row : EnemySkillDataHandler::Instance().GetDatas())
    EXPECT_TRUE(BuffFactory::Has(row->BuffName)) << row->SkillID;
  for (const Ptr<const RogueData> row : RogueDataHandler::Instance().GetDatas())
    EXPECT_TRUE(row->BuffName.empty() || BuffFactory::Has(row->BuffName)) << row->ID;
}

// Five duels run side by side in one world for each buff, one for each way to lose somebody.
TEST_F(EveryBuffTest, EachSurvivesTheDeathOfItsOwnerItsTargetAndItsWorld) {
  // The order matters: up to kOwnerRemoved the owner is the victim, after it the target, and
  // kLosses is the number of duels.
  enum Loss { kOwnerKilled, kOwnerRemoved, kTargetKilled, kTargetRemoved, kWorld, kLosses };
  for (const std::string& name : Split(kEveryBuffName, ' ')) {
    SCOPED_TRACE(name);
    StartField();
    std::vector<std::pair<Ref<EcsEntity>, Ref<EcsEntity>>> duels;
    for (int loss = 0; loss < kLosses; ++loss) {
      // The duels stand at x -8, -4, 0, 4 and 8, with 3 between the two fighters.
      const float x = static_cast<float>(loss) * 4 - 8;
      const auto owner = MakeFighter(0, {x, 0, 12}), other = MakeFighter(1, {x, 0, 15});
      // Makes the owner a gate too, for buffs such as CopyDoorGo that work on one.
      owner->Add<GateComponent>();
      UnitOf(owner)->parent = castle->id;
      // An ordinary attack comes first, so that buffs which alter or follow a shot have one to
      // work with.
      BuffUtility::AddBuffToTarget(owner, "ShotAction", false, -1, Attack(), owner->id);
      // Given twice, so that the renewal of a running buff is tried as well as its start.
      for (int again = 0; again < 2; ++again)
        BuffUtility::AddBuffToTarget(owner, name, true, -1, ParamsFor(name), other->id);
      Provoke(owner, other);
      duels.emplace_back(owner, other);
    }
    RunSeconds(0.2f);

    // A carrier of a boss's strike may be gone already.
    for (const Loss loss : {kOwnerKilled, kOwnerRemoved, kTargetKilled, kTargetRemoved}) {
      // kWorld is not among these losses; its duel goes on until Shutdown. The pairs hold Refs, so
      // a unit that has vanished in the meantime reads as null and is skipped.
      const Ptr<EcsEntity> victim = loss <= kOwnerRemoved ? duels[loss].first : duels[loss].second;
      if (!victim) continue;
      if (loss == kOwnerKilled || loss == kTargetKilled) {
        // A deadly blow leaves the dying to the game, whereas Destory takes the entity out with no
        // blow at all.
        Strike(victim, victim, 1e4f);
      } else {
        victim->Destory();
      }
    }
    RunSeconds(1.2f);
    // Sets the last duel going again, so that the world ends with fresh effects still under way.
    if (const auto& [owner, other] = duels[kWorld]; UnitOf(owner) && UnitOf(other)) Provoke(owner, other);
    RunSteps(5);
    GameCore::Shutdown();
  }
}

/// This finds a clip that a figure lacks, and a template that does not fit its buff.
TEST_F(EveryBuffTest, EveryShippedUnitCanUseAllItsSkillsAndUpgrades) {
  for (const Ptr<const HeroData> row : HeroDataHandler::Instance().GetDatas()) {
    if (row->Skills.empty() || row->Type == HeroType::Machine) continue;
    SCOPED_TRACE(row->ID);
    StartField();
    UnitOrder order;
    order.id = row->ID;
    order.pos = {0, 0, 12};
    // A row id such as 10001-4 gives a unit of four stars, and the part before the dash finds the
    // upgrades that target it.
    order.star = row->ID.ends_with("-4") ? 4 : 1;
    order.rare = 1;
    order.parentid = castle->id;
    hero = row->Type == HeroType::King ? GameEnetityFactory::CreatKing(order) : GameEnetityFactory::CreatHero(order);
    for (const Ptr<const RogueData> upgrade : RogueDataHandler::Instance().GetDatas()) {
      if (!upgrade->BuffName.empty() && upgrade->Target == BeforeFirst(row->ID, '-'))
        UnitOf(hero)->entrys.push_back("AddEffect_" + upgrade->ID);
    }
    // The upgrades went in as entries, and this asks for the recalculation that applies them. A
    // step has to run for that before the hero is provoked.
    UnitOf(hero)->triggerCal = true;
    hero->Get<AIComponent>()->ban = false;
    // A million health keeps the target standing through nine seconds of skills; the mate beside
    // the hero is for those that need one.
    enemy = Sturdy(MakeFighter(1, {0, 0, 15}));
    MakeFighter(0, {2, 0, 12});
    RunSteps();
    Provoke(hero, enemy);
    // Low health is for skills that wait for wounds, and the blow of 1e7 later on for those that
    // wait for death.
    UnitOf(hero)->hp = UnitOf(hero)->maxHp * 0.4f;
    RunSeconds(9);
    Strike(enemy, hero, 1e7f);
    RunSeconds(1.5f);
  }
}

TEST_F(EveryBuffTest, ADoubleGetsTwoClonesOfHisStrengthWhateverHisNumbers) {
  StartField();
  const Ptr<EcsEntity> original = MakeFighter(TeamComponent::kPlayer, {0, 0, 5});
  // An unusual number, so that clones with an attack of their own would show.
  UnitOf(original)->baseAtk = UnitOf(original)->atk = 321;
  BuffUtility::AddBuffToTarget(original, "Doppelganger", true, -1, {.f1 = 5}, original->id);
  RunSteps(3);
  UnitList clones = UnitUtility::GetFirendList(original, TeamOf(original), 0, false);
  // Keeps only the clones, whose heroId is 10014, and drops other friends such as the wall.
  std::erase_if(clones, [](Ptr<EcsEntity> unit) { return UnitOf(unit)->heroId != "10014"; });
  ASSERT_EQ(Count(clones), 2);
  for (const Ptr<EcsEntity> clone : clones) {
    EXPECT_FLOAT_EQ(std::abs(PosOf(clone).x), 2);
    EXPECT_FLOAT_EQ(UnitOf(clone)->baseAtk, 321);
    // A clone with the buff could make clones of its own.
    EXPECT_FALSE(BuffUtility::GetBuff(clone, "Doppelganger"));
  }
  GameCore::Shutdown();
}

// Two carriers stand in each world: one has the buff cleared and must show no trace of it, the
// other is destroyed with the buff still on.
TEST_F(EveryBuffTest, EachLetsGoOfItsCarrierWhenItIsTakenAwayAndGoesQuietlyWithHim) {
  for (const std::string& name : Split(kEveryBuffName, ' ')) {
    // The moments range from just after the start to several seconds in, to catch a buff at
    // different stages of its course.
    for (const float seconds : {0.05f, 0.3f, 0.7f, 1.5f, 4.3f}) {
      SCOPED_TRACE(name + " " + ToText(seconds));
      StartField();
      UnitList owners;
      for (const float x : {-2.0f, 2.0f}) {
        const Ptr<EcsEntity> owner = Sturdy(MakeFighter(0, {x, 0, 12})), other = Sturdy(MakeFighter(1, {x, 0, 15}));
        UnitOf(owner)->parent = castle->id;
        owner->Get<AIComponent>()->ban = false;
        for (int again = 0; again < 2; ++again)
          BuffUtility::AddBuffToTarget(owner, name, true, -1, ParamsFor(name), other->id);
        Provoke(owner, other);
        // The provocation may have killed or removed the owner. If he is still there he is
        // revived, so that the checks below see what the buff left behind and not his death.
        if (const Ptr<UnitComponent> unit = UnitOf(owner)) {
          unit->isDead = false;
          unit->hp = unit->maxHp;
        }
        owners.push_back(owner);
      }
      const Ref<EcsEntity> kept = owners[0], removed = owners[1];
      RunSeconds(seconds);
      if (removed) removed->Destory();
      if (!UnitOf(kept)) continue;  // A bomb or a boss's strike takes its carrier away.
      BuffUtility::ClearBuffByName(kept, name);
      BuffUtility::ClearBuffByName(kept, "InvincibleShield");  // Some hand it out, for a time of its own.
      RunSteps(2);
      if (!UnitOf(kept)) continue;
      const UnitComponent& unit = *UnitOf(kept);
      // These are counts of holds on the unit, so a buff that took one and did not give it back
      // leaves a number above zero.
      EXPECT_EQ(std::tuple(unit.banAction, unit.banDirCtrl, unit.invincible, unit.noEffectByBuff),
                std::tuple(0, 0, 0, 0));
      EXPECT_FALSE(kept->Get<AIComponent>()->ban || unit.isActing);
      EXPECT_FALSE(kept->Get<BuffComponent>()->banActionBuff);
      EXPECT_FALSE(kept->Get<HudComponent>()->ban);
      GameCore::Shutdown();
    }
  }
}

// A wave that mends itself, against heroes who come at it one at a time.
#include "battle/combat/waves/EnemySpawner.h"
#include "battle/combat/waves/LevelUtility.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/stages/StageData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "tests/support/CombatTest.h"

namespace {

class HealingWaveTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    StartBattle({"TimeSystem", "EntrySystem", "AISystem", "BuffSystem", "ProtectAOEDmgSystem", "UnitCtrlSystem",
                 "WallCtrlSystem", "PhySystem", "BulletMoveToTargetSystem", "BulletSystem", "AutoDestorySystem",
                 "AnimatorSystem", "CommonEffectSystem", "FollowSystem", "Render3DSystem", "DisappearExplodeSystem"});
    const Ptr<EcsEntity> wall = MakeUnit(TeamComponent::kPlayer, kWall);
    wall->Add<WallComponent>();
    UnitOf(wall)->maxHp = UnitOf(wall)->hp = 1e9f;
    FormationComponent& board = *Spawn<FormationComponent>()->Get<FormationComponent>();
    board.WallID = wall->id;
    board.isEditorMode = false;
  }

  /// All of a stage's wave at once, as strong as there.
  static void SpawnWave(std::string_view stageId, int wave) {
    const Ptr<LevelComponent> level = Spawn<LevelComponent>()->Get<LevelComponent>();
    const Ptr<const StageData> stage = StageDataHandler::Instance().Get(stageId);
    ASSERT_TRUE(stage);
    level->totalAtkScale = stage->AtkScale;
    level->totalHpScale = stage->HpScale;
    const auto row = LevelEvoDataHandler::Instance().Get(fmt::format("{}{:03}", stageId, wave));
    ASSERT_TRUE(row);
    for (const auto& creator : LevelUtility::GetEnemyCreatDatas(*row, level)) {
      for (int i = 0; i < creator->creatTime * creator->oneTimeCreatCount; ++i)
        EnemySpawner::SpawnEnemy(*level, *creator);
    }
  }

  static std::vector<Ptr<EcsEntity>> Foes() {
    std::vector<Ptr<EcsEntity>> foes;
    for (const Ptr<EcsEntity> unit : World()->GetEntitys<UnitComponent, TeamComponent>()) {
      if (TeamOf(unit) == TeamComponent::kEnemy) foes.push_back(unit);
    }
    return foes;
  }

  static std::string Describe(const std::vector<Ptr<EcsEntity>>& units) {
    std::vector<std::string> texts;
    for (const Ptr<EcsEntity> unit : units)
      texts.push_back(fmt::format("{} {:.0f}/{:.0f}", UnitOf(unit)->heroId, UnitOf(unit)->hp, UnitOf(unit)->maxHp));
    return Join(texts, ", ");
  }

  static constexpr Vec3 kWall{0, 0, -2.3f};
};

/// The third wave of the sixty-ninth elite stage: four Lantern Wraiths, whose lanterns mend all around them, and four
/// Icicle Imps, all shooting from afar. The king shoots from the wall, and a Ram Rider rides out of a door every two
/// seconds; each falls in the wave's fire, most before their second blow. What the blows take off must outlast the
/// mending, or the wave stands for good.
TEST_F(HealingWaveTest, AWaveOfHealersFallsToHeroesWhoComeOneAtATime) {
  SpawnWave("20069", 3);
  ASSERT_EQ(Foes().size(), 8u);
  ASSERT_TRUE(GameEnetityFactory::CreatKing({.id = "11002", .pos = kWall, .level = 10, .rare = 2}));

  constexpr float kEvery = 2, kLongestWave = 300;
  int riders = 0;
  for (float second = 0; second < kLongestWave && !Foes().empty(); second += kEvery) {
    const Vec3 door = kWall + Vec3(-6 + 6.0f * static_cast<float>(riders++ % 3), 0, 0.8f);
    ASSERT_TRUE(GameEnetityFactory::CreatHero({.id = "10010", .pos = door, .level = 40, .star = 3, .rare = 3}));
    RunSeconds(kEvery);
  }
  EXPECT_TRUE(Foes().empty()) << "Standing after " << riders << " riders: " << Describe(Foes());
}

}  // namespace

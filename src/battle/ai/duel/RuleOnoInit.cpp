// Builds the duel's field. Its board is never shown, and its wall is only scenery.
#include "battle/ai/duel/DuelState.h"
#include "battle/ai/setup/BattleSetUp.h"
#include "battle/ai/setup/StartingPieces.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/presentation/field/WallRender.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/modes/BattleModes.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/MyTime.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "services/analytics/SimTrackUtility.h"

namespace {

class RuleOnoInit : public DuelState {
  void Enter() override {
    const StageData& stage = *MainGame::ChosenStage();
    SimTrackUtility::LevelStart(stage.ID);

    BattleSetUp setUp(SoundAssetsEnum::MaoXianBGM, stage.ID, UserStageData_Utility::GetChooseDegree(), false);
    // The duel component sits on the board's entity and is filled before CreatHud, which copies
    // its level and experience.
    OpenMatch(*setUp.CreatBoard(UserCastleData_Utility::GetCastleCoin())->Add<OnoComponent>());
    CreatHud();
    setUp.BringOwnGears();
    setUp.SetManpower(stage);

    FormationComponent& board = Battle::Board();
    StartingPieces::LayOut(board, stage);
    // This list is shared beyond one battle, so entries left by an earlier one are dropped.
    GameKnowledgeData::useReFunGearChoose.clear();
    auto boosted = UserDailyBuffData_Utility::GetDailyBuffHeroRogue(false);
    board.advRogue = std::move(boosted.rogueIds);
    board.advRogueHero = std::move(boosted.heroIds);
    MakeScenery(*setUp.BuildCastle());
  }

  static void OpenMatch(OnoComponent& duel) {
    const GameRuleData& rule = GameRule(UserActivity_Utility::GetTimeActivityAdventureRuleKey("Holiday1OpenRule"));
    duel.maxEnergy = ToInt(rule.F1);
    duel.powerTime = rule.F2;
    // RuleOnoFightGameOver saves this total after a won bout, so experience carries over from
    // match to match. The level is not read from the save but looked up from the total again.
    duel.exp = UserOnoData_Utility::OnoExp();
    duel.herolevel = DuelHero::Table().ExpToLv(duel.exp);
    duel.startTime = MyTime::SystemTime();
  }

  static void CreatHud() {
    const Ptr<EcsEntity> entity = GameCore::World()->CreatEntity();
    const Ptr<OnoInGameUIComponent> hud = entity->Add<OnoInGameUIComponent>();
    entity->Add<MainInGameUIComponent>();
    // Old and new level start equal, so comparing them shows no rise before any experience is
    // earned.
    hud->nowHeroLv = hud->oldHeroLv = Duel().herolevel;
    hud->nowExp = static_cast<float>(Duel().exp);
  }

  static void MakeScenery(EcsEntity& wall) {
    wall.Get<HudComponent>()->ban = true;
    // Both are raised by one instead of being set, so other effects that raise and lower them
    // leave the wall's own share in place.
    ++wall.Get<UnitComponent>()->ghost;
    ++wall.Get<UnitComponent>()->invincible;
    // The wall may lack either component, hence the tests; a radius of 0 leaves it no extent.
    if (const Ptr<ColliderComponent> shape = wall.Get<ColliderComponent>()) shape->radius = 0;
    if (const Ptr<FRigidComponent> body = wall.Get<FRigidComponent>()) body->radius = 0;
    // Doors count from 0 here, so these are the left and right ones, and the middle door, 1, is
    // left as it is.
    for (const int outerDoor : {0, 2}) BoardScene::Widget<WallRender>(wall.id)->ShowDoorBlock(outerDoor, true);
  }
};

}  // namespace

REGISTER_NODE(RuleOnoInit);

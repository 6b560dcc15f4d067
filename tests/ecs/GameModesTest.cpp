#include "config/tables/stages/StageData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/LobbyUIComponent.h"
#include "ecs/components/RuleComponent.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/factory/PrefabRes.h"
#include "ecs/modes/BattleModes.h"
#include "ecs/modes/EcsGameStarter.h"
#include "ecs/modes/LobbyGame.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "engine/scene/templates/Templates.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/MyTime.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "tests/ecs/NodeLender.h"
#include "tests/support/GameTest.h"
#include "views/UI_BaseDialogUI.h"

namespace {

/// A real mode without its systems, which would want a whole game around them.
template <class Mode>
struct Bare : Mode {
  // The member belongs to a base that depends on the template parameter, so it is found only
  // through this.
  void InitEcsSystem() override { this->systemMgr.AddSystem(std::make_unique<NodeLender>()); }
};

/// A real mode with its systems, held before its first frame.
template <class Mode>
struct Unstarted : Mode {
  std::vector<std::string> systems;

  // With no scene and no resources to wait for, Start is reached within StartGame, which lets
  // SystemsOf read the names straight away.
  std::string GetScenePath() override { return {}; }
  ResDataGroup NecessaryRes() override { return {}; }
  void Start() override { systems = this->systemMgr.Names(); }
};

class GameModesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    TemplateLibrary::OfScenes().Define(R"({"GameScene_G": {}, "GameScene_MX": {}, "GameScene_MXTwo": {}})");
    Templates::Define(R"({
      "Base_MyRuleInft": {"TransformComponent_ECS": {}, "Render3DComponent_ECS": {}, "RuleComponent_ECS": {}},
      "Base_MyRuleOno": {"extends": "Base_MyRuleInft"}})");
  }

  template <class Mode>
  void Enter(std::string_view location) {
    GameCore::EcsMgr()->StartGame<Bare<Mode>>();
    // StartGame returns while loading is still going on; the location is set once the mode has
    // been entered.
    WaitUntil([location] { return GameKnowledgeData::escGameLocate == location; });
    Wait(1);
  }

  template <class Mode>
  static std::vector<std::string> SystemsOf() {
    GameCore::EcsMgr()->StartGame<Unstarted<Mode>>();
    // Copied out, because the game that owns the list is destroyed on the next line.
    auto names = Cast<Unstarted<Mode>>(GameCore::EcsMgr()->nowGame())->systems;
    GameCore::EcsMgr()->DestoryGame();
    return names;
  }
};

TEST_F(GameModesTest, FromTheLobbyToABattleAndBackLeavesNothingBehind) {
  Enter<LobbyGame>("lobby");
  EXPECT_TRUE(GameCore::World()->GetSingleCompoent<LobbyUIComponent>());
  // Counted before the battle, to be compared after the return to the lobby.
  const int nodesInLobby = Count(Scene::Top().GetAllInTree<Behaviour>()) + Count(Scene::Roots());

  GameCore::EcsMgr()->StartGame<Bare<InftGame>>();
  EXPECT_TRUE(IsShown("LoadingUI"));
  WaitUntil([] { return GameKnowledgeData::escGameLocate == "inft"; });
  EXPECT_FALSE(IsShown("LoadingUI"));
  EXPECT_EQ(Scene::Name(), "GameScene_G");
  const Ref<EcsEntity> rule = GameCore::World()->GetSingleCompoentEntity<RuleComponent>();
  const Ref<Node> ruleNode = rule->Get<Render3DComponent>()->sp;
  // Leaves the battle paused, so that the check for 1 below shows the time scale being reset.
  MyTime::timeScale = 0;

  Enter<LobbyGame>("lobby");
  EXPECT_FALSE(rule || ruleNode);
  EXPECT_EQ(MyTime::timeScale, 1);
  EXPECT_EQ(Count(Scene::Top().GetAllInTree<Behaviour>()) + Count(Scene::Roots()), nodesInLobby);

  // Counted only after one complete round trip. Objects created once, on the first visit to a
  // battle, are then already included and do not look like leaks.
  const size_t objects = Object::LiveCount();
  Enter<InftGame>("inft");
  Enter<LobbyGame>("lobby");
  EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(GameModesTest, LeavingTheDuelSendsTheLobbyBackToTheEvent) {
  Enter<OnOGame>("ono");
  GameCore::EcsMgr()->DestoryGame();
  // Reads the value and clears it in one step. If entering the lobby ended the duel again, the
  // text would be back and the last check would fail.
  EXPECT_EQ(std::exchange(UICommon_Utility::backfromGame, ""), "OnOGame");
  EXPECT_EQ(GameKnowledgeData::escGameLocate, "");

  Enter<LobbyGame>("lobby");
  EXPECT_EQ(UICommon_Utility::backfromGame, "") << "The duel was ended twice";
}

TEST_F(GameModesTest, ModesRunTheirSystemsInOrder) {
  const std::vector<std::string> presentation = {"AutoDestorySystem", "AnimatorSystem", "CameraSystem",
                                                 "DisappearExplodeSystem"};
  for (std::vector<std::string> systems : {SystemsOf<MainGame>(), SystemsOf<InftGame>(), SystemsOf<OnOGame>()}) {
    // The modes differ in their other systems, so only these four are kept, in the order they run.
    // A missing one fails the comparison as well.
    std::erase_if(systems, [&](const std::string& name) { return !Contains(presentation, name); });
    EXPECT_EQ(systems, presentation);
  }
}

TEST_F(GameModesTest, ACampaignLoadsThePacksOfItsStageAndKingUntilItEnds) {
  // The degree ends up in the scene name: GameScene_A with degree 2 loads GameScene_A_2, the only
  // variant defined here.
  UserDoc().levelDegree = 2;
  UserItemData_Utility::GrantRewardKeys({"King_11003_1"});
  // The king has to be owned and placed in the formation first, as the campaign loads the packs of
  // the king in use. The stage's row brings in the other pack.
  ASSERT_TRUE(UserHeroData_Utility::HeroJoinInGroup(UserItemData_Utility::GetItem("11003"), 0));
  PatchRows<StageDataHandler>(fmt::format(R"([{{"ID": "{}", "SceneRes": "GameScene_A", "ExPacks": ["Chapter7"]}}])",
                                          UserStageData_Utility::GetChooseStage()));
  PatchRows<HeroDataHandler>(R"([{"ID": "11003", "ExPacks": ["Kings"]}])");
  TemplateLibrary::OfScenes().Define(R"({"GameScene_A_2": {}})");
  const auto isLoaded = [](std::string_view prefab) {
    return ResModule::Instance()->GetPrefab(PrefabRes::GetRes(prefab));
  };

  Enter<MainGame>("main");
  EXPECT_EQ(Scene::Name(), "GameScene_A_2");
  EXPECT_TRUE(isLoaded(PrefabName::Chapter7_Unit_20702_Unit) && isLoaded(PrefabName::Kings_11003_King));

  Enter<LobbyGame>("lobby");
  // Both packs must be gone, since either one still loaded would make this true.
  EXPECT_FALSE(isLoaded(PrefabName::Chapter7_Unit_20702_Unit) || isLoaded(PrefabName::Kings_11003_King));
  EXPECT_TRUE(isLoaded(PrefabName::Base_MyRule)) << "The common templates stay";
}

TEST_F(GameModesTest, ASceneThatFailsToLoadOffersARetry) {
  struct LostLobby : Bare<LobbyGame> {
    // Names a scene that has no definition yet, so the first attempt to load it has to fail.
    std::string GetScenePath() override { return ScenePath("CoverScene/Lost"); }
  };
  GameCore::EcsMgr()->StartGame<LostLobby>();
  WaitUntil([] { return IsShown("DialogUI"); });
  TakeErrors();

  // Defined before the click, so that the retry finds the scene under the same path.
  TemplateLibrary::OfScenes().Define(R"({"Lost": {}})");
  GetUI<DialogUI>()->view->m_window->m_OKBtn->FireClick();
  WaitUntil([] { return GameKnowledgeData::escGameLocate == "lobby"; });
}

TEST_F(GameModesTest, OnlyABattleThatCanBeReadIsOfferedAtStartUp) {
  UserDoc().banGuide = true;  // Or the tutorial battle would start.
  // The saved text breaks off in the middle of its JSON. Start-up has to drop it, ask nothing and
  // go straight on into a game.
  KeyValueStore::Instance().SetText(InGameEndlessSaveDataUtility::SaveKey, "{\"fomationComData\":");
  GameCore::StartCore();
  EXPECT_FALSE(IsShown("DialogUI") || InGameEndlessSaveDataUtility::IsExist());
  EXPECT_TRUE(GameCore::EcsMgr()->nowGame());

  // Begins again with a fresh core, so the game started above cannot affect the second half.
  GameCore::CreateIdle();
  InGameEndlessSaveDataUtility::Save(FormationComponent(), LevelComponent());
  GameCore::StartCore();
  EXPECT_TRUE(IsShown("DialogUI"));
  // No mode starts while the question about the saved battle is still open.
  EXPECT_FALSE(GameCore::EcsMgr()->nowGame());
}

TEST_F(GameModesTest, OnlyAPlayerWhoseNextBattleIsTheFirstLessonIsSentStraightIntoIt) {
  Set("IsGuidance", "true");
  UserDoc().banGuide = false;
  GameCore::StartCore();
  EXPECT_TRUE(As<MainGame>(GameCore::EcsMgr()->nowGame()));

  // Far on, with the lessons never taken because the tutorials were off: the lobby, as for everybody else.
  GameCore::CreateIdle();
  // Tutorials are still allowed here, so the chosen degree alone makes the difference from the
  // first start.
  UserStageData_Utility::SetChooseDegree(Difficulty::kNightmare);
  GameCore::StartCore();
  EXPECT_TRUE(As<LobbyGame>(GameCore::EcsMgr()->nowGame()));
}

}  // namespace

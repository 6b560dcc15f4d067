#include "battle/board/cells/BoardCells.h"
#include "battle/combat/BuffUtility.h"
#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"
#include "kernel/ui/UIModule.h"
#include "lobby/tutorials/battle/GuidedBattle.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/save/UserData.h"
#include "tests/support/GameTest.h"
#include "ui/screens/battle/board/FormationUI.h"
#include "views/UI_FormationUI.h"
#include "views/UI_GuideInfo.h"
#include "views/UI_GuideUI.h"

namespace {

/// These lessons need pieces in the battle's seats, which is the lobby's work.
class TutorialLevelTest : public GameTest {
 protected:
  void StartWith(std::string_view stage, std::string_view secondHero, std::vector<std::string> gears = {}) {
    UserHeroData_Utility::UnlockEmptySeats("10001", 5);
    Drive(fmt::format("grant Hero_{}_1\ngrant FunGear_60001_1\nreach {}", secondHero, stage));
    UserDoc().funGear.battleFunGears = std::move(gears);
    Drive("start main");
  }
};

TEST_F(TutorialLevelTest, TheThirdLessonEndsWithItsFirstWaveAndGivesThePauseBack) {
  StartWith("10003", "10003", {"60001"});
  Drive("until GuideUI\nfollow");
  EXPECT_TRUE(GuidedBattle::IsFighting());
  EXPECT_TRUE(UserData_Utility::IsEndGuide("InGameGuide3"));
  Drive("tap InGameTopUI.m_StopBtn\nuntil GamePausedUI 1");
}

// It hands out a Might Gear and has it placed below the Archer, whose heroes it must then strengthen.
TEST_F(TutorialLevelTest, TheThirdLessonsGearStrengthensTheArcherAboveIt) {
  constexpr int kArchersCell = 15;
  StartWith("10003", "10003", {"60001"});
  Drive("until GuideUI\nfollow");
  const FormationComponent& board = *GuidedBattle::Board();
  const PiecePtr archer = FormatioUtility::PieceOn(board, *board.gridList.at(kArchersCell));
  ASSERT_TRUE(archer);
  ASSERT_EQ(archer->creatID, "10003");
  int archers = 0;
  WaitUntil(
      [&] {
        for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<AIComponent>()) {
          if (unit->Get<UnitComponent>()->heroId != archer->creatID) continue;
          ++archers;
          EXPECT_TRUE(BuffUtility::GetBuff(unit, "UnitPowerUp"));
        }
        return archers > 0;
      },
      30);
}

// It waits for a tap, and asks for it.
TEST_F(TutorialLevelTest, TheManpowerLessonSaysHowToGoOn) {
  StartWith("10001", "10002");
  Drive("until GuideUI\nfollow 2\nfollow\nfight 3\nuntil GuideUI 5");
  EXPECT_THAT(GetUI<GuideUI>()->view->m_guideinfo->m_info->Text(), testing::HasSubstr("Tap to continue"));
}

// The lessons that go on at a tap anywhere ask for it in every language, and still fit their bubble.
TEST_F(TutorialLevelTest, EveryLessonThatWaitsForAnyTapSaysHowToGoOn) {
  constexpr const char* kLessons[] = {"InGameGuideTip41_001", "InGameGuideTip4_002", "InGameGuideTip5_002",
                                      "InGameGuideTip7_001",  "InGameGuideTip8_001", "InGameGuideTip9_001",
                                      "InGameGuideTip9_002",  "GuideTip24_004",      "GuideTip4_006",
                                      "GuideTip17_001",       "GuideTip17_001T",     "GuideTip21_003",
                                      "GuideTip21_003T"};
  const ui::TextField& bubble = *ShowUI<GuideUI>()->view->m_guideinfo->m_info;
  for (const char* language :
       {"ZH_CN", "EN", "ZH_TW", "JP", "KR", "DE", "FR", "ES", "PT", "RU", "ID", "IT", "VN", "TH", "HI", "MS"}) {
    Settings().language = language;
    UIModule::Instance()->FontLoad();
    for (const char* lesson : kLessons) {
      const std::string text = Lz().GetTextByParam(lesson, {"30"});
      EXPECT_THAT(text, testing::HasSubstr(Lz().GetText("Common_005"))) << language << " " << lesson;
      GuideUI::ShowGuideInfo(text, 400);
      EXPECT_FALSE(bubble.Block().IsCutOff()) << language << " " << lesson;
    }
  }
}

TEST_F(TutorialLevelTest, TheBoardsButtonsWaitForTheLessonAfterAWave) {
  StartWith("10001", "10002");
  Drive("until GuideUI\nfollow");
  ASSERT_TRUE(GuidedBattle::IsFighting());
  WaitUntil([] { return GuidedBattle::IsEditing() && ShownUI<FormationUI>(); }, 120);
  const int coins = GuidedBattle::Board()->coin;
  int taps = 0;
  for (Wait(0.1); !IsShown("GuideUI") && taps < 60; ++taps) Drive("tap 360 1220");
  EXPECT_GT(taps, 0);
  EXPECT_EQ(GuidedBattle::Board()->coin, coins);
  EXPECT_TRUE(GuidedBattle::IsEditing());
  Drive("until GuideUI 2\nfollow");
  EXPECT_TRUE(GuidedBattle::IsFighting());
}

TEST_F(TutorialLevelTest, TheFirstStagesLastLessonPlacesAGearBelowThePowerGear) {
  StartWith("10001", "10002");
  // A lesson names a cell by its place in the board's rows, the bottom row first and each row from the left.
  const auto pieceAt = [](int x, int y) {
    const FormationComponent& board = *GuidedBattle::Board();
    EXPECT_EQ(board.gridList.at(y * 6 + x)->x, x);
    return FormatioUtility::PieceOn(board, *board.gridList.at(y * 6 + x));
  };
  Drive("until GuideUI\nfollow 3\nfight 1\nuntil GuideUI\nfollow 2\nfight 2\nuntil GuideUI\nfollow 1");
  EXPECT_EQ(GetUI<GuideUI>()->view->m_guideinfo->m_info->Text(), Lz().GetText("InGameGuideTip_006"));
  ASSERT_TRUE(pieceAt(2, 2));
  EXPECT_EQ(pieceAt(2, 2)->id, "90001");
  EXPECT_FALSE(pieceAt(2, 1));

  Drive("follow 1");
  ASSERT_TRUE(pieceAt(2, 1));
  EXPECT_EQ(pieceAt(2, 1)->id, "90002");
  EXPECT_TRUE(UserData_Utility::IsEndGuide("InGameGuide"));
}

TEST_F(TutorialLevelTest, ABattleLostDuringTheLessonEndsItForGood) {
  StartWith("10001", "10002");
  Drive("until GuideUI\nfollow");
  ASSERT_TRUE(GuidedBattle::IsFighting());
  EXPECT_FALSE(UserData_Utility::IsEndGuide("InGameGuide"));

  // A wall that falls at a blow would first offer its repair, and that tip would take the overlay.
  UserData_Utility::EndGuide("LevelWallRepair");
  GameCore::World()->Get<UnitComponent>(GuidedBattle::Board()->WallID)->hp = 0;
  WaitUntil(GuidedBattle::IsOver, 30);
  Wait(0.1);
  EXPECT_TRUE(UserData_Utility::IsEndGuide("InGameGuide"));
  EXPECT_FALSE(IsShown("GuideUI"));
  EXPECT_FALSE(GuidedBattle::BoardUi()->banCtrl);
  EXPECT_EQ(GuidedBattle::BoardUi()->onlyCanAddGrid, -1);
}

TEST_F(TutorialLevelTest, ALessonWithoutItsPieceLeavesTheBoardFree) {
  StartWith("10003", "10003");
  Drive("wait 2");
  EXPECT_FALSE(IsShown("GuideUI"));
  Drive("fight 1");
  EXPECT_TRUE(GuidedBattle::IsFighting());
}

TEST_F(TutorialLevelTest, TheFourthLessonEndsWithAFreeChangeOfSpeed) {
  StartWith("10004", "10007");
  Drive("until GuideUI\nfollow");
  EXPECT_FALSE(UserData_Utility::IsEndGuide("InGameGuide4"));
  Drive("until GuideUI 120\nfollow");
  EXPECT_GT(GuidedBattle::Speed(), 1);
  EXPECT_TRUE(UserData_Utility::IsEndGuide("InGameGuide4"));
}

TEST_F(TutorialLevelTest, TheFourthLessonTeachesWithTheHeroThatTheThirdStagePays) {
  constexpr int kThirdStageWaves = 7;
  UserHeroData_Utility::UnlockEmptySeats("10001", 5);
  Drive("grant Hero_10003_1");
  // As the third stage is won: first its seats open, then its rewards come in.
  UserHeroData_Utility::UnlockEmptySeats("10003", kThirdStageWaves);
  Drive("grant Hero_10007_1\nreach 10004");
  EXPECT_EQ(UserHeroData_Utility::GetGroupList(true, true), (std::vector<std::string>{"10002", "10003", "10007"}));

  Drive("start main\nuntil GuideUI\nfollow");
  EXPECT_FALSE(UserData_Utility::IsEndGuide("InGameGuide4"));
}

/// Where the fourth stage's battle was left, after its first lessons, and how the resumed one is played on to a board.
struct LeftBattle {
  const char* name;
  const char* left;
  const char* resumed;

  friend void PrintTo(const LeftBattle& battle, std::ostream* out) { *out << battle.name; }
};

class ResumedLessonTest : public TutorialLevelTest, public testing::WithParamInterface<LeftBattle> {};

// It would start again with its first lesson, on a board that its pieces have left behind, and keep that board from the
// player until the wave is fought. It steps aside instead, unfinished, to come back when the stage is played again.
TEST_P(ResumedLessonTest, TheFourthLessonResumedPastItsFirstBoardLeavesTheBattleToThePlayer) {
  StartWith("10004", "10007");
  Drive("until GuideUI\nfollow");
  Drive(GetParam().left);

  startsFirstGame = true;
  Relaunch();
  Drive("until DialogUI\nwait 0.5\ntap DialogUI.m_window.m_YesBtn\nuntil FormationUI");
  Drive(GetParam().resumed);
  WaitUntil([] { return GuidedBattle::IsEditing() && ShownUI<FormationUI>(); }, 120);
  Wait(2);
  EXPECT_EQ(GuidedBattle::Wave(), 1);
  EXPECT_FALSE(IsShown("GuideUI"));
  EXPECT_EQ(GuidedBattle::BoardUi()->onlyCanDragRoleUUID, -1);
  EXPECT_TRUE(GetUI<FormationUI>()->view->m_FightBtn->IsTouchable());
  EXPECT_FALSE(UserData_Utility::IsEndGuide("InGameGuide4"));
}

INSTANTIATE_TEST_SUITE_P(Moments, ResumedLessonTest,
                         testing::Values(LeftBattle{"InTheFirstWave", "wait 2", "fight 1"},
                                         LeftBattle{"OnTheSecondBoard", "until GuideUI 120", "wait 0.1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

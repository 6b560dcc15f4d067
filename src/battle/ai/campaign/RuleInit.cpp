// Builds a campaign battle, on the chosen stage or from the snapshot of an interrupted one.
#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/setup/BattleSetUp.h"
#include "battle/ai/setup/StartingPieces.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "ecs/modes/BattleModes.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GamePlanningData.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/stages/StageProgress.h"
#include "services/analytics/SimTrackUtility.h"

namespace {

// Builds the battle from the player's current data in either case. A snapshot is laid over the
// finished set-up at the end, so the steps before it need no branch of their own.
class RuleInit : public BTActionNode {
  void Enter() override {
    const std::shared_ptr<InGameMainSaveData> snapshot = InGameMainSaveDataUtility::Load();
    const StageData& chosen = *MainGame::ChosenStage();
    // A snapshot decides the stage and the difficulty, even if the player has chosen others since.
    // The reference points into the snapshot or the stage row, and both last through Enter.
    const std::string& stageId = snapshot ? snapshot->levelComData->nowLevelID : chosen.ID;
    const int degree = snapshot ? snapshot->levelComData->levelDegree : UserStageData_Utility::GetChooseDegree();
    SimTrackUtility::LevelStart(stageId);

    BattleSetUp setUp(MusicOf(degree), stageId, degree, false);
    setUp.CreatHudAndBoard(UserCastleData_Utility::GetCastleCoin());
    for (const std::string& id : UserHeroData_Utility::GetGroupList(true, true))
      setUp.BringHero(BattleSetUp::OwnHero(id));
    setUp.BringOwnGears();
    setUp.SetManpower(chosen);
    FillBoard(Battle::Board(), chosen);
    setUp.BuildCastle();
    // The skill's cooldown rule applies just when CrownKing reports a king.
    if (setUp.CrownKing()) QuickenKingSkill();
    setUp.AddArmyEntries();

    if (!snapshot) return;
    setUp.Resume(*snapshot);
    // Tells RuleBuyGearAndEditor to prepare the resumed wave anew; that state clears the flag as
    // it reads it.
    InGameMainSaveDataUtility::needLoadLevel = true;
  }

  // Any degree other than elite and nightmare gets the normal music.
  static SoundAssetsEnum MusicOf(int degree) {
    if (degree == Difficulty::kNightmare) return SoundAssetsEnum::BGM3;
    return degree == Difficulty::kElite ? SoundAssetsEnum::BGM2 : SoundAssetsEnum::BGM;
  }

  static void FillBoard(FormationComponent& board, const StageData& stage) {
    StartingPieces::LayOut(board, stage);
    StartingPieces::PlaceStageGears(board, stage);
    StartingPieces::Offer(board);
    StartingPieces::OfferForLesson(board, stage.ID);
  }

  // Writes to shared planning data, not to this state, so the values remain after the state is
  // left.
  static void QuickenKingSkill() {
    const GameRuleData& rule = GameRule("KingSkillCD");
    GamePlanningData::reduceOneTimeCd_Main = ToInt(rule.F1);
    GamePlanningData::reduceCdMaxTime_Main = ToInt(rule.F2);
  }
};

}  // namespace

REGISTER_NODE(RuleInit);

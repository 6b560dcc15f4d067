// The last state of a campaign battle: pays it, records it, and shows the result.
#include "battle/ai/campaign/BattleRewards.h"
#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/rules/RuleUtility.h"
#include "config/DataModule.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/stages/StageData.h"
#include "ecs/progress/BattleSnapshots.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/endless/EndlessDay.h"
#include "playerdata/features/PlayCounters.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/perks/UserSpeedTimeData_Utility.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/analytics/BattleEvents.h"
#include "services/analytics/SimTrackUtility.h"
#include "services/platform/AttributionMilestones.h"
#include "ui/screens/battle/results/GameOverUI.h"

namespace {

// Settles the battle in Enter. Visit returns Failed on each call, so this state does not succeed
// by itself.
class RuleGameOver : public BTActionNode {
  void Enter() override {
    RuleComponent& rule = Battle::Rule();
    LevelComponent& level = Battle::Level();
    // Called ahead of the settled check, so it also runs on an entry that then returns at once.
    const bool isFastOver = RuleUtility::TakeFastOver();
    // The first entry sets the flag and goes on; a later one finds it set and leaves, so a battle
    // is paid and recorded once.
    if (std::exchange(rule.isSettled, true)) return;
    if (isFastOver) {
      // A fast finish counts as a full win. With nowWave equal to maxWave the shares in
      // DrawBattleRewards come to the whole stage amounts, and the result screen and the reports
      // show the last wave.
      level.nowWave = level.maxWave;
      rule.isWin = true;
    }

    InGameMainSaveDataUtility::Clear();
    AudioModule::Instance()->StopMusic();
    ReportMilestone(level.nowLevelID);
    // Paying comes before recording, because the rewards depend on whether the stage was unlocked
    // before this win. The cloud save follows both, so it holds the items and the progress
    // together.
    Pay(level, rule.isWin);
    rule.isWin ? RecordWin(level) : RecordLoss(level);
    DataModule::Instance()->GetUser()->CloudSave(false);
    ReportBattle(level, rule.isWin);
  }

  BTNodeResult Visit(float) override { return BTNodeResult::Failed; }

  // Draws the rewards, shows them on the result screen, then grants them and leaves copies of the
  // lists for the lobby.
  static void Pay(const LevelComponent& level, bool isWin) {
    using namespace UserItemData_Utility;
    ItemList rewards = DrawBattleRewards(level, Battle::Board(), isWin);
    UICommon_Utility::isWinBackLobby = isWin;
    if (!isWin) {
      UICommon_Utility::isFailedBackLobby = true;
      UserData_Utility::AddFailedTime();
    }

    const Ptr<GameOverUI> screen = ShowUI<GameOverUI>();
    screen->SetIsWin(isWin, rewards, level.nowLevelID, level.levelDegree);
    screen->SetWave(level.nowWave, level.maxWave);
    if (isWin) {
      // The difficulty box has its own place on the screen, which is why it joins the rewards
      // after SetIsWin has been given them. From there on it is granted with the rest.
      const ItemList box =
          GetItemsByKeyList(StageDataHandler::Instance().GetHighlyDegreeRw(level.nowLevelID, true), true);
      screen->AddDifficultyRewards(box);
      Append(rewards, box);
    }

    // Has to come before AddUserItemData: what is new is judged against an inventory that does not
    // hold these rewards yet.
    UICommon_Utility::lobbyShowNewGetItems = GetNewListFromItemList(rewards);
    UserHeroData_Utility::UnlockEmptySeats(level.nowLevelID, level.nowWave);
    AddUserItemData(rewards);
    UICommon_Utility::lobbyShowGetItems = rewards;
  }

  static void CountTasks(std::initializer_list<std::string_view> trackingIds) {
    for (const std::string_view id : trackingIds) UserTaskData_Utility::AddTaskTrackingID(id, 1);
  }

  static void RecordWin(const LevelComponent& level) {
    // Read before the next stage is unlocked, so that OfferStagePack can tell whether this win
    // opened one.
    const std::string newestBefore = NewestUnlockedStage();
    UserStageData_Utility::UnlockAndSetNextStage();
    OfferStagePack(newestBefore);
    UserStageData_Utility::TryWillShowNewMapUI();
    UserStageData_Utility::SaveLevelDatas(level.levelDegree, level.nowLevelID);
    UserData_Utility::SetLevelFailPro(0, true);
    CountTasks({"PassChapter"});
    // PassChapter counts at each difficulty. Normal adds one more task, elite and nightmare add
    // two each.
    if (level.levelDegree == Difficulty::kNormal) CountTasks({"CompleteCommon"});
    if (level.levelDegree == Difficulty::kElite) CountTasks({"PassElite", "CompleteElite"});
    if (level.levelDegree == Difficulty::kNightmare) CountTasks({"PassNightmare", "CompleteNightmare"});
    if (UserStageData_Utility::IsMainLevelPass())
      UserEndlessData_Utility::SetAddEndlessChallengeRefresh(UserEndlessData_Utility::MainLevelPassChallengeValue());
  }

  // Takes the last entry of the unlocked list as the newest stage, which relies on stages being
  // appended as they open. An empty list gives an empty string, which still compares properly with
  // a first unlock.
  static std::string NewestUnlockedStage() {
    const std::vector<std::string>& stages = UserDoc().levelProgress.unLockLevels;
    return stages.empty() ? std::string() : stages.back();
  }

  /// The stage just reached becomes the one that the lobby offers a pack for, and its pack runs for its time. An
  /// older stage won again renews no offer.
  static void OfferStagePack(std::string_view newestBefore) {
    using namespace UserGiftBagData_Utility;
    // Runs on every win, ahead of the check that stops older stages.
    SetLevelData(false);
    const std::string reached = NewestUnlockedStage();
    if (reached == newestBefore) return;
    for (const auto& pack : ShopDataHandler::Instance().GetTypeShopDataList("StageGiftPack", /*isPopUp=*/1, true)) {
      // AutoDisplay is turned into text to be compared with the stage ID.
      if (ToText(pack->AutoDisplay) == reached) AddUnpurchasedTimeLimitedGiftBag(pack->ID, "", 0, "false");
    }
  }

  static void RecordLoss(const LevelComponent& level) {
    // The wave that was lost does not count as passed: falling in wave 5 saves 4.
    UserStageData_Utility::SaveWave(level.nowLevelID, level.nowWave - 1);
    UserData_Utility::SetLevelFailPro(1, false);
    CountTasks({"CumulativeDefeats"});
    if (level.levelDegree == Difficulty::kElite) CountTasks({"CumulativeDefeatsElite"});
    if (level.levelDegree == Difficulty::kNightmare) CountTasks({"CumulativeDefeatsNightmare"});
  }

  // Runs for wins and losses alike, as it marks that a stage was played to its end. The first
  // stage is guarded by a task count in the player's data, so its milestone is sent once; the
  // stages in the table have no such count here.
  static void ReportMilestone(std::string_view stageId) {
    constexpr std::string_view kFirstStageReported = "oneguide_finish";
    constexpr std::pair<std::string_view, std::string_view> kMilestones[] = {
        {"10002", "Round_2"}, {"10003", "Round_3"}, {"10005", "Round_5"}, {"10007", "Round_7"}};
    if (stageId == "10001" && UserTaskData_Utility::GetSingleTaskCount(kFirstStageReported) != 1) {
      UserTaskData_Utility::AddSingleTaskCount(kFirstStageReported, 1);
      AttributionMilestones::TrackMilestone("guide_finish");
    }
    for (const auto& [stage, milestone] : kMilestones) {
      if (stage == stageId) AttributionMilestones::TrackMilestone(milestone);
    }
  }

  static void ReportBattle(const LevelComponent& level, bool isWin) {
    using namespace SimTrackUtility;
    const FormationComponent& board = Battle::Board();
    const int64_t now = MyTime::SystemTime();
    // inGameTime holds the moment the battle began, on the same clock as now, so the difference is
    // the battle's length.
    const int64_t duration = now - board.inGameTime;
    // Without a recorded moment the value is 0; subtracting 0 would report the whole system time.
    // With now at 5000 and the moment at 4200 it gives 800.
    const int64_t sinceHalfHealth = *halfTimeReal > 0 ? now - *halfTimeReal : 0;
    TrackSdkUtility::battle(isWin, duration, board.heroList, board.funGearList, level.nowLevelID);
    LevelEnd(level.nowLevelID, isWin, *halfTime, static_cast<float>(sinceHalfHealth),
             UserSpeedTimeData_Utility::GetSpeedScale(), static_cast<float>(duration), level.nowWave);
  }
};

}  // namespace

REGISTER_NODE(RuleGameOver);

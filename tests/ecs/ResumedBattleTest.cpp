/*
 * Plays a battle, leaves it, relaunches and takes it up again, to check that the saved battle
 * decides what goes on. One suite covers stage, difficulty, statistics and progress for a win, a
 * loss and an exit; the others cover the time that the ranking gives. The helpers run in order:
 * PlayTheFirstWaveOfNightmareOne must come first, because it leaves the snapshot that resuming
 * needs.
 */
#include <gmock/gmock.h>

#include "battle/ai/machine/Choices.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/MyTime.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/PlayerRanking.h"
#include "playerdata/stages/StageProgress.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/RulesTest.h"
#include "ui/screens/battle/hud/InGameMainUI.h"
#include "views/UI_InGameMainUI.h"

namespace {

using Texts = std::vector<std::string>;

/// A player on elite stage 54 plays nightmare stage 1, leaves it after its first wave, and comes back.
class ResumedBattleTest : public RulesTest {
 protected:
  // A failed ASSERT in here returns only from this helper; the test that called it runs on.
  void PlayTheFirstWaveOfNightmareOne() {
    Drive("reach 20054\nreach 30001\nstart main");
    WinWave();
    ASSERT_TRUE(InGameMainSaveDataUtility::IsExist());
  }

  /// The lobby's choice has gone back to elite stage 54 by the time the battle is taken up again.
  void ResumeWithEliteChosen() {
    UserStageData_Utility::SetChooseDegree(Difficulty::kElite);
    RelaunchAndResume();
  }

  /// The time that the ranking gives the battle.
  int64_t ResumeAndWinInTwoMinutes() {
    RelaunchAndResume();
    AdvanceClock(120);
    // Setting the verdict directly wins the battle without playing the waves that remain.
    Battle::Rule().choose = Verdict::kFastOver;
    Wait(3);
    EXPECT_TRUE(IsShown("GameOverUI"));
    return UserStageData_Utility::GetLevelDatas().nightmareData.timeDate;
  }

  /// The scene that the log names as loaded.
  static std::string LoadedScene(const std::string& log) {
    // The newline in the mark ties it to the start of a line, and the search from the end picks
    // the latest load. "\nid:GameScene_1_2\n" gives "GameScene_1_2"; if no newline follows, the
    // rest of the log is taken.
    constexpr std::string_view kMark = "\nid:";
    const size_t mark = log.rfind(kMark);
    if (mark == std::string::npos) return "";
    const size_t start = mark + kMark.size();
    return log.substr(start, log.find('\n', start) - start);
  }

  static Texts Statistics() {
    Texts keys;
    for (const auto& entry : InGameTaskStatisUtility::data().statisList) keys.push_back(entry.type);
    return keys;
  }
};

// NameOf uses these values as indices, so its names must keep this order.
enum class End { kWin, kLoss, kLeave };

class ResumedBattleEndTest : public ResumedBattleTest, public testing::WithParamInterface<End> {};

TEST_P(ResumedBattleEndTest, AResumedBattleIsTheStageAndDifficultyThatWereLeftAndIsCreditedThere) {
  const End end = GetParam();
  PlayTheFirstWaveOfNightmareOne();
  // Listening starts after the first wave, so the scene line found later belongs to the resumed
  // battle.
  const ConsoleLines console;
  ResumeWithEliteChosen();
  EXPECT_EQ(Battle::Level().nowLevelID, "30001");
  EXPECT_EQ(Battle::Level().nowWave, 1);
  EXPECT_EQ(UserStageData_Utility::GetChooseDegree(), Difficulty::kNightmare);
  EXPECT_EQ(UserStageData_Utility::GetChooseStage(), "30001");
  EXPECT_EQ(LoadedScene(console.text), "GameScene_1_2");
  EXPECT_EQ(GetUI<InGameMainUI>()->view->m_degreeInfo->Text(), "Stage 1");

  WinWave();  // The second wave; its enemies are counted as the nightmare's.
  // The digit in the key is the difficulty: 3 for nightmare, 2 for elite. A resumed battle that
  // followed the lobby's choice would count under 2.
  EXPECT_THAT(Statistics(), testing::Contains(testing::StartsWith("MeetMonster_3_")));
  EXPECT_THAT(Statistics(), testing::Not(testing::Contains(testing::StartsWith("MeetMonster_2_"))));
  if (end == End::kWin) {
    Battle::Rule().choose = Verdict::kFastOver;
    Wait(3);
  } else if (end == End::kLoss) {
    LoseWave();
    Wait(3);
  } else {
    // Leaving goes through the exit dialog and gives no verdict, hence no GameOverUI.
    Drive("show GameExitUI\nwait 0.5\ntap GameExitUI.m_Yes\nuntil CoverUI");
  }
  EXPECT_EQ(IsShown("GameOverUI"), end != End::kLeave);

  // Elite stage 54 stays as it was; only a win passes nightmare stage 1.
  const UserData& save = UserDoc();
  const FakeData ranking = UserStageData_Utility::GetLevelDatas();
  EXPECT_EQ(save.levelProgress2.nowLevelID, "20054");
  EXPECT_THAT(save.levelProgress2.unLockLevels, testing::Not(testing::Contains("20055")));
  // A maxLevel of 0 means that nothing has been ranked at that difficulty.
  EXPECT_EQ(ranking.eliteData.maxLevel, 0);
  EXPECT_EQ(Contains(save.levelProgress3.unLockLevels, "30002"), end == End::kWin);
  EXPECT_EQ(save.levelProgress3.nowLevelID, end == End::kWin ? "30002" : "30001");
  EXPECT_EQ(ranking.nightmareData.maxLevel, end == End::kWin ? 30001 : 0);
  // Just the loss keeps a wave on record; after a win the next stage stands at 0, and so does the
  // stage that was left.
  EXPECT_EQ(save.levelProgress3.nowWave, end == End::kLoss ? 1 : 0);
}

// The at() throws if an End is added without a name, where plain indexing would read past the
// array.
std::string NameOf(const testing::TestParamInfo<End>& end) {
  constexpr std::array<const char*, 3> kNames = {"Win", "Loss", "Leave"};
  return kNames.at(static_cast<size_t>(end.param));
}

INSTANTIATE_TEST_SUITE_P(Ends, ResumedBattleEndTest, testing::Values(End::kWin, End::kLoss, End::kLeave), NameOf);

TEST_F(ResumedBattleTest, AResumedBattleIsRankedAtTheWholeBattlesTime) {
  PlayTheFirstWaveOfNightmareOne();
  AdvanceClock(49);
  InGameMainSaveDataUtility::SaveNow();
  // battleStatTime is the moment from which the battle's time is counted, so the difference to now
  // is the time played so far.
  const int64_t played = MyTime::SystemTime() - GameKnowledgeData::battleStatTime;
  AdvanceClock(3600);  // Away; not part of the battle.

  const int64_t ranked = ResumeAndWinInTwoMinutes();
  EXPECT_GE(ranked, played + 120);
  // The 10 seconds of slack cover the waits and steps of the test itself. Had the hour away been
  // counted, the result would be some 3600 too high.
  EXPECT_LE(ranked, played + 120 + 10);
}

/// A stored time played, damaged or sound, and whether the ranking goes on from it.
struct StoredTime {
  const char* name;
  // Changes the snapshot in place; sinceStart is the number of seconds since the battle began.
  std::function<void(InGameMainSaveData&, int64_t sinceStart)> store;
  bool counts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredTime. Failure messages then show the name and not the raw bytes.
void PrintTo(const StoredTime& time, std::ostream* out) { *out << time.name; }

class StoredTimeTest : public ResumedBattleTest, public testing::WithParamInterface<StoredTime> {};

TEST_P(StoredTimeTest, ATimePlayedBelowNoneOrPastTheBattlesAgeCountsAsNone) {
  PlayTheFirstWaveOfNightmareOne();
  const std::string key(InGameMainSaveDataUtility::SaveKey);
  auto snapshot = json::TryParse<InGameMainSaveData>(KeyValueStore::Instance().GetText(key));
  ASSERT_TRUE(snapshot);
  AdvanceClock(3600);  // Away, and so more time since the battle began than was played.
  // inGameTime holds the moment the battle began, so the difference is the battle's age and the
  // longest time that can have been played.
  GetParam().store(*snapshot, MyTime::SystemTime() - snapshot->fomationComData->inGameTime);
  KeyValueStore::Instance().SetText(key, json::Stringify(*snapshot));
  // A sound time is carried over in full and a damaged one counts as zero, so the result is then
  // just the 120 seconds after the return.
  const int64_t played = GetParam().counts ? snapshot->playedTime : 0;

  const int64_t ranked = ResumeAndWinInTwoMinutes();
  EXPECT_GE(ranked, played + 120);
  EXPECT_LE(ranked, played + 120 + 10);
}

// The two cases around sinceStart mark the limit: exactly the battle's age is accepted, one second
// more is not.
const StoredTime kStoredTimes[] = {
    {"BelowNone", [](auto& snapshot, int64_t) { snapshot.playedTime = -1; }, false},
    {"PastAnyClock", [](auto& snapshot, int64_t) { snapshot.playedTime = INT64_MAX; }, false},
    {"LongerThanSinceItBegan", [](auto& snapshot, int64_t sinceStart) { snapshot.playedTime = sinceStart + 1; }, false},
    {"AllSinceItBegan", [](auto& snapshot, int64_t sinceStart) { snapshot.playedTime = sinceStart; }, true},
    {"BegunBeforeTheClock",
     [](auto& snapshot, int64_t) {
       // With so early a start the battle's age is the clock plus 1,000,000, and a played time of
       // the clock plus 1000 passes that comparison. It must be turned down for exceeding the
       // clock itself.
       snapshot.fomationComData->inGameTime = -1'000'000;
       snapshot.playedTime = MyTime::SystemTime() + 1000;
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Times, StoredTimeTest, testing::ValuesIn(kStoredTimes),
                         [](const testing::TestParamInfo<StoredTime>& time) { return time.param.name; });

}  // namespace

// A save text that no longer reads costs at most what came after the last older copy, and the player is told.
#include "ecs/progress/BattleSnapshots.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/save/SaveGenerations.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/PlayerTest.h"
#include "views/UI_BaseDialogUI.h"

namespace {

constexpr std::string_view kStage = "10014";
constexpr int kGems = 3897;

class SaveCopiesTest : public PlayerTest {
 protected:
  static KeyValueStore& Store() { return KeyValueStore::Instance(); }
  static std::string StoredText() { return Store().GetText(UserDataHandler::userSaveKey); }

  /// The player of the review: stage 14 open, 3,897 gems, a copy of that made a minute ago, and some progress after.
  void PlayUntilACopyAndOn() {
    Drive(fmt::format("reach {}", kStage));
    Grant({fmt::format("Gem_{}", kGems - Owned("Gem"))});
    AdvanceClock(SaveGenerations::kRotationSeconds);
    SaveData();
    Step();
    Grant({"Gem_100"});
    Step();
  }

  /// Quits, lets `spoil` change the store's file as it lies on the disk, and starts again 25 minutes later.
  void DamageAndRelaunch(const std::function<void()>& spoil) {
    engine.reset();
    spoil();
    Relaunch(25 * 60);
    Wait(0.2);
  }

  /// The text that the one dialog shows; empty if it is not up.
  static std::string Told() {
    return IsShown("DialogUI") ? GetUI<DialogUI>()->view->m_window->m_info->Text() : std::string();
  }

  bool NewestReads() {
    Database file(dataFolder.Path() / "store.db");
    const auto rows =
        file.Query("SELECT value FROM entries WHERE key = ?", {std::string(UserDataHandler::userSaveKey)});
    return !rows.empty() && ParseUserData(rows.front()[0]).document != nullptr;
  }

 public:
  /// Flips one bit of a byte early in the newest save's JSON, right after its key in the file. Old copies of the row
  /// may linger in free space, so it goes on until the stored text no longer reads.
  void FlipAByteInTheSaveText() {
    const std::string marker = fmt::format("{}{{\"openId\"", UserDataHandler::userSaveKey);
    const std::string original = dataFolder.Read("store.db");
    for (size_t at = original.find(marker); at != std::string::npos; at = original.find(marker, at + 1)) {
      std::string bytes = original;
      bytes[at + marker.size()] ^= 0x01;  // The colon after the first field becomes a semicolon.
      dataFolder.Write("store.db", bytes);
      if (!NewestReads()) return;
    }
    FAIL() << "The save text was not found in the file";
  }

  void RunSql(const std::string& statement) { Database(dataFolder.Path() / "store.db").Run(statement); }

  void ReshapeTheSaveText() { RunSql("UPDATE entries SET value = '[' || value || ']' WHERE key = 'SaveUserData'"); }
};

struct DamagedSave {
  std::string_view damage;
  void (SaveCopiesTest::*spoil)();
};

// One row for each way the save text itself can stop reading while the store around it is sound: the game goes on
// from the newest older copy, keeps the text that no longer reads, and says how old the progress is that it is back at.
TEST_F(SaveCopiesTest, ASaveTextThatNoLongerReadsGoesBackToTheLastCopyAndThePlayerIsTold) {
  const DamagedSave rows[] = {
      {"a flipped byte in the save text", &SaveCopiesTest::FlipAByteInTheSaveText},
      {"a document of the wrong shape", &SaveCopiesTest::ReshapeTheSaveText},
  };
  for (const DamagedSave& row : rows) {
    SCOPED_TRACE(row.damage);
    PlayUntilACopyAndOn();
    const std::string lastSave = StoredText();
    const ConsoleLines log;

    DamageAndRelaunch([&] { (this->*row.spoil)(); });

    EXPECT_EQ(Owned("Gem"), kGems);  // What came after the copy is lost, and nothing before it.
    EXPECT_THAT(UserDoc().levelProgress.unLockLevels, testing::Contains(kStage));
    const std::string kept = Store().GetText(UserDataHandler::kBackupKey);
    EXPECT_LE(kept.size() - lastSave.size(), 2u);  // The text that no longer reads, as it was found.
    EXPECT_FALSE(ParseUserData(kept).document);
    EXPECT_EQ(Told(),
              "Your save could not be read, so you go on from a copy made about 25 minutes ago. What you did after "
              "that is lost.");
    EXPECT_TRUE(Contains(log.warnings, "The save goes back to its copy of")) << log.text;

    Drive("tap DialogUI.m_window.m_OKBtn\nwait 0.5");
    EXPECT_EQ(Told(), "");
    User().ClearData();
    Store().Delete(UserDataHandler::kBackupKey);
    LoadAt(Now());
  }
}

// The battle that was under way belongs to the progress that is lost.
TEST_F(SaveCopiesTest, WhenTheNewestIsGoneFromTheStoreItsCopyGoesOnWithoutTheBattleOfTheNewest) {
  PlayUntilACopyAndOn();
  Drive("start main\nwait 1");
  ASSERT_TRUE(Store().Has(InGameMainSaveDataUtility::SaveKey));
  DamageAndRelaunch([&] { RunSql("DELETE FROM entries WHERE key = 'SaveUserData'"); });
  EXPECT_EQ(Owned("Gem"), kGems);
  EXPECT_FALSE(Store().Has(InGameMainSaveDataUtility::SaveKey));
  EXPECT_THAT(Told(), testing::StartsWith("Your save could not be read, so you go on from a copy made about 25"));
}

TEST_F(SaveCopiesTest, ACopyWhoseTimeIsLostStillServes) {
  PlayUntilACopyAndOn();
  DamageAndRelaunch([&] {
    FlipAByteInTheSaveText();
    RunSql("UPDATE entries SET value = 'x' WHERE key LIKE 'SaveUserData_Generation%Time'");
  });
  EXPECT_EQ(
      Told(),
      "Your save could not be read, so you go on from an older copy of it. What you did after that copy is lost.");
}

TEST_F(SaveCopiesTest, WhenNoCopyReadsEitherANewGameBeginsAndThePlayerIsToldThat) {
  PlayUntilACopyAndOn();
  DamageAndRelaunch([&] {
    FlipAByteInTheSaveText();
    RunSql("UPDATE entries SET value = '[' || value || ']' WHERE key LIKE 'SaveUserData_Generation__'");
  });
  EXPECT_THAT(Join(TakeErrors(), ""), testing::HasSubstr("nor any older copy of it"));
  EXPECT_THAT(UserDoc().levelProgress.unLockLevels, testing::Not(testing::Contains(kStage)));
  EXPECT_EQ(Told(),
            "Your save could not be read, nor could any older copy of it. It is set aside, and a new game begins.");
  for (const char* kept : {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2", "SaveUserData_Unreadable_3"}) {
    EXPECT_TRUE(Store().Has(kept)) << kept;
  }
}

TEST_F(SaveCopiesTest, AStoreOfTheOlderFormWithOnlyTheNewestOpensAsItDidAndGetsItsFirstCopy) {
  PlayUntilACopyAndOn();
  const int gems = Owned("Gem");
  DamageAndRelaunch([&] { RunSql("DELETE FROM entries WHERE key LIKE 'SaveUserData_Generation_%'"); });
  EXPECT_EQ(Owned("Gem"), gems);
  EXPECT_EQ(Told(), "");
  Step();
  ASSERT_EQ(SaveGenerations::Stored().size(), 1u);
  const std::shared_ptr<UserData> copy = ParseUserData(Store().GetText(SaveGenerations::Stored().front().key)).document;
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->levelProgress.nowLevelID, kStage);
}

// The newest is rewritten at every change; a copy costs one more write, so it is made at most once a minute, into
// the older of the two slots.
TEST_F(SaveCopiesTest, CopiesAreMadeAtMostOnceAMinuteIntoTheOlderSlot) {
  const auto copyTimes = [] {
    std::vector<int64_t> times;
    for (const SaveGenerations::Generation& generation : SaveGenerations::Stored())
      times.push_back(*generation.copiedAt);
    return times;
  };
  Step();
  const int64_t start = Now();
  ASSERT_EQ(copyTimes(), std::vector<int64_t>{start});

  AdvanceClock(SaveGenerations::kRotationSeconds - 1);
  Grant({"Gem_1"});
  Step();
  EXPECT_EQ(copyTimes(), std::vector<int64_t>{start});

  AdvanceClock(1);
  Grant({"Gem_1"});
  Step();
  const int64_t second = Now();
  EXPECT_EQ(copyTimes(), (std::vector<int64_t>{second, start}));
  EXPECT_TRUE(Store().GetText(SaveGenerations::Stored().front().key) == StoredText());

  AdvanceClock(-3600);  // A clock set back still gets its copies, and the one copied longest ago goes first.
  Grant({"Gem_1"});
  Step();
  EXPECT_EQ(copyTimes(), (std::vector<int64_t>{second, Now()}));
}

TEST_F(SaveCopiesTest, ClearingTheSaveClearsItsCopies) {
  Step();
  ASSERT_FALSE(SaveGenerations::Stored().empty());
  User().ClearData();
  Step();
  EXPECT_TRUE(SaveGenerations::Stored().empty());
}

}  // namespace

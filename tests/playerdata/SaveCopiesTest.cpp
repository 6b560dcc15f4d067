// A save text that no longer reads costs at most what came after the last older copy, and the player is told.
#include "ecs/progress/BattleSnapshots.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/save/SaveGenerations.h"
#include "tests/support/CaseName.h"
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

  /// A player some way in: stage 14 open, 3,897 gems, a copy of that made a minute ago, and some progress after.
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

  void DeleteTheSaveText() { RunSql("DELETE FROM entries WHERE key = 'SaveUserData'"); }

  /// The copy that is left to read is then the newer one, made into the second slot, of an age that cannot be told.
  void FlipAByteReshapeTheOlderCopyAndSpoilTheNewersTime() {
    FlipAByteInTheSaveText();
    RunSql("UPDATE entries SET value = '[' || value || ']' WHERE key = 'SaveUserData_Generation_1'");
    RunSql("UPDATE entries SET value = 'x' WHERE key = 'SaveUserData_Generation_2_Time'");
  }

  void FlipAByteAndReshapeEveryCopy() {
    FlipAByteInTheSaveText();
    RunSql("UPDATE entries SET value = '[' || value || ']' WHERE key LIKE 'SaveUserData_Generation__'");
  }
};

constexpr std::string_view kBackAMinuteBefore =
    "Your save could not be read, so you go on from a copy made about 25 minutes ago. What you did after that is lost.";

/// A way in which the save text in a sound store is damaged, what the game starts from after it, which keys keep the
/// texts that no longer read, and what the player is told.
struct DamagedSave {
  std::string_view damage;
  void (SaveCopiesTest::*spoil)();
  bool startsFromTheCopy;
  std::vector<std::string_view> kept;
  std::string_view told;
};

void PrintTo(const DamagedSave& row, std::ostream* out) { *out << row.damage; }

const DamagedSave kDamagedSaves[] = {
    {"a flipped byte in the save text",
     &SaveCopiesTest::FlipAByteInTheSaveText,
     true,
     {"SaveUserData_Unreadable"},
     kBackAMinuteBefore},
    {"a document of the wrong shape",
     &SaveCopiesTest::ReshapeTheSaveText,
     true,
     {"SaveUserData_Unreadable"},
     kBackAMinuteBefore},
    {"the save text gone from the store", &SaveCopiesTest::DeleteTheSaveText, true, {}, kBackAMinuteBefore},
    {"a flipped byte, the older copy of the wrong shape and the newer one's time unreadable",
     &SaveCopiesTest::FlipAByteReshapeTheOlderCopyAndSpoilTheNewersTime,
     true,
     {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2"},
     "Your save could not be read, so you go on from an older copy of it. What you did after that copy is lost."},
    {"a flipped byte, and every copy of the wrong shape",
     &SaveCopiesTest::FlipAByteAndReshapeEveryCopy,
     false,
     {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2", "SaveUserData_Unreadable_3"},
     "Your save could not be read, nor could any older copy of it. It is set aside, and a new game begins."},
};

class DamagedSaveTest : public SaveCopiesTest, public testing::WithParamInterface<DamagedSave> {};

// Only a start without any copy that reads is an error: the rest are recovered from, with a warning.
TEST_P(DamagedSaveTest, CostsAtMostWhatCameAfterTheLastCopyAndThePlayerIsTold) {
  const DamagedSave& row = GetParam();
  PlayUntilACopyAndOn();
  Drive("start main\nwait 1");
  ASSERT_TRUE(Store().Has(InGameMainSaveDataUtility::SaveKey));

  DamageAndRelaunch([&] { (this->*row.spoil)(); });

  const std::string errors = Join(TakeErrors(), "");
  if (row.startsFromTheCopy) {
    EXPECT_EQ(Owned("Gem"), kGems);  // What came after the copy is lost, and nothing before it.
    EXPECT_THAT(UserDoc().levelProgress.unLockLevels, testing::Contains(kStage));
    EXPECT_EQ(errors, "");
  } else {
    EXPECT_THAT(UserDoc().levelProgress.unLockLevels, testing::Not(testing::Contains(kStage)));
    EXPECT_THAT(errors, testing::HasSubstr("nor any older copy of it"));
  }
  EXPECT_FALSE(Store().Has(InGameMainSaveDataUtility::SaveKey));  // The battle belonged to the progress that is lost.
  for (const std::string_view key : row.kept) {
    EXPECT_TRUE(Store().Has(key) && !ParseUserData(Store().GetText(key)).document) << key;
  }
  EXPECT_FALSE(Store().Has(fmt::format("{}_{}", UserDataHandler::kBackupKey, row.kept.size() + 1)));

  EXPECT_EQ(Told(), row.told);
  Drive("tap DialogUI.m_window.m_OKBtn\nwait 0.5");
  EXPECT_EQ(Told(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, testing::ValuesIn(kDamagedSaves),
                         [](const auto& info) { return CaseName(info.param.damage); });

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

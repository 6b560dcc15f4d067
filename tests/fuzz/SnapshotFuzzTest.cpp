// A stored battle, campaign and endless: one that cannot be read, or whose values the tables cannot serve, is dropped;
// one that is read resumes into a battle that logs no fault.
#include "ecs/progress/BattleSnapshots.h"
#include "engine/store/KeyValueStore.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/PlayerTest.h"

namespace {

struct Campaign {
  static constexpr std::string_view kMode = "main", kKey = InGameMainSaveDataUtility::SaveKey;
  static bool Load() { return !!InGameMainSaveDataUtility::Load(); }
  static bool IsExist() { return InGameMainSaveDataUtility::IsExist(); }
  static void SaveNow() { InGameMainSaveDataUtility::SaveNow(); }
};

struct Endless {
  static constexpr std::string_view kMode = "endless", kKey = InGameEndlessSaveDataUtility::SaveKey;
  static bool Load() { return !!InGameEndlessSaveDataUtility::Load(); }
  static bool IsExist() { return InGameEndlessSaveDataUtility::IsExist(); }
  static void SaveNow() { InGameEndlessSaveDataUtility::SaveNow(); }
};

class SnapshotFuzzTest : public PlayerTest {
 protected:
  /// Mutants of the snapshot of a real battle a few waves in.
  template <class Slot>
  void FuzzSlot(std::vector<std::string> seeds) {
    Drive(fmt::format("reach 10030\nstart {}\nfight 3", Slot::kMode));
    Slot::SaveNow();
    seeds.push_back(KeyValueStore::Instance().GetText(Slot::kKey));
    int resumed = 0;
    fuzz::Fuzz(fmt::format("snapshot-{}", Slot::kMode), seeds, [&](const std::string& text) {
      KeyValueStore::Instance().SetText(Slot::kKey, text);
      if (!Slot::Load()) {
        EXPECT_FALSE(Slot::IsExist());
        return;
      }
      ++resumed;
      try {
        Drive(fmt::format("start {}\nwait 1.5", Slot::kMode));
      } catch (const DriveError& failure) {
        ADD_FAILURE() << failure.what();
      }
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    });
    std::cout << fmt::format("[ fuzz     ] {} resumed\n", resumed);
  }
};

TEST_F(SnapshotFuzzTest, ACampaignBattleResumesOrIsDropped) { FuzzSlot<Campaign>(fuzz::Corpus("snapshot")); }

TEST_F(SnapshotFuzzTest, AnEndlessBattleResumesOrIsDropped) { FuzzSlot<Endless>({}); }

}  // namespace

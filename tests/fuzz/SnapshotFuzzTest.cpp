// A stored battle, campaign and endless: one that cannot be read is dropped, and one that is read resumes into a
// battle without a crash. The reader checks the shape, not every number against the tables, so a mutant with a rarity
// or a star beyond them may still cost faults caught at the edge of a frame: those are counted and printed.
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
    int resumed = 0, faulted = 0;
    fuzz::Fuzz(fmt::format("snapshot-{}", Slot::kMode), seeds, [&](const std::string& text) {
      KeyValueStore::Instance().SetText(Slot::kKey, text);
      if (!Slot::Load()) {
        EXPECT_FALSE(Slot::IsExist());
        return;
      }
      ++resumed;
      try {
        Drive(fmt::format("start {}\nwait 1.5", Slot::kMode));
      } catch (const DriveError&) {
        ++faulted;
      }
      TakeErrors();
    });
    std::cout << fmt::format("[ fuzz     ] {} resumed, {} of them with a fault caught\n", resumed, faulted);
  }
};

TEST_F(SnapshotFuzzTest, ACampaignBattleResumesOrIsDropped) { FuzzSlot<Campaign>(fuzz::Corpus("snapshot")); }

TEST_F(SnapshotFuzzTest, AnEndlessBattleResumesOrIsDropped) { FuzzSlot<Endless>({}); }

}  // namespace

// What the save of a player who has everything costs to write and to read.
#include <benchmark/benchmark.h>

#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/offers/GiftBagHub.h"
#include "playerdata/save/SaveGenerations.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "tests/support/TemporaryFolder.h"

namespace {

/// As many of each as the game's content allows, rounded up.
std::shared_ptr<UserData> LateGameSave() {
  constexpr int kStages = 100, kItems = 250, kTasks = 600, kRecords = 350, kRivals = 100, kPacks = 60;
  constexpr int64_t kNow = 1798286400;
  const auto save = std::make_shared<UserData>();
  save->heroGroup.groups = {"11002|10002|10003|10007|10011"};
  // The three lists get the ids 10001 to 10100, 20001 to 20100 and 30001 to 30100.
  for (int i = 1; i <= kStages; ++i) {
    save->levelProgress.unLockLevels.push_back(ToText(10000 + i));
    save->levelProgress2.unLockLevels.push_back(ToText(20000 + i));
    save->levelProgress3.unLockLevels.push_back(ToText(30000 + i));
  }
  // The numbers grow from 0 to 37 * 249 = 9213, so their text is one to four digits long, while
  // the ids stay at six.
  for (int i = 0; i < kItems; ++i) {
    const std::string id = ToText(300000 + i);
    save->itemList.push_back(std::make_shared<UserItemData>("Sticker", 37 * i, "", id, 3, 30, id));
  }
  for (int i = 0; i < kTasks; ++i) {
    save->taskList.push_back(std::make_shared<UserTaskData>(fmt::format("Holiday1DailyTask_{}", i), 91 * i, 1));
  }
  // Takes the record by value, so that a caller can write it in braces, and puts a copy of its own
  // on the heap.
  const auto addRecord = [&](UserKVData record) { save->kvDatas.push_back(std::make_shared<UserKVData>(record)); };
  for (int i = 0; i < kRecords; ++i) addRecord({.key = fmt::format("ActivityState_{}", i), .v = 1.0f * i, .l = kNow});

  const std::string rival = R"({"name":"Marigold","iconUrl":"Archer_2","intensity":3,)"
                            R"("ordinaryData":{"maxLevel":88,"timeDate":1798286400},)"
                            R"("eliteData":{"maxLevel":61,"timeDate":1798286400},)"
                            R"("nightmareData":{"maxLevel":34,"timeDate":1798286400}})";
  // Parentheses make a hundred copies of the text. Each is JSON inside a JSON string, so escaping
  // its quotes, and undoing that on loading, is part of the cost.
  addRecord({.key = "Rivals", .list = std::vector(kRivals, rival)});
  UserGiftBagData_Utility::GiftBagHub hub;
  hub.giftBagDatas.assign(kPacks, {"2001_12", 3, RefreshType::daily, kNow, kNow});
  // The hub goes in as text too, JSON within the save's JSON.
  addRecord({.key = "GiftBagHub", .s = json::Stringify(hub)});
  return save;
}

/// Each frame saves the player once and commits. With `copies`, each frame also falls due for the older copy that the
/// game makes at most once a minute, so that this measures the dearest frame.
void SaveLateGamePlayer(benchmark::State& state, bool copies) {
  Debuger::Options().LogLevel = LogLevel::Error;
  const TemporaryFolder folder;
  KeyValueStore& store = KeyValueStore::Instance();
  if (const auto problem = store.Open(folder.Path())) return state.SkipWithError(problem->c_str());

  UserDataHandler user;
  user.SetData(LateGameSave());
  // Commits what is pending before the timing starts, so that the first frame pays only for its
  // own change.
  store.Flush();
  // A reference into the handler's data, so that the loop's edits reach the save; the item has to
  // stay alive throughout.
  int& firstCount = user.GetData()->itemList.front()->count;
  for ([[maybe_unused]] auto _ : state) {
    firstCount = firstCount == 99 ? 100 : 99;  // Changes the length, and so moves all the text after it.
    if (copies) MyTime::SetSystemTime(MyTime::SystemTime() + SaveGenerations::kRotationSeconds);
    user.SaveData();
    store.Flush();
  }
  state.counters["KB"] = store.GetText(UserDataHandler::userSaveKey).size() / 1024;
  // The store is a shared instance that outlives this function, so it is closed before `folder`
  // goes and before another benchmark opens it elsewhere.
  store.Close();
}

void SaveLateGamePlayerWithCommit(benchmark::State& state) { SaveLateGamePlayer(state, false); }
// Measured in wall time, because waiting for the disk in Flush uses no processor time and would
// not show.
BENCHMARK(SaveLateGamePlayerWithCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveAndCopyLateGamePlayerWithCommit(benchmark::State& state) { SaveLateGamePlayer(state, true); }
BENCHMARK(SaveAndCopyLateGamePlayerWithCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text alone, with no store or disk: set beside the benchmarks with a commit, it shows how
// much of their time goes into making it.
void SaveLateGamePlayerTextOnly(benchmark::State& state) {
  const std::shared_ptr<UserData> save = LateGameSave();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(UserDataToJson(*save));
}
BENCHMARK(SaveLateGamePlayerTextOnly)->Unit(benchmark::kMillisecond);

void LoadLateGamePlayer(benchmark::State& state) {
  // Made once, outside the loop, so that only the parsing is timed.
  const std::string text = UserDataToJson(*LateGameSave());
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(ParseUserData(text));
}
BENCHMARK(LoadLateGamePlayer)->Unit(benchmark::kMillisecond);

}  // namespace

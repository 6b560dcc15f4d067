/*
 * Keeps the rivals as JSON texts in one key-value record of the save, whose v holds the time of
 * their last timed advance. Readers and editors alike go through StoredRivals, which generates the
 * list when it is missing or empty, so no caller has to prepare it. Edits parse one text at a time
 * and write back just those that changed. GetFakeDatas works on parsed copies, so seating and
 * sorting the player among them leaves the stored list as it is.
 */
#include "ui/screens/lobby/ranking/RankingListData.h"

#include "config/ConfigModule.h"
#include "config/tables/profile/RankIconData.h"
#include "config/tables/profile/RankNameData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/vocabulary/LanguageCfType.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"

namespace RankingListData {
namespace {

constexpr int kRivals = 100;
constexpr int kStrong = 1;
// The difficulty is the index here, so the order must follow the numbering in Difficulty.
constexpr std::array kTracks{&FakeData::ordinaryData, &FakeData::eliteData, &FakeData::nightmareData};

/// A rule that holds a lowest and a highest value for each difficulty.
std::pair<int, int> RangeOf(std::string_view setting, int difficulty) {
  const GameRuleData& rule = GameRule(setting);
  if (difficulty == Difficulty::kNormal) return {ToInt(rule.F1), ToInt(rule.F2)};
  if (difficulty == Difficulty::kElite) return {ToInt(rule.F3), ToInt(rule.F4)};
  // Any other difficulty uses the third pair. It is held as text, and a text that is no number
  // counts as 0.
  return {TryParseInt(rule.F5).value_or(0), TryParseInt(rule.F6).value_or(0)};
}

/// How long a rival took over its best stage, drawn as long as a battle of that difficulty takes.
int64_t BattleTime(int difficulty) {
  const auto [fastest, slowest] = RangeOf("DifficultyLevelRankTime", difficulty);
  return Random::Range(fastest, slowest + 2);
}

FakeData NewRival(const RankNameData& name, int intensity) {
  FakeData rival;
  // The language is read once, at generation; a rival keeps its stored name when the player
  // switches language later.
  rival.name = Settings().language == LanguageCfType::ZH_CN ? name.CN : name.Name;
  rival.intensity = intensity;
  const auto& icons = RankIconDataHandler::Instance().GetDatas();
  if (!icons.empty()) rival.iconUrl = Random::Pick(icons)->Icon;
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) {
    const auto [firstStage, lastStage] = RangeOf("DifficultyLevelRankInitial", difficulty);
    rival.*kTracks[difficulty] = {Random::Range(firstStage, lastStage + 1), BattleTime(difficulty)};
  }
  return rival;
}

KVRecord StoredRivals() {
  const KVRecord record = FindUserKVData(key);
  return record && !record->list.empty() ? record : SetUserKVData(key, 0, {}, InitFakeRankingList());
}

/// Without those whose text is damaged.
std::vector<FakeData> ReadRivals() {
  std::vector<FakeData> rivals;
  const KVRecord record = StoredRivals();
  for (const std::string& text : record->list) {
    if (auto rival = json::TryParse<FakeData>(text)) rivals.push_back(std::move(*rival));
  }
  return rivals;
}

/// `edit` gets each readable rival with its place in the stored list, and returns whether it changed it.
void EditRivals(const std::function<bool(FakeData&, int)>& edit) {
  // A text that cannot be parsed is left in the list untouched, so the places of the others do not
  // shift.
  const KVRecord record = StoredRivals();
  for (int index = 0; index < Count(record->list); ++index) {
    std::optional<FakeData> rival = json::TryParse<FakeData>(record->list[index]);
    if (rival && edit(*rival, index)) EditUserKVData(key)->list[index] = json::Stringify(*rival);
  }
}

/// A further stage comes with the time of its own battle, to stand against the player's.
bool TryAdvance(FakeLevelTypeData& track, bool isStrong, int difficulty, int lastStage) {
  const GameRuleData& growth = GameRule("DifficultyLevelRankGrow");
  // The chance shrinks as the rival climbs: with F2 at 5000 and maxLevel at 20000 it is 5000 /
  // 20000, or one in four. While maxLevel is no higher than F2, the rival advances at every call.
  if (Random::Value() > growth.F2 / static_cast<float>(track.maxLevel)) return false;
  const int step = Random::Range(1, ToInt(isStrong ? growth.F3 : growth.F4) + 1);
  // The cap is the last stage of the difficulty. A rival already there stays, but still draws a
  // new time.
  track.maxLevel = std::min(SaturatingAdd(track.maxLevel, step), lastStage);
  track.timeDate = BattleTime(difficulty);
  return true;
}

/// The further the player has come, the nearer to the end of the list.
int EstimatedRank(int stageId, int difficulty, int rivalCount) {
  constexpr int kStagesPerDifficulty = 10000;
  // Stage 20010 counts as 2 * 10 = 20. With a spread of 1000 and 100 rivals the estimate is 100 +
  // 1000 / 20 = 150. Stage 0 gives no progress and so -1, which also avoids a division by zero.
  const int progress = (stageId / kStagesPerDifficulty) * (stageId % kStagesPerDifficulty);
  if (progress <= 0) return -1;
  const GameRuleData& spread = GameRule("DifficultyLevelRankPlayer");
  return rivalCount + ToInt(std::array{spread.F1, spread.F2, spread.F3}.at(difficulty) / static_cast<float>(progress));
}

}  // namespace

std::vector<std::string> InitFakeRankingList() {
  // A local list, so that shuffling it does not reorder the table.
  auto names = RankNameDataHandler::Instance().GetDatas();
  Random::Shuffle(names);
  std::vector<std::string> texts;
  for (int index = 0; index < std::min(kRivals, Count(names)); ++index)
    texts.push_back(json::Stringify(NewRival(*names[index], index < kRivals / 2 ? kStrong : 0)));
  // The first 50 names were made strong; without this second shuffle the strong rivals would all
  // stand at the front.
  Random::Shuffle(texts);
  return texts;
}

void SetRanKingListOpenTimeData(float time) {
  const float last = StoredRivals()->v;
  // A last time of 0 means that the rivals have never advanced this way. The absolute difference
  // also lets them advance when the clock was set back far enough. With F1 at 30 the wait is 30 *
  // 60 = 1800 seconds.
  if (last != 0 && std::abs(last - time) < GameRule("DifficultyLevelRankGrow").F1 * kSecondsPerMinute) return;
  EditUserKVData(key)->v = time;
  RefreshRankingListData();
}

void RefreshRankingListData() {
  // All the limits are collected before the first edit, so a difficulty without stages ends the
  // call with no rival changed. The last row of each difficulty must be its highest stage.
  std::array<int, Difficulty::kCount> lastStages{};
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) {
    const auto stages = StageDataHandler::Instance().GetDatasByDegree(difficulty);
    if (stages.empty()) return;
    lastStages[difficulty] = ParseInt(stages.back()->ID);
  }
  EditRivals([&](FakeData& rival, int) {
    // The flag is gathered with |=, which gives each difficulty its turn even after another has
    // advanced.
    bool hasAdvanced = false;
    for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty)
      hasAdvanced |=
          TryAdvance(rival.*kTracks[difficulty], rival.intensity == kStrong, difficulty, lastStages[difficulty]);
    return hasAdvanced;
  });
}

void SyncStoredFakeRankingIconsByCurrentTable() {
  const auto icons = RankIconDataHandler::Instance().Where([](const RankIconData& row) { return !row.Icon.empty(); });
  if (icons.empty()) return;
  EditRivals([&](FakeData& rival, int index) {
    // The icon follows from the place in the list: with 40 icons, index 45 gets icon 5. Repeated
    // calls therefore choose the same icons, and the comparison with the old value avoids saving
    // them again.
    const std::string& wanted = icons[index % icons.size()]->Icon;
    return std::exchange(rival.iconUrl, wanted) != wanted;
  });
}

std::vector<FakeData> GetRandomFakeDatas(int count) {
  // A negative count must not reach resize, where it would turn into a huge size.
  if (count <= 0) return {};
  std::vector<FakeData> rivals = ReadRivals();
  Random::Shuffle(rivals);
  rivals.resize(std::min(count, Count(rivals)));
  return rivals;
}

const FakeLevelTypeData& TrackOf(const FakeData& record, int difficulty) { return record.*kTracks.at(difficulty); }

Ranking GetFakeDatas(Ptr<const FakeData> player, int difficulty, int setNumber) {
  std::vector<FakeData> records = ReadRivals();
  const int rivalCount = Count(records);
  const bool isTrack = difficulty >= 0 && difficulty < Difficulty::kCount;  // Another kind leaves the order stored.
  if (player && setNumber < 0) records.push_back(*player);
  if (isTrack) {
    // A higher stage comes first, then the shorter time, then the name without regard to case. The
    // stage is widened before it is negated, so that no int value overflows. On a full tie the
    // player, appended last, stays behind the rival.
    std::ranges::stable_sort(records, {}, [difficulty](const FakeData& record) {
      const FakeLevelTypeData& track = TrackOf(record, difficulty);
      return std::tuple(-int64_t{track.maxLevel}, track.timeDate, ToLower(record.name));
    });
  }
  // A fixed seat is taken after sorting, or the sort would move the player away again. The cap
  // keeps the iterator in range: seat 250 among 100 rivals becomes index 100, the end.
  if (player && setNumber >= 0) records.insert(records.begin() + std::min(setNumber, rivalCount), *player);
  if (!player) return {std::move(records), -1};

  const auto found = std::ranges::find(records, player->name, &FakeData::name);
  if (found == records.end()) return {std::move(records), -1};
  const int place = static_cast<int>(found - records.begin()) + 1;
  // Behind all the rivals the place itself says little, so the rank is estimated from the player's
  // progress instead. Where the order is not that of a difficulty, there is nothing to estimate
  // from and the rank is -1.
  const bool isLast = place == Count(records);
  const int rank = !isLast   ? place
                   : isTrack ? EstimatedRank(TrackOf(*player, difficulty).maxLevel, difficulty, rivalCount)
                             : -1;
  return {std::move(records), rank};
}

}  // namespace RankingListData

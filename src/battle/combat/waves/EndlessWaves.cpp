// Draws an endless wave: its rows, their strength for the wave's number, and the lanes that its enemies take.
#include <map>

#include "battle/combat/waves/EnemyKind.h"
#include "battle/combat/waves/EnemySpawner.h"
#include "battle/combat/waves/LevelUtility.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/EndlessLevelData.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "kernel/Debuger.h"
#include "kernel/WeightRandom.h"
#include "playerdata/save/UserData.h"

namespace {

// Wave numbers 5, 10, 15 and so on are boss waves.
constexpr int kWavesPerBoss = 5;
constexpr int kKindsPerBossLane = 2;
constexpr float kSpeedGainPerWave = 0.1f;

// Good for one wave only: the lanes drawn are used up, and the wave's number is fixed when the
// object is made.
class EndlessWave {
 public:
  explicit EndlessWave(LevelComponent& level) : level(level) {}

  void Build() {
    level.levelEvoDatas.clear();
    level.nowEnemyCreatDatas.clear();
    level.showEmenyComingTip = true;
    const int laneCount = number % kWavesPerBoss == 0 ? BuildBossWave() : BuildOrdinaryWave();
    Debuger::Log(fmt::format(
        "处理无限关卡当前波怪物数据  level.nowWave:{} creatTimes: adCreatSp:{} adLevel:{} randomTrackNum:{}", index,
        SpeedGain(), LevelGain(), laneCount));
  }

 private:
  using LaneByEnemy = std::map<std::string, int>;

  // Climbs from 0 to 0.4 over five waves and then starts again: index 4, a boss wave, gets 0.4,
  // and index 5 gets 0.
  float SpeedGain() const { return static_cast<float>(index % kWavesPerBoss) * kSpeedGainPerWave; }

  // Sums the gains of the waves already passed, with a rate for ordinary waves and another for
  // boss waves. At index 7 one boss wave has passed, so it is six times the first gain plus once
  // the second.
  int LevelGain() const {
    const std::vector<int> gains = ParseInts(rule.F8);
    const int bossWaves = index / kWavesPerBoss;
    return gains.at(0) * (index - bossWaves) + gains.at(1) * bossWaves;
  }

  int BaseLevel() const { return LevelEvoDataHandler::Instance().GetLevelList(ToText(rule.F1)).at(0)->EnemyLevel; }

  // The strength is added to a row made for this wave, not to the one drawn from the table. The
  // level shares ownership of it, which keeps the returned reference valid after the function
  // ends.
  LevelEvoData& DrawRow() {
    const EndlessLevelDataHandler& table = EndlessLevelDataHandler::Instance();
    const auto drawn = table.GetWaveDatas(number, Ptr<UserEndlessData>(UserDoc().endlessData)->enemyList);
    const auto row = std::make_shared<LevelEvoData>(table.ConvertForLevelEvoData(*drawn));
    row->EnemyLevel += BaseLevel() + LevelGain();
    row->CreatSpeedScale += SpeedGain();
    level.levelEvoDatas.push_back(row);
    return *row;
  }

  // Draws without putting back, so no two draws of a wave give the same lane. With all three free,
  // a draw of 0.5 gives index 1, lane 2; the upper limit keeps a draw of 1 in range. There must be
  // a free lane left, so a wave may draw three times at most.
  int DrawLane() {
    const int lane = freeLanes.at(std::min(FloorToInt(GameCore::Random() * Count(freeLanes)), Count(freeLanes) - 1));
    RemoveFirst(freeLanes, lane);
    return lane;
  }

  int DrawLaneCount() const {
    const std::vector<int> weights = ParseInts(GameRule("EndlessModeEnemy").F5);
    WeightRandom<int> counts;
    counts.Add(1, weights.at(0));
    counts.Add(2, weights.at(1));
    // Three lanes become possible only once the index has passed the rule's threshold.
    if (ParseInt(rule.F7) < index) counts.Add(3, weights.at(2));
    return counts.GetRandom();
  }

  /// Each lane gets a row of its own. Returns the number of lanes.
  int BuildOrdinaryWave() {
    const int laneCount = DrawLaneCount();
    std::vector<EnemyCreators> lanes;
    for (int i = 0; i < laneCount; ++i) {
      LevelEvoData& row = DrawRow();
      // The remainder is taken before the halving, so waves 1 to 4 of each five add 0, 1, 1 and 2.
      // For wave 9, 10 times become 12, which over three lanes makes 4 each; a lane never gets
      // less than 1.
      row.CreatTimes = std::max(1, (row.CreatTimes + number % kWavesPerBoss / 2) / laneCount);
      lanes.push_back(LevelUtility::GetEnemyCreatDatas(row, &level, DrawLane()));
    }
    Interleave(lanes);
    return laneCount;
  }

  // Takes one creator from each lane in turn, so that the lanes fill side by side. Lanes of three
  // and one give A0, B0, A1, A2. Needs at least one lane.
  void Interleave(const std::vector<EnemyCreators>& lanes) {
    const int longest = Count(*std::ranges::max_element(lanes, {}, &EnemyCreators::size));
    for (int i = 0; i < longest; ++i) {
      for (const EnemyCreators& lane : lanes) {
        if (HasIndex(lane, i)) level.nowEnemyCreatDatas.push_back(lane[i]);
      }
    }
  }

  /// One row is spread over the lanes. Returns their number.
  int BuildBossWave() {
    LevelEvoData& row = DrawRow();
    std::vector<std::string> bosses, troops;
    for (const std::string& entry : row.Group) {
      // An entry such as "3001_5" counts as kind "3001", and a kind listed twice is kept once.
      const std::string id(BeforeFirst(entry, '_'));
      if (EnemyKind::IsBoss(id)) Debuger::Log("boss预警：" + id);
      if (!EnemyKind::IsWall(id)) AddUnique(EnemyKind::IsBoss(id) ? bosses : troops, id);
    }
    if (Count(bosses) > EnemySpawner::kLaneCount) Debuger::Warn("boss配置数量过多 id:" + row.ID);

    // Three bosses or more need all three lanes; otherwise chance decides between two and three.
    const int laneCount = Count(bosses) >= 3 || GameCore::Random() > 0.5f ? 3 : 2;
    row.CreatTimes = std::max(1, row.CreatTimes / laneCount);
    LaneByEnemy laneOf = ShareOutLanes(laneCount, bosses, troops);

    level.nowEnemyCreatDatas = LevelUtility::GetEnemyCreatDatas(row, &level, 0);
    Random::Shuffle(level.nowEnemyCreatDatas);
    for (const auto& creator : level.nowEnemyCreatDatas) {
      const std::string& id = creator->enemyID;
      // Walls belong to no lane, and a kind that found no room goes to lane 1.
      creator->groupTrack = EnemyKind::IsWall(id) ? -1 : laneOf.contains(id) ? laneOf[id] : 1;
    }
    return laneCount;
  }

  /// Each boss takes a lane; the troops fill what room is left.
  LaneByEnemy ShareOutLanes(int laneCount, const std::vector<std::string>& bosses, std::vector<std::string> troops) {
    std::vector<int> lanes(laneCount);
    for (int& lane : lanes) lane = DrawLane();
    Random::Shuffle(troops);

    LaneByEnemy laneOf;
    auto troop = troops.begin();
    for (int i = 0; i < laneCount; ++i) {
      // A lane holds two kinds, its boss included. With two lanes, one boss and four troops, the
      // first lane takes the boss and one troop, the second takes two, and the last troop is left
      // out of the map.
      int room = kKindsPerBossLane;
      if (HasIndex(bosses, i)) {
        laneOf[bosses[i]] = lanes[i];
        --room;
      }
      for (; room > 0 && troop != troops.end(); --room) laneOf[*troop++] = lanes[i];
    }
    return laneOf;
  }

  LevelComponent& level;
  const int index = level.nowWave;
  const int number = index + 1;  ///< As the table and the player count.
  const GameRuleData& rule = GameRule("EndlessMode");
  std::vector<int> freeLanes{1, 2, 3};
};

}  // namespace

void LevelUtility::TriggerWaveEveLevel(Ptr<LevelComponent> level) { EndlessWave(*level).Build(); }

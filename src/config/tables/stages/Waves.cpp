// The three tables of waves: a stage's, the plain spawner's and the endless mode's.
#include <algorithm>

#include "config/tables/stages/EndlessLevelData.h"
#include "config/tables/stages/LevelData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "engine/core/Text.h"
#include "kernel/WeightRandom.h"

namespace {

constexpr size_t kWaveSuffixLength = 3;
constexpr int kWavesPerBlock = 5;

bool IsWaveOfStage(std::string_view waveId, std::string_view stageId) {
  // The exact length keeps out the waves of a stage with a longer id: stage "10001" takes
  // "10001003" but not "100010003".
  return waveId.size() == stageId.size() + kWaveSuffixLength && waveId.starts_with(stageId);
}

/// 0 for a row that belongs to no block.
int BlockOf(const EndlessLevelData& row) {
  // "1003" and whatever follows it belong to block 3.
  return row.ID.starts_with('1') ? TryParseInt(row.ID.substr(1, 3)).value_or(0) : 0;
}

bool HasAnyTroop(const EndlessLevelData& row, const std::vector<std::string>& types) {
  return std::ranges::find_first_of(row.TroopType, types) != row.TroopType.end();
}

}  // namespace

LevelEvoDataHandler::Rows LevelEvoDataHandler::GetLevelList(std::string_view levelid) const {
  return Where([&](const LevelEvoData& wave) { return IsWaveOfStage(wave.ID, levelid); });
}

LevelDataHandler::Rows LevelDataHandler::GetLevelList(std::string_view levelid) const {
  return Where([&](const LevelData& wave) { return IsWaveOfStage(wave.ID, levelid); });
}

Ptr<const EndlessLevelData> EndlessLevelDataHandler::GetWaveDatas(int wave,
                                                                  const std::vector<std::string>& doubWeighType) const {
  // Waves 1 to 5 want block 1, wave 6 wants block 2.
  const int wantedBlock = (wave - 1) / kWavesPerBlock + 1;
  const bool isBossWave = wave % kWavesPerBlock == 0;
  const Rows fitting = Where([&](const EndlessLevelData& row) {
    // Every fifth wave draws from boss rows and the others from the rest. Rows without a positive
    // weight are dropped here, so they can't decide which block is used below.
    return BlockOf(row) >= 1 && BlockOf(row) <= wantedBlock && (row.IsBossWave == 1) == isBossWave && row.Weight >= 1;
  });
  int block = 0;
  // The highest block that has a fitting row wins. If the table ends at block 3, wave 23 wants
  // block 5 and draws from block 3; a gap in the table falls back in the same way.
  for (const auto& row : fitting) block = std::max(block, BlockOf(*row));

  WeightRandom<Ptr<const EndlessLevelData>> pool;
  for (const auto& row : fitting) {
    if (BlockOf(*row) != block) continue;
    // The weight doubles once, however many of the chosen types the row shares.
    pool.Add(row, HasAnyTroop(*row, doubWeighType) ? 2 * row->Weight : row->Weight);
  }
  return pool.GetRandom();
}

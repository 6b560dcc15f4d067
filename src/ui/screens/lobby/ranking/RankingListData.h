// The hundred generated rivals of the ranking. They live in the save, from the first time that anything asks for them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/stages/FakeData.h"

namespace RankingListData {

inline constexpr char key[] = "FakeRankingList";

/// The JSON texts of new rivals, half of them strong, in random order. Nothing is stored.
std::vector<std::string> InitFakeRankingList();

/// Lets the rivals advance, unless they have done so lately.
void SetRanKingListOpenTimeData(float time);
void RefreshRankingListData();
/// Gives the stored rivals icons of the current rank-icon table.
void SyncStoredFakeRankingIconsByCurrentTable();

/// Copies of up to `count` different rivals.
std::vector<FakeData> GetRandomFakeDatas(int count);

const FakeLevelTypeData& TrackOf(const FakeData& record, int difficulty);

struct Ranking {
  std::vector<FakeData> records;
  int rank = -1;  ///< The player's, from 1. Estimated if the player comes last, and below 1 without any win.
};
/// The rivals and the player, the best of that difficulty first. A `setNumber` is the index to seat the player at.
/// Without a player, or when no record bears the player's name, there is no rank.
Ranking GetFakeDatas(Ptr<const FakeData> player, int difficulty, int setNumber = -1);

}  // namespace RankingListData

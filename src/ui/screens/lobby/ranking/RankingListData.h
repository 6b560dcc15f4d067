// The generated rivals of the ranking.
#pragma once

namespace RankingListData {

/// Gives the stored rivals icons of the current rank-icon table.
void SyncStoredFakeRankingIconsByCurrentTable();

}  // namespace RankingListData

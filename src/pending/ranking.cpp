/*
 * Defines RankingListData's icon-sync member, which takes and returns nothing.
 */
#include "pending/Pending.h"
#include "ui/screens/lobby/ranking/RankingListData.h"

PENDING void RankingListData::SyncStoredFakeRankingIconsByCurrentTable() { NotBuiltYet(); }

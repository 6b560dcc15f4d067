// A stored battle may be damaged in its numbers as well as in its shape. Before it is resumed, the values that the
// board and the waves use to look up rows or index lists are held against the tables: a snapshot with a value that
// nothing can serve is refused as a whole, and the stage starts afresh.
#pragma once

#include <optional>
#include <string>

struct BattleSaveData;

namespace SnapshotValues {

/// What the first unservable value is, or nothing when the tables can serve them all. A campaign battle's stage must
/// also be one of its difficulty's.
std::optional<std::string> FindUnservable(const BattleSaveData& snapshot, bool isCampaign);

}  // namespace SnapshotValues

// What the holiday and cycle events have in common in reading their rules and keeping their records.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

struct TaskData;

using TaskRows = std::vector<Ptr<const TaskData>>;
/// Tasks by their day or group number.
using TaskGroups = OrderedMap<int, TaskRows>;

namespace EventRecords {

/// The first second of a date written as "year|month|day"; nothing if it is no such date.
std::optional<int64_t> ParseRuleDate(std::string_view text);
/// The entries of a list like "1_10_1,11_25_2" that begin with `fields` whole numbers; the others are skipped.
std::vector<std::vector<int>> ParseRuleEntries(std::string_view text, int fields);

/// The `v` of a key/value record. The setter saves only a change.
int GetNumber(std::string_view key);
void SetNumber(std::string_view key, float value);
void AddNumber(std::string_view key, int amount);

/// Takes away all that the player holds of the item.
void RemoveAll(std::string_view itemType);
/// Forgets the progress and the claims of these tasks.
void ResetTasks(const TaskRows& tasks);
TaskRows TasksWithIdPrefix(std::string_view prefix);

bool IsClaimable(Ptr<const TaskData> task);
/// Whether the points open a chest that comes after the last one claimed.
bool IsChestDue(Ptr<const TaskData> chest, int points, int claimedIndex);
/// The highest group up to `lastGroup` with a claimable task.
std::optional<int> LastClaimableGroup(const TaskGroups& groups, int lastGroup);

}  // namespace EventRecords

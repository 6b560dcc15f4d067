// The key/value records, in which most features keep their state. A record stays at its address for as long as it is
// held, whatever is added or removed meanwhile.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserKVData.h"

/// Never null: a missing record is created empty, and saved.
KVRecord GetUserKVData(std::string_view key);
/// The same, already marked for saving: `EditUserKVData("FailedTime")->v += 1;`.
KVRecord EditUserKVData(std::string_view key);
/// Null if there is no such record.
KVRecord FindUserKVData(std::string_view key);
/// The records whose key starts with `prefix`, in the save's order.
std::vector<KVRecord> UserKVDataStartingWith(std::string_view prefix);

/// Sets all but `l`, and saves.
KVRecord SetUserKVData(std::string_view key, float v, std::string s = {}, std::vector<std::string> list = {});
/// Sets every field, and saves if that changed anything: `SetUserKVData({.key = "Turn", .v = 1, .l = now});`.
KVRecord SetUserKVData(UserKVData values);
/// Empties the record, which stays in the save.
void ClearUserKVData(std::string_view key);
void RemovetUserKVData(std::string_view key);

namespace CommonData_Utility {
using ::GetUserKVData;
using ::RemovetUserKVData;
using ::SetUserKVData;
}  // namespace CommonData_Utility

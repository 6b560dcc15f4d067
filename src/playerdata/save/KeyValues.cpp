/*
 * Finds, creates, changes and removes the key/value records of the user document. Records are
 * shared pointers, so whoever holds one edits the entry in the list itself. Asking for a missing
 * key through GetUserKVData adds a record for it, while FindUserKVData returns null and leaves the
 * list alone.
 */
#include "playerdata/save/KeyValues.h"

#include "playerdata/save/KeyIndex.h"
#include "playerdata/save/UserData.h"

KVRecord FindUserKVData(std::string_view key) {
  // Static, so that the places found survive between calls; a fresh index would search the list
  // from the start each time.
  static KeyIndex<UserKVData, &UserKVData::key> index;
  return index.Find(UserDoc().kvDatas, key);
}

KVRecord GetUserKVData(std::string_view key) {
  if (KVRecord record = FindUserKVData(key)) return record;
  return EditUserDoc().kvDatas.emplace_back(std::make_shared<UserKVData>(std::string(key)));
}

KVRecord EditUserKVData(std::string_view key) {
  SaveData();
  return GetUserKVData(key);
}

std::vector<KVRecord> UserKVDataStartingWith(std::string_view prefix) {
  std::vector<KVRecord> records;
  for (const KVRecord& record : UserDoc().kvDatas) {
    if (record->key.starts_with(prefix)) records.push_back(record);
  }
  return records;
}

KVRecord SetUserKVData(std::string_view key, float v, std::string s, std::vector<std::string> list) {
  KVRecord record = EditUserKVData(key);
  record->v = v;
  record->s = std::move(s);
  record->list = std::move(list);
  return record;
}

KVRecord SetUserKVData(UserKVData values) {
  KVRecord record = GetUserKVData(values.key);
  // Equal values cause no save, unlike the overload above, which saves on each call.
  if (*record != values) {
    *record = std::move(values);
    SaveData();
  }
  return record;
}

// Resets the record but keeps it in the list, so pointers held elsewhere still reach the save.
// After RemovetUserKVData such a pointer stays valid but is detached from the list.
void ClearUserKVData(std::string_view key) { SetUserKVData({.key = std::string(key)}); }

void RemovetUserKVData(std::string_view key) {
  const std::string doomed(key);  // The view may point into the record itself.
  std::erase_if(EditUserDoc().kvDatas, [&](const KVRecord& record) { return record->key == doomed; });
}

/*
 * Turns the text of a config file into rows and an index from key to position. Parse checks the
 * outer shape first, then has AddRow read each entry through the virtual hooks of the typed
 * handler, and drops those that fail. PositionOf answers lookups from the index.
 */
#include "config/tables/TableHandler.h"
#include "engine/core/Console.h"

namespace {

/// Throws a json::Error unless the file holds that list and nothing else.
const std::vector<json::Value>& RowsOfFile(const json::Value& file, const std::string& listName) {
  if (file.size() != 1 || !file[listName].IsArray()) throw json::Error("expected {\"" + listName + "\": [...]}");
  return file[listName].Items();
}

}  // namespace

bool Table::Parse(std::string_view text) {
  try {
    const json::Value file = json::Value::Parse(text);
    const std::vector<json::Value>& rows = RowsOfFile(file, name + "List");
    fileRead = true;
    // The keys are views into the stored rows, so the index is emptied before StartOver lets those
    // rows go.
    positions.clear();
    positions.reserve(rows.size());
    StartOver(rows.size());

    size_t kept = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      // The position counts kept rows only: if the second of three rows is faulty, the third gets
      // position 1.
      const std::string mistake = AddRow(rows[i], static_cast<int>(kept));
      if (mistake.empty()) {
        ++kept;
        continue;
      }
      // The key is read from the last row, so it must be logged before DropLast.
      Console::Error("{}.json, row {} \"{}\": {}", name, i + 1, LastKey(), mistake);
      DropLast();
    }
    return kept == rows.size();
  } catch (const json::Error& error) {
    Console::Error("{}.json: {}", name, error.what());
    fileRead = false;
    return false;
  }
}

std::string Table::AddRow(const json::Value& source, int position) {
  try {
    ReadRow(source);
  } catch (const json::Error& error) {
    return error.what();
  }
  if (LastKey().empty()) return KeyColumn() + ": a row needs a key";
  // An existing key keeps its first position, so a dropped duplicate leaves no view of itself
  // behind.
  const bool isNew = positions.emplace(LastKey(), position).second;
  return isNew || keys == Keys::kShared ? "" : KeyColumn() + ": an earlier row has the same key";
}

int Table::PositionOf(std::string_view key) const {
  const auto found = positions.find(key);
  return found == positions.end() ? -1 : found->second;
}

void Table::WarnMissing(std::string_view key) const { Console::Warning("CanNotFind {} in {}Handler", key, name); }

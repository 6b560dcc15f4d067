/*
 * Puts test rows into tables through their own Parse; a patch merges the JSON first and then sets
 * the whole list again.
 */
#include "tests/support/Tables.h"

#include <gtest/gtest.h>

#include "config/tables/LocalDataHandler.h"
#include "engine/assets/Assets.h"
#include "kernel/ResPath.h"

void SetRows(Table& table, std::string_view rows) {
  // A table named X is given {"XList": rows}.
  EXPECT_TRUE(table.Parse(fmt::format(R"({{"{}List": {}}})", table.Name(), rows)));
}

void PatchRows(Table& table, const json::Value& present, std::string_view changes) {
  std::vector<json::Value> rows = present.Items();
  const json::Value changeList = json::Value::Parse(changes);
  for (const json::Value& change : changeList.Items()) {
    // The column written first in a change is the one that rows are matched on.
    const std::string& key = change.Keys().at(0);
    auto row = std::ranges::find_if(rows, [&](const json::Value& other) { return other[key] == change[key]; });
    // The iterator that emplace returns stays valid even if the vector had to move.
    if (row == rows.end()) row = rows.emplace(row);
    for (const std::string& column : change.Keys()) row->Set(column, change[column]);
  }
  SetRows(table, json::Value::Array(std::move(rows)).Dump());
}

void LoadShippedTables() {
  for (Table* table : LocalDataHandler::Instance().AllTables()) {
    EXPECT_TRUE(table->Parse(Assets::ReadText(ResPath::GetJsonPath(table->Name()))));
  }
}

// Table rows for tests, written inline as a JSON list, so that rebalancing the game breaks no test.
#pragma once

#include <string_view>

#include "config/tables/TableHandler.h"

void SetRows(Table& table, std::string_view rows);
/// `present` is the table's rows as they are now.
void PatchRows(Table& table, const json::Value& present, std::string_view changes);

/// Gives a table these rows and no others: `SetRows<HeroDataHandler>(R"([{"ID": "1", "Hp": 50}])");`.
template <class Handler>
void SetRows(std::string_view rows) {
  SetRows(Handler::Instance(), rows);
}

/// Changes the given columns of the rows with these keys, and appends those that are new. Write the key first.
/// Rows that were fetched before keep their old values.
template <class Handler>
void PatchRows(std::string_view changes) {
  json::Value present = json::Value::Array();
  for (const auto& row : Handler::Instance().GetDatas()) present.Push(json::ToValue(*row));
  PatchRows(Handler::Instance(), present, changes);
}

/// Parses the game's own tables, without starting the game.
void LoadShippedTables();

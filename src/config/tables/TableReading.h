// The part of TableHandler that reads JSON. Whoever constructs a handler includes it.
#pragma once

#include "config/tables/TableHandler.h"

// Supplies the storage side of Parse: StartOver retires the old rows, ReadRow appends to both
// lists, and DropLast shortens both. Keys and pointers refer into the stored rows, so these must
// not move.
template <class Row>
void TableHandler<Row>::StartOver(size_t capacity) {
  if (!stored.empty()) FreeAtFrameEnd(std::make_shared<std::vector<Row>>(std::exchange(stored, {})));
  stored.reserve(capacity);
  datas.clear();
  datas.reserve(capacity);
}

template <class Row>
void TableHandler<Row>::ReadRow(const json::Value& source) {
  // The row enters both lists before reading can throw, so DropLast always finds it in each.
  Row& row = stored.emplace_back();
  datas.push_back(&row);
  json::Read(source, row, json::Unknown::Reject);
}

template <class Row>
std::string_view TableHandler<Row>::LastKey() const {
  return stored.back().*keyColumn;
}

template <class Row>
std::string TableHandler<Row>::KeyColumn() const {
  Row row;
  std::string column;
  // The key's column is the field whose address matches the member pointer.
  auto match = [&](std::string_view field, const auto& value) {
    if (static_cast<const void*>(&value) == &(row.*keyColumn)) column = field;
  };
  row.VisitFields(match);
  return column;
}

template <class Row>
void TableHandler<Row>::DropLast() {
  datas.pop_back();
  stored.pop_back();
}

// What every config table can do: hold its rows in file order, and find them by key. See docs/tables.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"

/// The part of a table that does not depend on its row type.
class Table {
 public:
  /// Whether several rows may have the same key. Either way, a lookup finds the first.
  enum class Keys { kUnique, kShared };

  Table(const Table&) = delete;
  virtual ~Table() = default;

  /// Also the name of its file.
  const std::string& Name() const { return name; }

  /// Replaces the rows by those of a file: {"<Name>List": [...]}. Logs each mistake with file, row and field, leaves
  /// out the faulty rows, and returns whether there were none. A file that is no such list changes nothing.
  bool Parse(std::string_view text);
  /// Whether the last Parse found such a list, whatever its rows held.
  bool FileWasRead() const { return fileRead; }

 protected:
  Table(const char* tableName, Keys tableKeys) : name(tableName), keys(tableKeys) {}

  /// -1 if no row has that key.
  int PositionOf(std::string_view key) const;
  void WarnMissing(std::string_view key) const;

 private:
  /// Drops the rows, and makes room for so many that reading them moves none.
  virtual void StartOver(size_t capacity) = 0;
  /// Appends a row, as far as it can be read. Throws a json::Error.
  virtual void ReadRow(const json::Value& source) = 0;
  virtual std::string_view LastKey() const = 0;
  virtual std::string KeyColumn() const = 0;
  virtual void DropLast() = 0;

  /// What is wrong with the row, or empty text.
  std::string AddRow(const json::Value& source, int position);

  std::string name;
  Keys keys;
  std::unordered_map<std::string_view, int> positions;
  bool fileRead = false;
};

/// Rows are constant, and stay in memory until the end of the frame in which a restart replaces them.
template <class Row>
class TableHandler : public Table {
 public:
  using Rows = std::vector<Ptr<const Row>>;

  explicit TableHandler(const char* tableName, std::string Row::*key = &Row::ID, Keys tableKeys = Keys::kUnique)
      : Table(tableName, tableKeys), keyColumn(key) {}

  /// The row with that key, or null.
  Ptr<const Row> Find(std::string_view key) const {
    const int position = PositionOf(key);
    return position < 0 ? nullptr : datas[position];
  }

  /// The same, but a miss is worth a warning.
  Ptr<const Row> Get(std::string_view key, bool warn = true) const {
    const Ptr<const Row> row = Find(key);
    if (!row && warn) WarnMissing(key);
    return row;
  }
  Ptr<const Row> GetByKey(std::string_view key) const { return Get(key); }

  /// All rows. This and every other list of rows is in file order.
  const Rows& GetDatas() const { return datas; }

  template <class Test>
  Rows Where(Test test) const {
    Rows matches;
    for (const Row& row : stored) {
      if (test(row)) matches.push_back(&row);
    }
    return matches;
  }

  template <class Test>
  Ptr<const Row> FirstWhere(Test test) const {
    for (const Row& row : stored) {
      if (test(row)) return &row;
    }
    return nullptr;
  }

  template <class Column, class Value>
  Rows WhereEqual(Column Row::*column, const Value& value) const {
    return Where([&](const Row& row) { return row.*column == value; });
  }

  /// The rows whose key contains that text.
  Rows WhereKeyHas(std::string_view part) const {
    return Where([&](const Row& row) { return Contains(row.*keyColumn, part); });
  }

 protected:
  /// A row such as "Level3".
  Ptr<const Row> GetNumbered(const char* prefix, int number, bool warn = true) const {
    return Get(prefix + ToText(number), warn);
  }
  int RowCount() const { return static_cast<int>(datas.size()); }
  Ptr<const Row> Last() const { return datas.empty() ? nullptr : datas.back(); }

 private:
  // Defined in TableReading.h, so that only one file compiles the readers of all row types.
  void StartOver(size_t capacity) override;
  void ReadRow(const json::Value& source) override;
  std::string_view LastKey() const override;
  std::string KeyColumn() const override;
  void DropLast() override;

  std::string Row::*keyColumn;
  std::vector<Row> stored;
  Rows datas;
};

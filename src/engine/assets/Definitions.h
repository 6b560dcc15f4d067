// A folder of JSON files whose members are named definitions that inherit from each other and have variables:
// templates, scenes, rigs and clip sets. See docs/scenes.md.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"

class Definitions {
 public:
  /// The folder is read when it is first needed.
  explicit Definitions(std::string folder) : folder(std::move(folder)) {}

  Ptr<const json::Value> Find(std::string_view name);
  std::vector<std::string> Names();
  /// Logs a mistake in a definition, with the file that it is in.
  void Report(std::string_view name, std::string_view mistake);

  /// Adds or replaces the definitions in the text of a file.
  void Define(std::string_view jsonText);
  void Forget();

 private:
  struct Entry {
    json::Value value;
    std::string file;
  };

  std::map<std::string, Entry, std::less<>>& Entries();
  void Add(std::string_view jsonText, const std::string& file);

  std::string folder;
  std::map<std::string, Entry, std::less<>> entries;
  bool isRead = false;
};

using DefinitionLookup = std::function<Ptr<const json::Value>(std::string_view name)>;

/// Lays `over` on `base`: objects are merged member by member, and anything else is replaced.
void MergeInto(json::Value& base, const json::Value& over);
/// A definition laid on those that its "extends" names. A bare name stands for what it names. Throws a json::Error.
json::Value Inherit(const json::Value& definition, const DefinitionLookup& lookup);

/// The "$name" members of a definition, inside those of the definitions around it.
class Variables {
 public:
  explicit Variables(const json::Value& definition, const Variables* outer = nullptr)
      : definition(definition), outer(outer) {}

  static bool IsName(std::string_view key) { return key.starts_with('$') && !key.starts_with("${"); }
  /// Replaces each "$name" by its value, and each "${name}" inside a text. Throws a json::Error for an unknown one.
  json::Value Fill(const json::Value& value) const;

 private:
  json::Value ValueOf(const std::string& name) const;
  std::string FillText(std::string text) const;

  const json::Value& definition;
  const Variables* outer;
  std::string_view hidden;  // While a variable's own value is filled, its name means the outer one.
  int chainLength = 0;
};

// Records of a feature's own that live as JSON in the `s` field of a key/value record:
//
//     const int floor = ReadSubDocument<DigState>("Dig").floor;
//     EditSubDocument<DigState>("Dig", [](DigState& dig) { dig.floor += 1; });
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "playerdata/save/KeyValues.h"

/// Nothing for empty or bad text.
template <class T>
std::optional<T> ParseSubDocument(std::string_view text) {
  return text.empty() ? std::nullopt : json::TryParse<T>(text);
}

/// For a record's `list`: the texts that can be read.
template <class T>
std::vector<T> ParseSubDocuments(const std::vector<std::string>& texts) {
  std::vector<T> documents;
  for (const std::string& text : texts) {
    if (std::optional<T> document = ParseSubDocument<T>(text)) documents.push_back(std::move(*document));
  }
  return documents;
}

/// A read-only snapshot; null if the text is empty or bad. Cheap: the text is parsed only when it has changed.
template <class T>
std::shared_ptr<const T> PeekSubDocument(std::string_view key) {
  struct Parsed {
    std::string text;
    std::shared_ptr<const T> document;
  };
  static TextMap<Parsed> lastParsed;  // Checked against the text, so it may outlive a restart.

  const KVRecord record = GetUserKVData(key);
  Parsed& parsed = lastParsed[record->key];
  if (parsed.text != record->s) {
    std::optional<T> document = ParseSubDocument<T>(record->s);
    parsed = {record->s, document ? std::make_shared<const T>(std::move(*document)) : nullptr};
  }
  return parsed.document;
}

/// A copy; a new T if the text is empty or bad.
template <class T>
T ReadSubDocument(std::string_view key) {
  const std::shared_ptr<const T> document = PeekSubDocument<T>(key);
  return document ? *document : T{};
}

/// Saves if the text changes.
template <class T>
void WriteSubDocument(std::string_view key, const T& document) {
  std::string text = json::Stringify(document);
  if (text != GetUserKVData(key)->s) EditUserKVData(key)->s = std::move(text);
}

/// Reads, changes and writes back. `change` must not call anything that writes the same document.
template <class T, class Change>
void EditSubDocument(std::string_view key, Change&& change) {
  T document = ReadSubDocument<T>(key);
  change(document);
  WriteSubDocument(key, document);
}

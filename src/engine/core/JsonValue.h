// JSON of any shape. Records go through Json.h instead.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace json {

/// Bad text, with its line and column, or a value of the wrong kind, with its path ("List[3].Price").
class Error : public std::exception {
 public:
  explicit Error(std::string reason) : reason(reason), message(std::move(reason)) {}
  const char* what() const noexcept override { return message.c_str(); }

  /// Adds the field or index that holds the faulty value to the front of the path.
  void Within(std::string_view field);
  void Within(size_t index);

 private:
  std::string path, reason, message;
};

/// Objects keep the order of their members. Reading a value as another kind throws an Error.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  template <std::integral T>
  Value(T value) : kind(std::same_as<T, bool> ? Kind::Bool : Kind::Integer), integer(value) {}
  Value(float value);
  Value(double value) : kind(Kind::Float), real(value) {}
  Value(std::string value) : kind(Kind::String), text(std::move(value)) {}
  Value(std::string_view value) : Value(std::string(value)) {}
  Value(const char* value) : Value(std::string(value)) {}

  static Value Array(std::vector<Value> items = {});
  static Value Object(std::initializer_list<std::pair<std::string_view, Value>> members = {});

  /// Throws an Error for bad text, bad UTF-8 and nesting deeper than any real document's.
  static Value Parse(std::string_view text);
  /// Compact text.
  std::string Dump() const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }
  void Expect(Kind wanted) const;

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;  ///< Takes 3.0, but not 3.5.
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;

  /// The items of an array, or the values of an object in the order of Keys(). Empty for other kinds.
  const std::vector<Value>& Items() const { return items; }
  const std::vector<std::string>& Keys() const { return keys; }
  size_t size() const { return items.size(); }

  Ptr<const Value> Find(std::string_view key) const;
  Ptr<Value> Find(std::string_view key);
  /// Null if there is no such member, or this is no object.
  const Value& operator[](std::string_view key) const;

  /// Adds or replaces a member; a null value becomes an object.
  Value& Set(std::string_view key, Value value);
  void Remove(std::string_view key);
  /// Appends an item; a null value becomes an array.
  Value& Push(Value value);

  bool operator==(const Value&) const = default;

 private:
  friend class Builder;

  Kind kind = Kind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Value> items;
  std::vector<std::string> keys;
};

/// Writes compact JSON, and puts in the commas.
class Writer {
 public:
  void Null() { Token("null"); }
  void Bool(bool value) { Token(value ? "true" : "false"); }
  void Integer(int64_t value);
  /// JSON has no infinity or NaN: they are written as the largest number and as 0.
  void Float(float value);
  void Double(double value);
  /// Bytes that are not UTF-8 are replaced, so that the text can always be read back.
  void String(std::string_view value);
  void Key(std::string_view key);
  void BeginObject() { Open("{"); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open("["); }
  void EndArray() { Close(']'); }
  void Any(const Value& value);

  std::string Take() { return std::move(out); }

 private:
  void Token(std::string_view token);
  void Open(std::string_view bracket);
  void Close(char bracket);

  std::string out;
  bool needsComma = false;
};

}  // namespace json

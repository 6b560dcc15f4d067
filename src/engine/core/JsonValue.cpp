#include "engine/core/JsonValue.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace json {

/// Turns the parser's stream of tokens into a tree.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
 public:
  bool Null() { return Add(nullptr); }
  bool Bool(bool value) { return Add(value); }
  /// Numbers come as their text: the parser's own conversion misreads some (a zero with a long exponent, a number
  /// near the largest double), and from_chars is exact. A whole number that fits 64 bits stays whole.
  bool RawNumber(const char* text, unsigned length, bool) {
    const std::string_view number(text, length);
    int64_t whole = 0;
    if (number.find_first_of(".eE") == std::string_view::npos && Converts(number, whole)) return Add(whole);
    double real = 0;
    if (Converts(number, real)) return Add(real);
    problem = "Number out of range.";
    return false;
  }
  bool String(const char* text, unsigned length, bool) { return Add(std::string(text, length)); }
  bool Key(const char* text, unsigned length, bool) {
    keys.emplace_back(text, length);
    return true;
  }
  bool StartObject() { return Enter(); }
  bool StartArray() { return Enter(); }
  bool EndArray(unsigned count) {
    --depth;
    return Add(Value::Array(TakeLast(values, count)));
  }
  bool EndObject(unsigned count) {
    EndArray(count);
    values.back().kind = Value::Kind::Object;
    values.back().keys = TakeLast(keys, count);
    return true;
  }

  Value TakeRoot() { return std::move(values.back()); }
  /// Why the building stopped the parse: nesting too deep or a number that fits no double.
  const std::string& Problem() const { return problem; }

 private:
  static constexpr int kDeepestNesting = 100;

  bool Enter() {
    if (++depth <= kDeepestNesting) return true;
    problem = "Nested too deeply.";
    return false;
  }

  template <class Number>
  static bool Converts(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
  }

  bool Add(Value&& value) {
    values.push_back(std::move(value));
    return true;
  }

  template <class T>
  static std::vector<T> TakeLast(std::vector<T>& stack, size_t count) {
    std::vector<T> taken(std::make_move_iterator(stack.end() - count), std::make_move_iterator(stack.end()));
    stack.resize(stack.size() - count);
    return taken;
  }

  std::vector<Value> values;
  std::vector<std::string> keys;
  int depth = 0;
  std::string problem;
};

namespace {

std::string_view KindName(Value::Kind kind) {
  constexpr std::array kNames = {"null", "true or false", "a whole number", "a number", "text", "a list", "an object"};
  return kNames[static_cast<size_t>(kind)];
}

Error ErrorAt(std::string_view text, size_t offset, std::string_view reason) {
  const std::string_view before = text.substr(0, offset);
  const size_t column = before.size() - (before.rfind('\n') + 1) + 1;
  return Error(fmt::format("line {}, column {}: {}", std::ranges::count(before, '\n') + 1, column, reason));
}

template <class Float>
Float Finite(Float value) {
  return std::isnan(value) ? 0
                           : std::clamp(value, std::numeric_limits<Float>::lowest(), std::numeric_limits<Float>::max());
}

void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    default: out += fmt::format("\\u{:04x}", static_cast<int>(c));
  }
}

/// Appends the multi-byte character at the front of `text` and returns its length.
size_t AppendMultiByte(std::string& out, std::string_view text) {
  size_t length = 0;
  UChar32 character = 0;
  U8_NEXT(text.data(), length, text.size(), character);
  out += character < 0 ? "\uFFFD" : text.substr(0, length);
  return length;
}

}  // namespace

void Error::Within(std::string_view field) {
  path = fmt::format("{}{}{}", field, path.empty() || path.starts_with('[') ? "" : ".", path);
  message = path + ": " + reason;
}

void Error::Within(size_t index) { Within(fmt::format("[{}]", index)); }

// By way of its text, so that 0.1f stays 0.1.
Value::Value(float value) : Value(*TryParseDouble(ToText(Finite(value)))) {}

Value Value::Array(std::vector<Value> items) {
  Value array;
  array.kind = Kind::Array;
  array.items = std::move(items);
  return array;
}

Value Value::Object(std::initializer_list<std::pair<std::string_view, Value>> members) {
  Value object;
  object.kind = Kind::Object;
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Value Value::Parse(std::string_view text) {
  using namespace rapidjson;
  MemoryStream stream(text.data(), text.size());
  Builder builder;
  const ParseResult result =
      Reader().Parse<kParseIterativeFlag | kParseValidateEncodingFlag | kParseNumbersAsStringsFlag>(stream, builder);
  if (result.Code() == kParseErrorTermination) throw ErrorAt(text, result.Offset(), builder.Problem());
  if (result.IsError()) throw ErrorAt(text, result.Offset(), GetParseError_En(result.Code()));
  return builder.TakeRoot();
}

std::string Value::Dump() const {
  Writer writer;
  writer.Any(*this);
  return writer.Take();
}

void Value::Expect(Kind wanted) const {
  if (kind != wanted) throw Error(fmt::format("expected {}, found {}", KindName(wanted), KindName(kind)));
}

bool Value::AsBool() const {
  Expect(Kind::Bool);
  return integer != 0;
}

int Value::AsInt() const {
  const int64_t value = AsInt64();
  if (value != Saturate(value)) throw Error(fmt::format("{} is out of range", value));
  return static_cast<int>(value);
}

int64_t Value::AsInt64() const {
  if (kind == Kind::Float && real == static_cast<double>(ToInt64(real))) return ToInt64(real);
  Expect(Kind::Integer);
  return integer;
}

float Value::AsFloat() const { return Finite(static_cast<float>(AsDouble())); }

double Value::AsDouble() const {
  if (kind == Kind::Integer) return static_cast<double>(integer);
  Expect(Kind::Float);
  return real;
}

const std::string& Value::AsString() const {
  Expect(Kind::String);
  return text;
}

Ptr<Value> Value::Find(std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Ptr<const Value> Value::Find(std::string_view key) const { return const_cast<Value&>(*this).Find(key); }

const Value& Value::operator[](std::string_view key) const {
  static const Value null;
  const Ptr<const Value> found = Find(key);
  return found ? *found : null;
}

Value& Value::Set(std::string_view key, Value value) {
  if (IsNull()) kind = Kind::Object;
  Expect(Kind::Object);
  if (const Ptr<Value> found = Find(key)) return *found = std::move(value);
  keys.emplace_back(key);
  return items.emplace_back(std::move(value));
}

void Value::Remove(std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) return;
  items.erase(items.begin() + (found - keys.begin()));
  keys.erase(found);
}

Value& Value::Push(Value value) {
  if (IsNull()) kind = Kind::Array;
  Expect(Kind::Array);
  return items.emplace_back(std::move(value));
}

void Writer::Integer(int64_t value) {
  std::array<char, 24> digits;
  Token({digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

void Writer::Float(float value) { Token(ToText(Finite(value))); }

void Writer::Double(double value) {
  constexpr double kLargestPlain = 1e18;  // Beyond this the digits would no longer read back as the same number.
  Token(std::abs(value) > kLargestPlain ? fmt::format("{:.16e}", Finite(value)) : ToText(Finite(value)));
}

void Writer::String(std::string_view value) {
  Token("\"");
  while (true) {
    const auto special =
        std::ranges::find_if(value, [](unsigned char c) { return c < ' ' || c > 0x7f || c == '"' || c == '\\'; });
    const auto plain = static_cast<std::size_t>(special - value.begin());
    out.append(value.data(), plain);
    value.remove_prefix(plain);
    if (value.empty()) break;

    if (U8_IS_SINGLE(value.front())) {
      AppendEscaped(out, value.front());
      value.remove_prefix(1);
    } else {
      value.remove_prefix(AppendMultiByte(out, value));
    }
  }
  out += '"';
}

void Writer::Key(std::string_view key) {
  String(key);
  out += ':';
  needsComma = false;
}

void Writer::Any(const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null: return Null();
    case Value::Kind::Bool: return Bool(value.AsBool());
    case Value::Kind::Integer: return Integer(value.AsInt64());
    case Value::Kind::Float: return Double(value.AsDouble());
    case Value::Kind::String: return String(value.AsString());
    case Value::Kind::Array:
      BeginArray();
      for (const Value& item : value.Items()) Any(item);
      return EndArray();
    case Value::Kind::Object:
      BeginObject();
      for (size_t i = 0; i < value.size(); ++i) {
        Key(value.Keys()[i]);
        Any(value.Items()[i]);
      }
      return EndObject();
  }
}

void Writer::Token(std::string_view token) {
  if (needsComma) out += ',';
  out += token;
  needsComma = true;
}

void Writer::Open(std::string_view bracket) {
  Token(bracket);
  needsComma = false;
}

void Writer::Close(char bracket) {
  out += bracket;
  needsComma = true;
}

}  // namespace json

// Records to and from JSON. A record lists its fields once:
//
//     struct Chest {
//       std::string id;
//       std::vector<int> prizes;
//       JSON_FIELDS(id, prizes)
//     };
//
// Where the stored names differ from the members', or a base class has fields too, spell the list out:
//
//     void VisitFields(auto& field) { Base::VisitFields(field); field("x-id", id); }
//
// A field is a bool, number, enum (stored as its number), string, vector, optional, shared_ptr, OrderedMap, Vec2,
// Vec2i, Vec3, Color, json::Value or another record. For anything else, specialise json::Codec.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

#define JSON_FIELDS(...)                                                                                           \
  void VisitFields(auto& visitField_) {                                                                            \
    static constexpr auto kFieldNames_ = json::SplitFieldNames<json::CountFieldNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    json::VisitNamed(visitField_, kFieldNames_, __VA_ARGS__);                                                      \
  }

namespace json {

enum class Unknown { Ignore, Reject };

template <class T>
struct Codec;

/// A bool, number, enum or text: what a record is made of.
template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

/// For a document that is worth more than its parts, such as a save. While one stands on the thread, reading is
/// stricter about shapes and gentler about values: a null where a list or record stands is refused like any other
/// wrong kind, while a plain value that cannot be read (3.5 for a count, a text for a number, a null) keeps what
/// its field held, and is noted here.
class Salvage {
 public:
  Salvage();
  ~Salvage();
  Salvage(const Salvage&) = delete;
  Salvage& operator=(const Salvage&) = delete;

  /// Null while none stands.
  static Salvage* Active();

  /// Each value that was left as it was, with its path and what was wrong: "castle.level: 3.5 is no integer".
  const std::vector<std::string>& Skipped() const { return skipped; }

  void Enter(std::string_view field) { path.emplace_back(field); }
  void Enter(size_t index) { path.emplace_back(index); }
  void Leave() { path.pop_back(); }
  void Skip(Error error);

 private:
  std::vector<std::variant<std::string_view, size_t>> path;
  std::vector<std::string> skipped;
  Salvage* outer;
};

/// Reads over what `target` holds: a missing field keeps its value, and so does a null for something that cannot be
/// null. Throws an Error that names the faulty field.
template <class T>
void Read(const Value& source, T& target, Unknown unknown = Unknown::Ignore) {
  Salvage* const salvage = Salvage::Active();
  if constexpr (!requires { Codec<T>::kNullable; }) {
    if (source.IsNull()) {
      if (!salvage) return;
      if constexpr (!PlainValue<T>) throw Error("null where a list or record stands");
      return salvage->Skip(Error("null"));
    }
  }
  if constexpr (PlainValue<T>) {
    if (salvage) {
      try {
        Codec<T>::Read(source, target, unknown);
      } catch (Error& error) {
        salvage->Skip(std::move(error));
      }
      return;
    }
  }
  Codec<T>::Read(source, target, unknown);
}

template <class T>
void Write(Writer& out, const T& value) {
  Codec<T>::Write(out, value);
}

/// Compact text, with fields in their declared order.
template <class T>
std::string Stringify(const T& value) {
  Writer out;
  Write(out, value);
  return out.Take();
}

template <class T>
Value ToValue(const T& value) {
  return Value::Parse(Stringify(value));
}

/// Throws an Error.
template <class T>
T Parse(std::string_view text, Unknown unknown = Unknown::Ignore) {
  T value{};
  Read(Value::Parse(text), value, unknown);
  return value;
}

/// For text from outside: nothing if it is bad, and then the reason in `error`.
template <class T>
std::optional<T> TryParse(std::string_view text, std::string* error = nullptr) {
  try {
    return Parse<T>(text);
  } catch (const Error& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

/// Takes the first name off a list like "a, b, c".
constexpr std::string_view TakeFieldName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

constexpr std::size_t CountFieldNames(std::string_view names) { return std::ranges::count(names, ',') + 1; }

/// The names of a list like "a, b, c", split once, when the program is compiled.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitFieldNames(std::string_view names) {
  std::array<std::string_view, Count> split;
  for (std::string_view& name : split) name = TakeFieldName(names);
  return split;
}

template <class Visitor, class... Fields>
void VisitNamed(Visitor& visit, std::string_view names, Fields&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

template <class Visitor, std::size_t Count, class... Fields>
void VisitNamed(Visitor& visit, const std::array<std::string_view, Count>& names, Fields&... fields) {
  static_assert(Count == sizeof...(Fields), "one name for each field");
  std::size_t next = 0;
  (visit(names[next++], fields), ...);
}

/// Reads a member or an item, and adds its place to the path of any error.
template <class Place, class T>
void ReadAt(Place place, const Value& source, T& target, Unknown unknown) {
  Salvage* const salvage = Salvage::Active();
  if (salvage) salvage->Enter(place);
  try {
    Read(source, target, unknown);
  } catch (Error& error) {
    if (salvage) salvage->Leave();
    error.Within(place);
    throw;
  }
  if (salvage) salvage->Leave();
}

class FieldReader {
 public:
  FieldReader(const Value& source, Unknown unknown);

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (const Value* member = Take(name)) ReadAt(name, *member, field, unknown);
  }
  /// Throws for a member that no field took, if those are rejected.
  void Finish() const;

 private:
  const Value* Take(std::string_view name);

  const Value& source;
  Unknown unknown;
  std::vector<bool> taken;
  size_t next = 0;
};

struct FieldWriter {
  template <class T>
  void operator()(std::string_view name, const T& field) {
    out.Key(name);
    Write(out, field);
  }
  Writer& out;
};

/// Numbers, enums and records.
template <class T>
struct Codec {
  static void Read(const Value& source, T& target, [[maybe_unused]] Unknown unknown) {
    if constexpr (std::is_same_v<T, bool>) {
      target = source.AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
      target = static_cast<T>(std::is_same_v<T, float> ? source.AsFloat() : source.AsDouble());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      target = static_cast<T>(sizeof(T) > sizeof(int) ? source.AsInt64() : source.AsInt());
    } else {
      FieldReader fields(source, unknown);
      target.VisitFields(fields);
      fields.Finish();
    }
  }

  static void Write(Writer& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      out.Bool(value);
    } else if constexpr (std::is_same_v<T, float>) {
      out.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
      out.Double(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      out.Integer(static_cast<int64_t>(value));
    } else {
      FieldWriter fields{out};
      out.BeginObject();
      const_cast<T&>(value).VisitFields(fields);  // One list serves both ways; this visitor only reads.
      out.EndObject();
    }
  }
};

template <>
struct Codec<std::string> {
  static void Read(const Value& source, std::string& target, Unknown) { target = source.AsString(); }
  static void Write(Writer& out, const std::string& value) { out.String(value); }
};

template <>
struct Codec<Value> {
  static constexpr bool kNullable = true;
  static void Read(const Value& source, Value& target, Unknown) { target = source; }
  static void Write(Writer& out, const Value& value) { out.Any(value); }
};

/// Written as {"x","y","z"}; [x, y, z] is read too.
template <glm::length_t Size, class Scalar>
struct Codec<glm::vec<Size, Scalar>> {
  static constexpr std::string_view kAxes = "xyzw";

  static void Read(const Value& source, glm::vec<Size, Scalar>& target, Unknown unknown) {
    if (source.IsArray() && source.size() == Size) {
      for (size_t i = 0; i < Size; ++i) ReadAt(i, source.Items()[i], target[i], unknown);
      return;
    }
    FieldReader fields(source, unknown);
    for (int i = 0; i < Size; ++i) fields(kAxes.substr(i, 1), target[i]);
    fields.Finish();
  }

  static void Write(Writer& out, const glm::vec<Size, Scalar>& value) {
    out.BeginObject();
    for (int i = 0; i < Size; ++i) FieldWriter{out}(kAxes.substr(i, 1), value[i]);
    out.EndObject();
  }
};

/// Written as {"r","g","b","a"}; "#rrggbb" and "#rrggbbaa" are read too.
template <>
struct Codec<Color> {
  static void Read(const Value& source, Color& target, Unknown unknown);
  static void Write(Writer& out, const Color& value);
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& source, std::vector<T>& target, Unknown unknown) {
    source.Expect(Value::Kind::Array);
    target.clear();
    target.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
      T item{};
      ReadAt(i, source.Items()[i], item, unknown);
      target.push_back(std::move(item));
    }
  }

  static void Write(Writer& out, const std::vector<T>& items) {
    out.BeginArray();
    for (const T& item : items) json::Write(out, item);
    out.EndArray();
  }
};

/// An object; number keys are written as text.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
  static constexpr bool kByText = std::is_same_v<Key, std::string>;

  static void Read(const Value& source, OrderedMap<Key, T>& target, Unknown unknown) {
    source.Expect(Value::Kind::Object);
    target.clear();
    for (size_t i = 0; i < source.size(); ++i) {
      const std::string_view key = source.Keys()[i];
      if constexpr (kByText) {
        ReadAt(key, source.Items()[i], target[key], unknown);
      } else {
        ReadAt(key, source.Items()[i], target[Parse<Key>(key)], unknown);
      }
    }
  }

  static void Write(Writer& out, const OrderedMap<Key, T>& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) {
      if constexpr (kByText) {
        FieldWriter{out}(key, value);
      } else {
        FieldWriter{out}(Stringify(key), value);
      }
    }
    out.EndObject();
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static constexpr bool kNullable = true;
  static void Read(const Value& source, std::optional<T>& target, Unknown unknown) {
    target.reset();
    if (!source.IsNull()) json::Read(source, target.emplace(T{}), unknown);
  }
  static void Write(Writer& out, const std::optional<T>& value) { value ? json::Write(out, *value) : out.Null(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static constexpr bool kNullable = true;
  static void Read(const Value& source, std::shared_ptr<T>& target, Unknown unknown) {
    target = source.IsNull() ? nullptr : std::make_shared<T>();
    if (target) json::Read(source, *target, unknown);
  }
  static void Write(Writer& out, const std::shared_ptr<T>& value) { value ? json::Write(out, *value) : out.Null(); }
};

}  // namespace json

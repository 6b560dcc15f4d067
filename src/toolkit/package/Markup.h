// A package's XML as plain values that know where they were written.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ui {

struct Place {
  std::string_view file;
  int line = 0;

  /// "file:line: reason"
  std::string Describe(std::string_view reason) const;
  /// Throws a PackageError.
  [[noreturn]] void Fail(std::string_view reason) const;
};

struct PackageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Each way of reading the value throws a PackageError if the value is not of that form.
struct Attribute {
  std::string name;
  std::string value;
  Place place;

  [[noreturn]] void Fail(std::string_view reason) const;
  /// The same attribute with a part of its value.
  Attribute With(std::string_view part) const { return {name, std::string(part), place}; }
  std::vector<std::string> Words() const;
  float Number() const;
  /// Two numbers, or one for both.
  Vec2 Pair() const;
  bool Flag() const;
  /// The position of the value among the choices.
  int Choice(std::initializer_list<std::string_view> choices) const;
};

class Attributes {
 public:
  /// Replaces one of the same name, and counts as written last.
  void Set(Attribute attribute);
  void SetAll(const Attributes& others);
  const Attribute* Find(std::string_view name) const;
  /// Empty if it is absent.
  std::string_view Value(std::string_view name) const;

  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

 private:
  std::vector<Attribute> list;
};

struct Markup {
  /// The root element. `file` must outlive the result.
  static Markup Parse(std::string_view file, std::string_view text);

  const Attribute& Require(std::string_view name) const;

  std::string tag;
  Place place;
  Attributes attributes;
  std::vector<Markup> children;
  /// Came with a style or an extended layout, and so may name members that this view lacks.
  bool borrowed = false;
};

}  // namespace ui

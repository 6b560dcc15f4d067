// The kinds of widget, as packages spell them.
#pragma once

#include <optional>
#include <string_view>

namespace ui {

enum class Kind { Image, Clip, Text, RichText, Input, Loader, Graph, Group, Component, Button, Combo, Bar, List };

inline constexpr std::string_view kKindNames[] = {"image",  "clip",  "text",  "richtext",  "input",
                                                  "loader", "graph", "group", "component", "button",
                                                  "combo",  "bar",   "list"};

inline std::string_view NameOf(Kind kind) { return kKindNames[static_cast<int>(kind)]; }

inline std::optional<Kind> KindNamed(std::string_view name) {
  for (const std::string_view& known : kKindNames) {
    if (known == name) return static_cast<Kind>(&known - kKindNames);
  }
  return std::nullopt;
}

/// Whether the class of `kind` is that of `base` or derives from it.
inline bool IsA(Kind kind, Kind base) {
  switch (base) {
    case Kind::Image: return kind == Kind::Image || kind == Kind::Clip;
    case Kind::Text: return kind >= Kind::Text && kind <= Kind::Input;
    case Kind::Component: return kind >= Kind::Component;
    case Kind::Button: return kind == Kind::Button || kind == Kind::Combo;
    default: return kind == base;
  }
}

}  // namespace ui

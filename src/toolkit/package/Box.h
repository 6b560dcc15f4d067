// A box as a layout writes it: place and size in terms of the holder's size.
#pragma once

#include "toolkit/Widget.h"

namespace ui {

struct Attribute;

struct Box {
  /// Reads a `box` or a `size` into this one.
  void Read(const Attribute& attribute);
  Vec2 SizeIn(Vec2 room) const { return anchors.size * room + extraSize; }
  /// Puts a widget there, in its holder or else its parent, and anchors it.
  void Apply(Widget& widget) const;
  /// What a widget with this holder, which may be null, is placed in.
  static Rect Frame(const Widget* holder, const Widget& parent);

  Anchors anchors{.size = {1, 1}};
  Vec2 shift{0, 0};
  Vec2 extraSize{0, 0};
  bool hasPosition = false;
  bool hasSize = false;
};

}  // namespace ui

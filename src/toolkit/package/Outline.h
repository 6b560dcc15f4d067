// The first step in compiling a layout: gathers what its styles, the layouts that it extends and its own text say
// about each element into one place.
#pragma once

#include <deque>

#include "toolkit/package/LayoutScope.h"

namespace ui {

struct Element {
  std::string name;
  Kind kind = Kind::Component;
  const Item* item = nullptr;  // For a member that is another view.
  Place place;
  Attributes attributes;
  std::vector<Markup> inside;  // For the kinds that have children.
  Element* holder = nullptr;   // Null while it is not placed.
  std::vector<Element*> held;
};

class Outline {
 public:
  /// Of an item, or without one of a component that is written in place.
  Outline(LayoutScope scope, const Item* item, Kind kind);
  Outline(const Outline&) = delete;

  /// Adds to the end of the layout.
  void Extend(const std::vector<Markup>& more);

  LayoutScope scope;
  Element self;  // Holds the top level.
  bool laidOut = false;
  std::vector<Element*> childMembers;
  std::vector<std::string> controllerMembers;
  std::vector<std::string> transitionMembers;
  std::vector<Markup> transitions;

 private:
  const Item* BaseOf(const Item& item);
  void DeclareMembers(const Item& item);
  void TakeLayout(const Item& item, int depth);
  void Add(const Markup& written, Element& holder);
  Element* Find(std::string_view name);
  Element& Introduce(const Markup& markup, std::string_view name);

  std::deque<Element> elements;
  bool isBorrowing = false;  // While taking on the layout of an item that this one extends.
};

/// A view's kind, or the one that an item without a class names.
Kind KindOf(const Item& item);

}  // namespace ui

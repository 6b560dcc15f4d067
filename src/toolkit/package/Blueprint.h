// A layout with its styles resolved and its attributes parsed: all that building an instance needs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Track.h"
#include "toolkit/package/Box.h"
#include "toolkit/package/Kind.h"

namespace ui {

class Controller;
struct Blueprint;

/// Of a layout that names none.
inline const Vec2 kScreenSize{720, 1280};

using Setter = std::function<void(Widget&)>;

/// Plans refer to children by their place in Blueprint::children, and to the component itself by this.
inline constexpr int kSelf = -1;

struct ChildPlan {
  std::string name;
  Kind kind = Kind::Image;
  const Blueprint* inside = nullptr;  // For the kinds that have children.
  int holder = kSelf;
  Box box;
  bool placed = true;
  bool markedEmpty = false;  // Left out on purpose, whatever code does with it.
  bool wrapsMembers = false;
  std::vector<Setter> setters;
};

/// Does to a child what the selected page of a controller asks for.
struct PageRule {
  int child = kSelf;
  std::function<void(const Controller&, Component& owner, Widget& child)> apply;
};

struct ControllerPlan {
  std::string name;
  std::vector<std::string> pages;
  std::vector<PageRule> rules;
};

struct TransitionPlan {
  struct Part {
    int child = kSelf;
    std::shared_ptr<Track> track;
  };

  std::string name;
  std::vector<Part> parts;
  int times = 1;
  bool playsAtOnce = false;
};

struct Blueprint {
  std::string url;  // Empty for a component that is written in place.
  Kind kind = Kind::Component;
  Vec2 size{0, 0};
  bool laidOut = false;
  std::vector<Setter> setters;
  std::vector<ChildPlan> children;  // In drawing order, holders before what they hold.
  std::vector<ControllerPlan> controllers;
  std::vector<TransitionPlan> transitions;

  // A view's members are its first controllers, these children, and its first transitions.
  int controllerMembers = 0;
  std::vector<int> childMembers;
  int transitionMembers = 0;

  /// Items as this layout changes them, and components written in place.
  std::vector<std::unique_ptr<Blueprint>> variants;

  std::vector<std::string> flaws;  // Mistakes that do not keep it from being built.
};

}  // namespace ui

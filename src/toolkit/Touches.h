// Turns fingers and the wheel into the widgets' touch events and the scroll panes' drags.
#pragma once

#include <map>
#include <vector>

#include "toolkit/Widget.h"

struct PointerEvent;
struct WheelEvent;

namespace ui {

class Root;
class ScrollPane;

/// The point that a placement without perspective takes to `point`. NaN, which lies in no box, if it has no area.
Vec2 Unapply(const Placement& placement, Vec2 point);

class Touches {
 public:
  explicit Touches(Root& root) : root(root) {}

  void OnPointer(const PointerEvent& pointer);
  void OnWheel(const WheelEvent& wheel);
  void CancelClick(int finger);
  bool IsOnWidget() const;

  static void Click(Widget& target, int finger, Vec2 position);

 private:
  /// A widget and its ancestors, innermost first. Handlers may dispose any of them on the way up.
  using Chain = std::vector<Ref<Widget>>;

  struct Press {
    Chain chain;
    Vec2 start;
    Ref<ScrollPane> dragged;
    bool clicks = true;
    bool onWidget = false;
  };

  static Chain ChainOf(Widget* widget);
  static std::vector<Ptr<ScrollPane>> PanesOf(const Chain& chain);
  static void Bubble(const Chain& chain, Event<TouchEvent&> Widget::*event, int finger, Vec2 position);
  static void ShowPressed(const Chain& chain, bool down);
  void Begin(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void End(int finger, Vec2 position, bool cancelled);
  void StartDrag(int finger, ScrollPane& pane, Vec2 position);
  Ptr<Widget> ClickTarget(const Press& press, Vec2 position) const;

  Root& root;
  std::map<int, Press> presses;
};

}  // namespace ui

// Scrolls a component's children along one axis, by finger, wheel or code.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "toolkit/Animated.h"

namespace ui {

class Component;
class Widget;

enum class Axis { Horizontal, Vertical };

class ScrollPane : public Object, private Animated {
 public:
  ScrollPane(Component& owner, Axis axis) : owner(owner), axis(axis) {}

  Axis Direction() const { return axis; }
  Vec2 ViewSize() const;
  Vec2 ContentSize() const;

  /// How far it is scrolled along its axis, from 0 to MaxPosition(). A bounce beyond the ends does not count.
  float Position() const;
  float MaxPosition() const;
  /// Clamped. An animated scroll ends with onScrollEnd.
  void SetPosition(float position, bool animated = false);
  /// 0 at the start, 1 at the end.
  float Fraction() const;
  void SetFraction(float fraction, bool animated = false);
  /// Scrolls as little as shows the widget, or with `toStart` until it stands first.
  void ScrollToView(Ptr<Widget> widget, bool animated = false, bool toStart = false);
  void ScrollToView(const Rect& contentBox, bool animated = false, bool toStart = false);
  bool IsInView(Ptr<Widget> widget) const;
  /// Pages are as long as the view.
  int Page() const;
  void SetPage(int page, bool animated = false);
  bool IsDragged() const { return dragged; }
  bool IsMoving() const { return dragged || glide.has_value(); }
  /// Ends a drag or a glide where it is, without onScrollEnd.
  void Stop();

  bool touchEnabled = true;
  bool inertia = true;
  bool bounce = true;
  bool wheelEnabled = true;
  bool paging = false;       // Comes to rest on whole pages.
  bool snapToItems = false;  // Comes to rest with a child at the start.

  Event<> onScroll;
  Event<> onScrollEnd;

  /// Where the content is drawn, bounce included.
  Vec2 Offset() const;

 private:
  friend class Component;
  friend class Touches;

  struct Glide {
    float from = 0;
    float to = 0;
    float duration = 0;
    float time = 0;
  };

  float Along(Vec2 vector) const { return axis == Axis::Horizontal ? vector.x : vector.y; }
  bool IsCoasting() const;
  bool AcceptsDrag(Vec2 movement) const;
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  void EndDrag();
  void Wheel(float notches);
  void SetContentSize(Vec2 size);
  float RestingPlace() const;
  float NearestItem(float position) const;
  Rect ContentBoxOf(const Widget& widget) const;
  void GlideTo(float position, float duration);
  void MoveTo(float position);
  bool Advance(float seconds) override;

  Component& owner;
  Axis axis;
  Vec2 contentSize{0, 0};
  std::optional<Glide> glide;
  float offset = 0;
  float dragStartOffset = 0;
  float dragStartPoint = 0;
  float offsetLastFrame = 0;
  float velocity = 0;
  bool dragged = false;
  bool flung = false;
};

}  // namespace ui

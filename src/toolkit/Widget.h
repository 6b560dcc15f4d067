// The base of everything in the UI: a box in a component, with a look, a place in the drawing order and touch events.
// y runs down. Setting a value that is already set costs a comparison.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "toolkit/TouchEvent.h"

class Batcher;
class Tween;
struct Paint;
struct Placement;

namespace ui {

class Component;

/// How a box keeps its place, as shares per axis: of its holder's size, and of its own.
struct Anchors {
  Vec2 position{0, 0};  // Where in the holder it is pinned.
  Vec2 own{0, 0};       // The point of its own that is pinned there.
  Vec2 size{0, 0};      // How much of the holder's growth it takes on.
};

struct ColorFilter {
  float brightness = 0;  // -1 to 1.
  float contrast = 0;    // -1 to 1.
};

class Widget : public Object {
 public:
  /// A new widget without a parent. It lives until it, or what it is added to, is disposed.
  template <class T>
  static Ptr<T> Make() {
    T* widget = new T;
    KeepAlive(std::unique_ptr<Widget>(widget));
    return widget;
  }

  /// Takes it out of its parent and ends its listeners, tweens and children. Harmless when repeated.
  void Dispose();
  bool IsDisposed() const { return IsDestroyed(); }
  Ptr<Component> Parent() const { return parent; }
  void RemoveFromParent();

  /// The top left corner in the parent, or the pivot if that is the anchor.
  Vec2 Position() const { return position; }
  float X() const { return position.x; }
  float Y() const { return position.y; }
  void SetPosition(Vec2 value);
  void SetPosition(float x, float y) { SetPosition({x, y}); }
  void SetX(float x) { SetPosition({x, position.y}); }
  void SetY(float y) { SetPosition({position.x, y}); }
  Vec2 TopLeft() const;
  void SetTopLeft(Vec2 value);

  /// Without scale.
  Vec2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  void SetSize(Vec2 value);
  void SetSize(float width, float height) { SetSize({width, height}); }
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }

  /// What it scales and turns around, in fractions of its size.
  Vec2 Pivot() const { return pivot; }
  bool PivotIsAnchor() const { return pivotIsAnchor; }
  /// Position() keeps its value, so the box moves only if the anchor does.
  void SetPivot(Vec2 value, bool asAnchor = false);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { scale = value; }
  void SetScale(float x, float y) { scale = {x, y}; }
  /// Degrees, clockwise.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { rotation = degrees; }

  /// What code asked for. A widget shows only if its page and its holder allow it too.
  bool IsVisible() const { return visible; }
  void SetVisible(bool value);
  /// Whether it shows in its parent.
  bool IsShown() const;
  /// Whether it and all its ancestors show, up to the root.
  bool IsOnScreen() const;
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  /// Only a look: a grey widget still takes taps.
  bool IsGrey() const { return grey; }
  void SetGrey(bool value) { grey = value; }
  ColorFilter Filter() const { return filter; }
  void SetFilter(ColorFilter value) { filter = value; }
  /// An untouchable widget and its children let taps through.
  bool IsTouchable() const { return touchable; }
  void SetTouchable(bool value) { touchable = value; }
  /// Grey and untouchable, or neither.
  void SetEnabled(bool value);
  /// A close button or a line that tells how to close what it stands on. Of pop-ups that lie one over the other,
  /// only the topmost says how it closes: the others' hints are covered, whatever code and pages ask.
  bool IsCloseHint() const { return closeHint; }
  void SetCloseHint(bool value) { closeHint = value; }
  void SetCovered(bool value);
  /// Higher draws later; equal ones keep their order.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order);

  /// A text field's text or a button's title. Other kinds have none.
  virtual std::string Text() const { return {}; }
  virtual void SetText(std::string_view) {}
  /// A loader's address or a button's icon. Other kinds have none.
  virtual std::string Icon() const { return {}; }
  virtual void SetIcon(std::string_view) {}

  /// Local points count from the widget's top left corner, global ones are screen pixels from the top left.
  Vec2 LocalToGlobal(Vec2 point) const;
  Vec2 GlobalToLocal(Vec2 point) const;
  Vec2 LocalToRoot(Vec2 point) const;
  Vec2 RootToLocal(Vec2 point) const;
  Rect GlobalBounds() const;

  /// From the present value, in real time. The widget owns the tween: Tween::KillAll(widget) ends it.
  Tween TweenMove(Vec2 to, float seconds);
  Tween TweenScale(Vec2 to, float seconds);
  Tween TweenResize(Vec2 to, float seconds);
  Tween TweenFade(float to, float seconds);
  Tween TweenRotate(float to, float seconds);

  /// Runs a click as if it were tapped, bubbling included.
  void FireClick();

  std::string name;
  std::any data;  // For the code that uses the widget.

  /// Move and end go to the widget that was pressed, wherever the finger is by then.
  Event<TouchEvent&> onTouchBegin, onTouchMove, onTouchEnd, onClick;
  Event<> onSizeChanged;

  // The rest serves layouts, transitions and the toolkit's own drawing.

  /// False for a member that its layout leaves out: it neither draws nor takes taps.
  bool IsPlaced() const { return placed; }
  void SetPlaced(bool value) { placed = value; }
  void SetAllowedByPage(bool value);
  /// Whether a tap on its box stops at it even though nobody listens.
  void SetSolid(bool value) { solid = value; }
  const Anchors& GetAnchors() const { return anchors; }
  /// Resizes it so that the point at these shares of its box stays where it is.
  void ResizeAround(Vec2 pin, Vec2 value);
  void SetAnchors(const Anchors& value) { anchors = value; }
  /// Shifts the drawing without changing Position().
  void SetMotionOffset(Vec2 value) { motionOffset = value; }
  /// Makes a sibling hide, fade, move and scale with this widget, and keep its anchors to this box.
  void Hold(Widget& sibling);
  Ptr<Widget> Holder() const { return holder; }

  /// From local points to the parent's content.
  Placement LocalPlacement() const;
  Placement GlobalPlacement() const;
  /// Draws it where it belongs in a parent that is drawn with these.
  void DrawIn(Batcher& batcher, const Placement& parentPlacement, const Paint& parentPaint);
  /// The innermost widget that takes a tap at a local point.
  virtual Ptr<Widget> HitTest(Vec2 point);

 protected:
  virtual void Draw(Batcher&, const Placement&, const Paint&) {}
  virtual void OnDispose() {}
  virtual void OnResized(Vec2 /*growth*/) {}
  /// A held sibling changed its size or whether it shows.
  virtual void OnHeldChanged() {}
  virtual void OnHeldMoved() {}
  /// The toolkit's own reactions to a touch on it or in it. They run before the listeners and cannot be cleared.
  virtual void OnPressed(bool /*down*/) {}
  virtual void OnClicked(TouchEvent&) {}

  /// The holder, or else the parent, grew by so much.
  virtual void FollowResize(Vec2 holderGrowth);

  /// Changes the box without touching what it holds.
  void SetBoxOnly(Vec2 topLeft, Vec2 newSize);
  bool Contains(Vec2 point) const;
  bool IsSolid() const { return solid; }
  const std::vector<Widget*>& Held() const { return held; }

 private:
  friend class Component;
  friend class Group;
  friend class Root;
  friend class Touches;

  static void KeepAlive(std::unique_ptr<Widget> widget);
  static void DisposeAll();
  void Shift(Vec2 by);
  void LeaveHolder();
  void ReportChange();
  bool ShowsByItself() const { return visible && allowedByPage && placed && !covered; }
  Placement Movement() const;

  Component* parent = nullptr;
  Widget* holder = nullptr;
  std::vector<Widget*> held;

  Vec2 position{0, 0};
  Vec2 size{0, 0};
  Vec2 pivot{0, 0};
  Vec2 scale{1, 1};
  Vec2 motionOffset{0, 0};
  Anchors anchors;
  ColorFilter filter;
  float rotation = 0;
  float alpha = 1;
  int sortingOrder = 0;
  bool pivotIsAnchor = false;
  bool visible = true;
  bool allowedByPage = true;
  bool placed = true;
  bool grey = false;
  bool touchable = true;
  bool solid = false;
  bool closeHint = false;
  bool covered = false;
};

}  // namespace ui

// A widget with children, controllers and transitions. Every view is one.
#pragma once

#include <string_view>

#include "toolkit/Widget.h"

namespace ui {

class Controller;
class Members;
class ScrollPane;
class Transition;
enum class Axis;
struct Blueprint;

class Component : public Widget {
 public:
  Component();
  ~Component() override;

  /// Children are in drawing order. Adding takes a child away from its former parent.
  void AddChild(Ptr<Widget> child);
  void AddChildAt(Ptr<Widget> child, int index);
  /// The child lives on: add it somewhere else or dispose it.
  void RemoveChild(Ptr<Widget> child);
  void DisposeChildren();
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ptr<Widget> ChildAt(int index) const { return children.at(index); }
  /// By its name without "m_". Null if there is none.
  Ptr<Widget> FindChild(std::string_view childName) const;
  /// -1 if it is not a child.
  int ChildIndex(Ptr<const Widget> child) const;
  void SetChildIndex(Ptr<Widget> child, int index) { AddChildAt(child, index); }
  /// A copy, so that handlers may change the children meanwhile.
  std::vector<Ptr<Widget>> Children() const { return {children.begin(), children.end()}; }
  /// Whether the widget is this one or lies anywhere inside it.
  bool Encloses(Ptr<const Widget> widget) const;

  Ptr<Controller> FindController(std::string_view controllerName) const;
  Ptr<Transition> FindTransition(std::string_view transitionName) const;

  /// Null unless it scrolls.
  Ptr<ScrollPane> Scroll() const;
  void EnableScrolling(Axis axis);
  void DisableScrolling();
  /// Brings the children's places and the scrolled size up to date now instead of before the next frame.
  void EnsureLayout();

  /// Whether taps on its empty area stop here.
  void SetOpaque(bool value) { SetSolid(value); }
  void SetClipping(bool value) { clipping = value; }
  bool IsClipping() const { return clipping || scroll; }
  /// An inverted mask: nothing draws or takes taps inside this child.
  void SetHole(Ptr<Widget> child) { hole = child; }

  /// The address of the item that it was built from, by id; empty if there is none.
  const std::string& ItemUrl() const;
  const Blueprint* Source() const { return source; }

  /// The last step of building it from its layout: a view binds its members here.
  virtual void ConstructFromXML(const Members&) {}

  Ptr<Widget> HitTest(Vec2 point) override;

 protected:
  void Draw(Batcher& batcher, const Placement& at, const Paint& paint) override;
  void OnDispose() override;
  void OnResized(Vec2 growth) override;
  /// Its children, controllers and transitions exist now.
  virtual void OnBuilt() {}
  /// Places the children, if that is its job, and returns the room that they take.
  virtual Vec2 Arrange();
  /// The view moved, or the content changed under it.
  virtual void OnScrolled() {}
  /// Where scrolling may snap to.
  virtual std::vector<Vec2> ItemCorners() const;
  virtual bool PlacesChildren() const { return false; }
  void InvalidateLayout();

 private:
  friend class Builder;
  friend class Root;
  friend class ScrollPane;
  friend class Widget;

  static void LayOutAllStale();
  Vec2 ScrollOffset() const;
  void DrawChildren(Batcher& batcher, const Placement& at, const Paint& paint);

  std::vector<Widget*> children;
  std::vector<std::unique_ptr<Controller>> controllers;
  std::vector<std::unique_ptr<Transition>> transitions;
  std::unique_ptr<ScrollPane> scroll;
  Ref<Widget> hole;
  const Blueprint* source = nullptr;
  bool clipping = false;
  bool layoutStale = false;
};

}  // namespace ui

/*
 * Keeps a widget's children in drawing order and passes layout, hit tests and drawing down to
 * them. Changes to children or size go through InvalidateLayout, which queues the component once;
 * LayOutAllStale or an earlier EnsureLayout then runs Arrange and gives the resulting extent to
 * the scroll pane. Drawing and hit testing share the scroll offset, with opposite signs.
 * Subclasses join in by overriding Arrange and PlacesChildren.
 */
#include "toolkit/Component.h"

#include "engine/core/List.h"
#include "toolkit/Controller.h"
#include "toolkit/Graph.h"
#include "toolkit/ScrollPane.h"
#include "toolkit/Touches.h"
#include "toolkit/Transition.h"
#include "toolkit/package/Blueprint.h"

namespace ui {
namespace {

/// Cells this far outside a scrolled view still draw: badges and glows reach over their boxes.
constexpr float kOverhang = 100;

// Holds Refs, since a queued component may be gone before its turn; LayOutAllStale checks each
// one.
std::vector<Ref<Component>>& StaleComponents() {
  static std::vector<Ref<Component>> components;
  return components;
}

// Serves both raw and owning pointers. The first match wins, and null means none.
template <class Items>
auto FindNamed(const Items& items, std::string_view name) -> decltype(&*items.front()) {
  const auto found = std::ranges::find_if(items, [name](const auto& item) { return item->name == name; });
  return found == items.end() ? nullptr : &**found;
}

}  // namespace

Component::Component() { SetSolid(true); }
Component::~Component() = default;

void Component::AddChild(Ptr<Widget> child) { AddChildAt(child, ChildCount()); }

void Component::AddChildAt(Ptr<Widget> child, int index) {
  if (IsDisposed()) return child->Dispose();
  if (child->IsDisposed()) return;
  // Encloses also counts the component itself, so adding it to itself fails here too. A loop of
  // parents would never let Encloses finish.
  if (const Ptr<Component> subtree = As<Component>(child); subtree && subtree->Encloses(this)) {
    throw Fault("A component cannot be added inside itself");
  }
  // A move within the same parent only takes the child out of the list, so it stays with its
  // holder. The index then counts the remaining children: moving A to 2 in A, B, C gives B, C, A.
  if (child->parent == this) {
    RemoveFirst(children, child.Get());
  } else {
    child->RemoveFromParent();
  }
  // `children` stays sorted by sortingOrder, which this search relies on. The index only chooses a
  // place among equals: with orders 0, 0, 5, a new child of order 0 asked for at 3 lands at 2.
  const auto peers = std::ranges::equal_range(children, child->sortingOrder, {}, &Widget::sortingOrder);
  children.insert(std::clamp(children.begin() + Clamp(index, 0, ChildCount()), peers.begin(), peers.end()), child);
  child->parent = this;
  InvalidateLayout();
}

void Component::RemoveChild(Ptr<Widget> child) {
  if (child->parent != this) return;
  child->LeaveHolder();
  RemoveFirst(children, child.Get());
  child->parent = nullptr;
  InvalidateLayout();
}

// Ends only because disposing a child takes it out of `children`.
void Component::DisposeChildren() {
  while (!children.empty()) children.back()->Dispose();
}

void Component::OnDispose() {
  DisposeChildren();
  for (const auto& transition : transitions) transition->Dispose();
  if (scroll) scroll->Stop();
}

Ptr<Widget> Component::FindChild(std::string_view childName) const { return FindNamed(children, childName); }

Ptr<Controller> Component::FindController(std::string_view controllerName) const {
  return FindNamed(controllers, controllerName);
}

Ptr<Transition> Component::FindTransition(std::string_view transitionName) const {
  return FindNamed(transitions, transitionName);
}

int Component::ChildIndex(Ptr<const Widget> child) const { return IndexOf(children, child.Get()); }

bool Component::Encloses(Ptr<const Widget> widget) const {
  while (widget && widget != this) widget = widget->parent;
  return widget != nullptr;
}

const std::string& Component::ItemUrl() const {
  static const std::string none;
  return source ? source->url : none;
}

Ptr<ScrollPane> Component::Scroll() const { return scroll; }

void Component::EnableScrolling(Axis axis) {
  DisableScrolling();
  // The pane must exist before InvalidateLayout, which ignores a component that neither scrolls
  // nor places its children.
  scroll = std::make_unique<ScrollPane>(*this, axis);
  InvalidateLayout();
}

void Component::DisableScrolling() {
  if (!scroll) return;
  scroll->Stop();
  // The pane is handed over rather than deleted here, so a call still running inside it can
  // finish.
  FreeAtFrameEnd(std::move(scroll));
}

Vec2 Component::ScrollOffset() const { return scroll ? scroll->Offset() : Vec2(0); }

void Component::InvalidateLayout() {
  // The flag keeps a component from being queued again while it waits.
  if (layoutStale || !(scroll || PlacesChildren())) return;
  layoutStale = true;
  StaleComponents().emplace_back(this);
}

void Component::LayOutAllStale() {
  // The queue is swapped out first, because a layout may invalidate more components; those wait
  // for the next pass.
  for (const Ref<Component>& component : std::exchange(StaleComponents(), {})) {
    if (component.IsAlive()) component->EnsureLayout();
  }
}

void Component::EnsureLayout() {
  if (!layoutStale) return;
  const Vec2 extent = Arrange();
  // Cleared after Arrange, so children moved by it do not queue the component again, but before
  // SetContentSize, so changes made from there count as new.
  layoutStale = false;
  if (scroll) scroll->SetContentSize(extent);
}

Vec2 Component::Arrange() {
  Vec2 extent{0, 0};
  for (const Widget* child : children) {
    // Only shown children count: one at (10, 20) of size (100, 50) makes the extent at least (110,
    // 70).
    if (child->IsShown()) extent = glm::max(extent, child->TopLeft() + child->Size());
  }
  return extent;
}

std::vector<Vec2> Component::ItemCorners() const {
  std::vector<Vec2> corners;
  for (const Widget* child : children) corners.push_back(child->TopLeft());
  return corners;
}

void Component::OnResized(Vec2 growth) {
  // Loops over a copy, as a child's response may change the list. Held children are left to their
  // holder; a wrapping Group passes the growth on to them.
  for (const Ptr<Widget> child : Children()) {
    if (!child->holder) child->FollowResize(growth);
  }
  InvalidateLayout();
}

Ptr<Widget> Component::HitTest(Vec2 point) {
  if (IsClipping() && !Contains(point)) return nullptr;
  EnsureLayout();
  // Children live in content space: with a scroll offset of 200, a touch at y 30 is tested at 230.
  const auto inside = [point = point + ScrollOffset()](const Widget& child) {
    return Unapply(child.LocalPlacement(), point);
  };
  if (hole.IsAlive() && hole->Contains(inside(*hole))) return nullptr;
  // Backwards, so that the child drawn last, on top, gets the touch first.
  for (int i = ChildCount() - 1; i >= 0; --i) {
    Widget& child = *children[i];
    if (!child.touchable || !child.IsShown()) continue;
    if (const Ptr<Widget> hit = child.HitTest(inside(child))) return hit;
  }
  return Widget::HitTest(point);
}

void Component::Draw(Batcher& batcher, const Placement& at, const Paint& paint) {
  if (IsClipping()) batcher.PushClip(at, {0, 0, Width(), Height()});
  if (hole.IsAlive()) {
    const Ptr<Graph> graph = As<Graph>(hole);
    batcher.PushHole(graph ? graph->shape : Shape{}, at * hole->LocalPlacement(),
                     {0, 0, hole->Width(), hole->Height()});
  }
  // Only the content shifts with scrolling; the clip above was set from the unshifted placement
  // and stays put.
  DrawChildren(batcher, scroll ? at * Placement::Move(-scroll->Offset()) : at, paint);
  if (hole.IsAlive()) batcher.PopHole();
  if (IsClipping()) batcher.PopClip();
}

void Component::DrawChildren(Batcher& batcher, const Placement& at, const Paint& paint) {
  const auto isScrolledAway = [&](const Widget& child) {
    // A cell of 50 by 50 at (0, 0) is tested as a box of 250 by 250 at (-100, -100).
    const Vec2 corner = child.TopLeft() - kOverhang;
    const Vec2 reach = child.Size() + 2 * kOverhang;
    return scroll && !batcher.IsVisible(at, {corner.x, corner.y, reach.x, reach.y});
  };
  for (Widget* child : children) {
    if (child->placed && child != hole.Get() && !isScrolledAway(*child)) child->DrawIn(batcher, at, paint);
  }
}

}  // namespace ui

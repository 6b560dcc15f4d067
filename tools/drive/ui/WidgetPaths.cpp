/*
 * Translates between script paths and widgets, and finds out where a widget can be seen and
 * touched. FindWidget splits a path into steps and goes down from a view on the root, while PathOf
 * climbs from a widget and writes the same notation. Tapping builds on the visible box: TapPointOf
 * tries points in it against what the root reports there, and TapWidget scrolls ancestors until
 * such a point exists or gives up with an error.
 */
#include "tools/drive/ui/WidgetPaths.h"

#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "toolkit/List.h"
#include "toolkit/Root.h"
#include "toolkit/package/Library.h"
#include "toolkit/package/Setters.h"
#include "tools/drive/Driver.h"

namespace {

std::string ItemNameOf(const ui::Widget& widget) {
  const Ptr<const ui::Component> component = As<const ui::Component>(&widget);
  const ui::Item* const item = component ? ui::Library::Instance().FindItem(component->ItemUrl()) : nullptr;
  return item ? item->name : "";
}

Ptr<ui::Widget> TopmostView(std::string_view name) {
  Ptr<ui::Widget> found;
  for (const Ptr<ui::Widget> view : ui::Root::Instance().Children()) {
    // Later matches replace earlier ones, and later children lie in front, so the topmost view
    // wins. A view can be found by its item's name even if it has another name of its own.
    if (view->name == name || ItemNameOf(*view) == name) found = view;
  }
  return found;
}

Ptr<ui::Widget> StepInto(ui::Component& parent, std::string_view step) {
  if (!step.ends_with(']')) return parent.FindChild(ui::WithoutMemberPrefix(step));
  // The opening bracket went with the split, so a step such as "2]" only loses its last character.
  // What does not parse becomes -1.
  const int index = TryParseInt(step.substr(0, step.size() - 1)).value_or(-1);
  const Ptr<ui::List> list = As<ui::List>(&parent);
  if (!list) return index >= 0 && index < parent.ChildCount() ? parent.ChildAt(index) : nullptr;
  // A list may have no cell for an item out of view, so it is scrolled there and asked again.
  // Looking up a path can therefore move a list.
  if (!list->CellOf(index)) list->ScrollToView(index);
  return list->CellOf(index);
}

// Climbs the parents and, at each one, follows the chain of holders. A widget counts as inside
// itself, and null, for a point with nothing under it, is inside nothing.
bool IsInside(Ptr<const ui::Widget> inner, const ui::Widget& outer) {
  for (; inner; inner = inner->Parent()) {
    for (Ptr<const ui::Widget> holder = inner; holder; holder = holder->Holder()) {
      if (holder == &outer) return true;
    }
  }
  return false;
}

}  // namespace

Ptr<ui::Widget> FindWidget(std::string_view path) {
  // "ShopUI.m_list[2].m_btn" becomes "ShopUI", "m_list", "2]" and "m_btn"; the bracket left at the
  // end marks an index for StepInto.
  const std::vector<std::string> steps = SplitAny(path, ".[");
  Ptr<ui::Widget> widget = TopmostView(steps[0]);
  for (size_t i = 1; i < steps.size(); ++i) {
    const Ptr<ui::Component> parent = As<ui::Component>(widget);
    widget = parent ? StepInto(*parent, steps[i]) : nullptr;
  }
  return widget;
}

Ptr<ui::Widget> WidgetAtPath(std::string_view path) {
  if (const Ptr<ui::Widget> widget = FindWidget(path)) return widget;
  throw DriveError(fmt::format("there is no {}", path));
}

std::string PathOf(const ui::Widget& widget) {
  const Ptr<ui::Component> parent = widget.Parent();
  // A view directly on the root starts the path, so the root itself is never named.
  if (!parent || !parent->Parent()) return widget.name.empty() ? ItemNameOf(widget) : widget.name;
  // Cells are numbered by their item in the list, not by their place among the children, to match
  // how StepInto looks them up.
  if (const Ptr<ui::List> list = As<ui::List>(parent))
    return fmt::format("{}[{}]", PathOf(*list), list->IndexOf(&widget));
  if (widget.name.empty()) return fmt::format("{}[{}]", PathOf(*parent), parent->ChildIndex(&widget));
  return PathOf(*parent) + ".m_" + widget.name;
}

void VisitShown(Ptr<ui::Widget> widget, const std::function<void(ui::Widget&)>& visit) {
  if (!widget->IsShown()) return;
  visit(*widget);
  const Ptr<ui::Component> component = As<ui::Component>(widget);
  if (!component) return;
  // The layout is brought up to date before the children are read, but after the widget itself was
  // visited.
  component->EnsureLayout();
  for (const Ptr<ui::Widget> child : component->Children()) VisitShown(child, visit);
}

Rect VisibleBounds(const ui::Widget& widget) {
  Rect bounds = widget.GlobalBounds().Intersection({0, 0, Screen::Size().x, Screen::Size().y});
  // Starts at the parent, since a widget's own clipping cuts its content and not its own box.
  for (Ptr<ui::Component> outer = widget.Parent(); outer; outer = outer->Parent()) {
    if (outer->IsClipping()) bounds = bounds.Intersection(outer->GlobalBounds());
  }
  return bounds;
}

std::optional<Vec2> TapPointOf(const ui::Widget& widget) {
  const Rect bounds = VisibleBounds(widget);
  if (bounds.IsEmpty()) return std::nullopt;
  // The middle of a backdrop lies under its window, so the edges get a try too.
  constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.97f, 0.03f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      // Shares count from the visible box: at 100, 200 with a size of 80 by 40, the first try is
      // 140, 220 and the second 120, 220.
      const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y);
      // A hit on something within the widget, such as a button's title, counts as well.
      if (IsInside(ui::Root::Instance().WidgetAt(point), widget)) return point;
    }
  }
  return std::nullopt;
}

void TapWidget(Driver& driver, Ptr<ui::Widget> widget) {
  if (!widget->IsOnScreen()) throw DriveError(PathOf(*widget) + " is not shown");
  for (Ptr<ui::Component> outer = widget->Parent(); outer; outer = outer->Parent()) {
    // Goes from the innermost scrolling ancestor outwards and asks again at each one, so nothing
    // scrolls once a point can be tapped.
    if (outer->Scroll() && !TapPointOf(*widget)) outer->Scroll()->ScrollToView(widget);
  }
  if (const std::optional<Vec2> point = TapPointOf(*widget)) return driver.Tap(*point);
  const Ptr<ui::Widget> other = ui::Root::Instance().WidgetAt(widget->GlobalBounds().Center());
  throw DriveError(fmt::format("a tap on {} would land on {}", PathOf(*widget), other ? PathOf(*other) : "nothing"));
}

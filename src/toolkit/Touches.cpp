/*
 * Follows each finger from press to lift. Begin records the widgets under it, innermost first;
 * Move may hand the finger to a scroll pane, which takes the click away; End settles the drag and
 * may click. Events bubble along the recorded chain, not the current tree. Listeners can dispose
 * widgets on the way, so chains hold references that are checked for life, and Move and End copy
 * them before events fire.
 */
#include "toolkit/Touches.h"

#include "engine/input/Input.h"
#include "engine/render/Placement.h"
#include "toolkit/Root.h"
#include "toolkit/ScrollPane.h"
#include "toolkit/TextInput.h"

namespace ui {
namespace {

constexpr float kDragThreshold = 14;  // In UI units.
constexpr float kClickSlack = 40;     // A finger that lifts this near to where it went down clicks what it pressed.

}  // namespace

Vec2 Unapply(const Placement& placement, Vec2 point) {
  const float area = placement.xx * placement.yy - placement.xy * placement.yx;
  // A placement squashed flat has no inverse. Ordered comparisons with NaN are false, so such a
  // point lies inside no range.
  if (area == 0) return Vec2(NAN);
  const Vec2 moved = point - Vec2(placement.x0, placement.y0);
  return Vec2(placement.yy * moved.x - placement.xy * moved.y, placement.xx * moved.y - placement.yx * moved.x) / area;
}

Touches::Chain Touches::ChainOf(Widget* widget) {
  Chain chain;
  for (; widget; widget = widget->parent) chain.emplace_back(widget);
  return chain;
}

std::vector<Ptr<ScrollPane>> Touches::PanesOf(const Chain& chain) {
  std::vector<Ptr<ScrollPane>> panes;
  for (const Ref<Widget>& widget : chain) {
    const Ptr<Component> component = As<Component>(widget);
    if (widget.IsAlive() && component && component->Scroll()) panes.push_back(component->Scroll());
  }
  return panes;
}

void Touches::Bubble(const Chain& chain, Event<TouchEvent&> Widget::*event, int finger, Vec2 position) {
  TouchEvent touch{.finger = finger, .position = position, .target = chain.front()};
  for (const Ref<Widget>& widget : chain) {
    touch.sender = widget;
    if (widget.IsAlive() && event == &Widget::onClick) widget->OnClicked(touch);
    // Checked again, as OnClicked may have disposed the widget.
    if (widget.IsAlive()) (widget.Get()->*event).Emit(touch);
    if (touch.stopped) return;
  }
}

void Touches::Click(Widget& target, int finger, Vec2 position) {
  Bubble(ChainOf(&target), &Widget::onClick, finger, position);
}

void Touches::ShowPressed(const Chain& chain, bool down) {
  for (const Ref<Widget>& widget : chain) {
    if (widget.IsAlive()) widget->OnPressed(down);
  }
}

void Touches::OnPointer(const PointerEvent& pointer) {
  if (pointer.phase == TouchPhase::Began) return Begin(pointer.fingerId, pointer.position);
  if (!presses.contains(pointer.fingerId)) return;
  if (pointer.phase == TouchPhase::Moved) return Move(pointer.fingerId, pointer.position);
  End(pointer.fingerId, pointer.position, pointer.phase == TouchPhase::Cancelled);
}

void Touches::Begin(int finger, Vec2 position) {
  // A press that never saw its end is closed as cancelled, so it cannot click.
  if (presses.contains(finger)) End(finger, position, true);
  const Ptr<Widget> target = root.WidgetAt(position);
  // Over the scene, the chain is the root alone, so its listeners still hear of the touch.
  const Chain chain = ChainOf(target ? target.Get() : &root);
  presses[finger] = {.chain = chain, .start = position, .onWidget = target != nullptr};
  root.SetFocus(As<TextInput>(target));
  ShowPressed(chain, true);
  for (const Ptr<ScrollPane> pane : PanesOf(chain)) {
    // Touching a coasting pane catches it instead of clicking.
    if (pane->IsCoasting() && !presses[finger].dragged) StartDrag(finger, *pane, position);
  }
  Bubble(chain, &Widget::onTouchBegin, finger, position);
}

void Touches::StartDrag(int finger, ScrollPane& pane, Vec2 position) {
  CancelClick(finger);
  presses.at(finger).dragged = &pane;
  pane.BeginDrag(pane.owner.GlobalToLocal(position));
}

void Touches::Move(int finger, Vec2 position) {
  // A reference, so that once StartDrag sets `dragged`, the panes further out are passed over.
  const Press& press = presses.at(finger);
  const Chain chain = press.chain;
  // At a scale of 2, a move of 28 pixels is 14 units, just not enough to drag.
  const Vec2 movement = (position - press.start) / root.ScaleFactor();
  for (const Ptr<ScrollPane> pane : PanesOf(chain)) {
    if (!press.dragged && Length(movement) > kDragThreshold && pane->AcceptsDrag(movement)) {
      // The drag starts where the finger went down, so the distance up to the threshold is not
      // lost.
      StartDrag(finger, *pane, press.start);
    }
  }
  if (press.dragged.IsAlive()) press.dragged->Drag(press.dragged->owner.GlobalToLocal(position));
  Bubble(chain, &Widget::onTouchMove, finger, position);
}

void Touches::End(int finger, Vec2 position, bool cancelled) {
  const Chain chain = presses.at(finger).chain;
  ShowPressed(chain, false);
  if (const Ref<ScrollPane> pane = presses.at(finger).dragged; pane.IsAlive()) pane->EndDrag();
  // The press is still on record here, so a listener can cancel the click.
  Bubble(chain, &Widget::onTouchEnd, finger, position);

  // Removed before the click, so its listeners no longer find this finger down.
  const Press press = std::move(presses.extract(finger).mapped());
  if (cancelled || !press.clicks) return;
  if (const Ptr<Widget> target = ClickTarget(press, position)) Click(*target, finger, position);
}

/// What was pressed, or, if the finger has left that, the innermost of its ancestors that the finger is still on.
Ptr<Widget> Touches::ClickTarget(const Press& press, Vec2 position) const {
  const Ref<Widget>& pressed = press.chain.front();
  const bool stayed = Distance(position, press.start) <= kClickSlack * root.ScaleFactor();
  if (stayed && pressed.IsAlive() && pressed->IsOnScreen()) return pressed;
  // The climb ends at the root, which is in the chain too, so lifting over an unrelated widget can
  // click a shared ancestor.
  for (Widget* under = root.WidgetAt(position); under; under = under->parent) {
    for (const Ref<Widget>& widget : press.chain) {
      if (widget.Get() == under) return under;
    }
  }
  return nullptr;
}

void Touches::OnWheel(const WheelEvent& wheel) {
  // Over the scene the chain is empty and nothing scrolls. Otherwise the innermost willing pane
  // with room to scroll takes the wheel, even when it stands at its end.
  for (const Ptr<ScrollPane> pane : PanesOf(ChainOf(root.WidgetAt(wheel.position)))) {
    if (pane->wheelEnabled && pane->MaxPosition() > 0) return pane->Wheel(wheel.notches.x + wheel.notches.y);
  }
}

void Touches::CancelClick(int finger) {
  const auto press = presses.find(finger);
  // The exchange shows the release once, however often the click is cancelled.
  if (press != presses.end() && std::exchange(press->second.clicks, false)) ShowPressed(press->second.chain, false);
}

bool Touches::IsOnWidget() const {
  return std::ranges::any_of(presses, [](const auto& press) { return press.second.onWidget; });
}

}  // namespace ui

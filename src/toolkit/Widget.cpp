/*
 * Keeps a widget's box, look and links, and turns them into placements for drawing and touches. A
 * global map owns the widgets until Dispose. Besides its parent, a widget can have a holder: a
 * sibling whose moves shift it, whose resizes reach it through FollowResize, and whose visibility,
 * alpha and movement are combined with its own when they are needed. The setters for position,
 * size and visibility report changes to both holder and parent.
 */
#include "toolkit/Widget.h"

#include <unordered_map>

#include "engine/animation/Tween.h"
#include "engine/core/List.h"
#include "engine/render/Batcher.h"
#include "toolkit/Root.h"
#include "toolkit/Touches.h"

namespace ui {
namespace {

/// Owns every widget until it is disposed, whether it has a parent or not.
auto& LiveWidgets() {
  // The map is never freed, so no widget is destroyed during static destruction at exit.
  static auto& widgets = *new std::unordered_map<Widget*, std::unique_ptr<Widget>>;
  return widgets;
}

}  // namespace

void Widget::KeepAlive(std::unique_ptr<Widget> widget) {
  Widget* const key = widget.get();
  LiveWidgets().emplace(key, std::move(widget));
}

void Widget::DisposeAll() {
  while (!LiveWidgets().empty()) LiveWidgets().begin()->first->Dispose();
}

void Widget::Dispose() {
  if (IsDisposed()) return;
  // Marked first, so that a nested call from RemoveFromParent or OnDispose returns at once. The
  // widget must come from Make, since its map entry is taken below without a check.
  MarkDestroyed();
  RemoveFromParent();
  OnDispose();
  FreeAtFrameEnd(std::move(LiveWidgets().extract(this).mapped()));
}

void Widget::RemoveFromParent() {
  if (parent) parent->RemoveChild(this);
}

// With position (100, 100), size (40, 20) and a pivot of (0.5, 0.5) as the anchor, this is (80,
// 90).
Vec2 Widget::TopLeft() const { return pivotIsAnchor ? position - pivot * size : position; }

void Widget::SetTopLeft(Vec2 value) { SetPosition(pivotIsAnchor ? value + pivot * size : value); }

void Widget::SetPosition(Vec2 value) {
  if (value == position) return;
  // Shift, unlike SetPosition, reports nothing, so the siblings do not call back into this holder.
  for (Widget* sibling : held) sibling->Shift(value - position);
  position = value;
  if (holder) holder->OnHeldMoved();
  if (parent) parent->InvalidateLayout();
}

void Widget::Shift(Vec2 by) {
  position += by;
  for (Widget* sibling : held) sibling->Shift(by);
}

void Widget::SetSize(Vec2 value) {
  if (value == size) return;
  const Vec2 growth = value - size;
  size = value;
  for (Widget* sibling : held) {
    // Growth around an anchored pivot moves the top left corner, and what is held has to move
    // along with it.
    if (pivotIsAnchor) sibling->Shift(-pivot * growth);
  }
  // Goes over a copy, since FollowResize reports back to holder and parent, whose reactions could
  // change the list under the loop.
  for (Widget* sibling : std::vector(held)) sibling->FollowResize(growth);
  OnResized(growth);
  ReportChange();
  onSizeChanged.Emit();
}

void Widget::ResizeAround(Vec2 pin, Vec2 value) {
  if (value == size) return;
  // Going from 100 to 60 wide with a pin of 1 shifts the corner by 40, which keeps the right edge
  // in place.
  if (!pivotIsAnchor) Shift(pin * (size - value));
  SetSize(value);
}

void Widget::FollowResize(Vec2 holderGrowth) {
  const Vec2 growth = anchors.size * holderGrowth;
  const Vec2 ownAnchor = pivotIsAnchor ? pivot : Vec2(0);
  // The pinned point moves by its share of the holder's growth, and the widget's own growth is
  // spread around that point. Pinned centre to centre with a size share of 0.5, a holder that
  // grows by 100 makes it grow by 50 and moves its left edge by 50 - 25 = 25.
  SetPosition(position + anchors.position * holderGrowth + (ownAnchor - anchors.own) * growth);
  SetSize(size + growth);
}

void Widget::SetBoxOnly(Vec2 topLeft, Vec2 newSize) {
  if (topLeft == TopLeft() && newSize == size) return;
  size = newSize;
  position = pivotIsAnchor ? topLeft + pivot * size : topLeft;
  ReportChange();
}

void Widget::SetPivot(Vec2 value, bool asAnchor) {
  const Vec2 before = TopLeft();
  pivot = value;
  pivotIsAnchor = asAnchor;
  for (Widget* sibling : held) sibling->Shift(TopLeft() - before);
}

void Widget::SetVisible(bool value) {
  if (std::exchange(visible, value) != value) ReportChange();
}

void Widget::SetAllowedByPage(bool value) {
  if (std::exchange(allowedByPage, value) != value) ReportChange();
}

void Widget::SetCovered(bool value) {
  if (std::exchange(covered, value) != value) ReportChange();
}

void Widget::ReportChange() {
  if (holder) holder->OnHeldChanged();
  if (parent) parent->InvalidateLayout();
}

bool Widget::IsShown() const { return ShowsByItself() && (!holder || holder->IsShown()); }

bool Widget::IsOnScreen() const { return IsShown() && (parent ? parent->IsOnScreen() : this == &Root::Instance()); }

void Widget::SetEnabled(bool value) {
  grey = !value;
  touchable = value;
}

void Widget::SetSortingOrder(int order) {
  if (std::exchange(sortingOrder, order) != order && parent) parent->AddChild(this);
}

void Widget::Hold(Widget& sibling) {
  // The sibling must have no holder yet, or it would also stay in the former one's list.
  sibling.holder = this;
  held.push_back(&sibling);
}

void Widget::LeaveHolder() {
  for (Widget* sibling : std::exchange(held, {})) sibling->holder = nullptr;
  if (Widget* const former = std::exchange(holder, nullptr)) {
    RemoveFirst(former->held, this);
    // A widget with a holder must still have its parent when this runs.
    if (!parent->IsDisposed()) former->OnHeldChanged();
  }
}

/// What offset, rotation and scale, its own and its holders', do to the parent's content.
Placement Widget::Movement() const {
  Placement own = Placement::Move(motionOffset);
  if (rotation != 0 || scale != Vec2(1)) {
    const Vec2 centre = TopLeft() + pivot * size;
    // Read from right to left: the pivot goes to the origin, the box is scaled and turned there,
    // then moved back. The motion offset applies last, so neither scale nor rotation alters it.
    own =
        own * Placement::Move(centre) * Placement::Turn(rotation) * Placement::Scale(scale) * Placement::Move(-centre);
  }
  return holder ? holder->Movement() * own : own;
}

Placement Widget::LocalPlacement() const { return Movement() * Placement::Move(TopLeft()); }

Placement Widget::GlobalPlacement() const {
  if (!parent) return LocalPlacement();
  // A child at y 100 in a parent scrolled by 30 lands at 70.
  return parent->GlobalPlacement() * Placement::Move(-parent->ScrollOffset()) * LocalPlacement();
}

Vec2 Widget::LocalToGlobal(Vec2 point) const { return GlobalPlacement().Apply(point); }
Vec2 Widget::GlobalToLocal(Vec2 point) const { return Unapply(GlobalPlacement(), point); }
Vec2 Widget::LocalToRoot(Vec2 point) const { return Root::Instance().GlobalToLocal(LocalToGlobal(point)); }
Vec2 Widget::RootToLocal(Vec2 point) const { return GlobalToLocal(Root::Instance().LocalToGlobal(point)); }
Rect Widget::GlobalBounds() const { return GlobalPlacement().Bounds({0, 0, size.x, size.y}); }

Tween Widget::TweenMove(Vec2 to, float seconds) {
  return Tween::Value(this, position, to, seconds, [this](Vec2 value) { SetPosition(value); }).InRealTime();
}

Tween Widget::TweenScale(Vec2 to, float seconds) {
  return Tween::Value(this, scale, to, seconds, [this](Vec2 value) { scale = value; }).InRealTime();
}

Tween Widget::TweenResize(Vec2 to, float seconds) {
  return Tween::Value(this, size, to, seconds, [this](Vec2 value) { SetSize(value); }).InRealTime();
}

Tween Widget::TweenFade(float to, float seconds) {
  return Tween::Value(this, alpha, to, seconds, [this](float value) { alpha = value; }).InRealTime();
}

Tween Widget::TweenRotate(float to, float seconds) {
  return Tween::Value(this, rotation, to, seconds, [this](float value) { rotation = value; }).InRealTime();
}

void Widget::FireClick() { Touches::Click(*this, 0, LocalToGlobal(size / 2.f)); }

void Widget::DrawIn(Batcher& batcher, const Placement& parentPlacement, const Paint& parentPaint) {
  Paint paint = parentPaint;
  // Holders are siblings, so the parent's paint lacks their look. Alpha multiplies, so 0.5 held by
  // 0.5 gives 0.25, while brightness and contrast add up.
  for (const Widget* widget = this; widget; widget = widget->holder) {
    if (!widget->ShowsByItself()) return;
    paint.color.a *= widget->alpha;
    paint.brightness += widget->filter.brightness;
    paint.contrast += widget->filter.contrast;
    if (widget->grey) paint.grey = 1;
  }
  if (paint.color.a > 0) Draw(batcher, parentPlacement * LocalPlacement(), paint);
}

bool Widget::Contains(Vec2 point) const { return Rect{0, 0, size.x, size.y}.Contains(point); }

Ptr<Widget> Widget::HitTest(Vec2 point) {
  // A listener for onTouchMove alone does not count. Visibility and touchability are not checked
  // here.
  const bool wantsTouches = solid || !onClick.IsEmpty() || !onTouchBegin.IsEmpty() || !onTouchEnd.IsEmpty();
  return wantsTouches && Contains(point) ? this : nullptr;
}

}  // namespace ui

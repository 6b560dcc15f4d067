/*
 * Keeps one offset along the axis and tells the owner and onScroll when it changes. Code and the
 * wheel set a clamped goal, reached at once or by a glide; a drag moves the offset directly while
 * Advance samples its speed, which EndDrag turns into a resting place and a duration. A drag or
 * glide needs Wake to start it, and Stop ends both.
 */
#include "toolkit/ScrollPane.h"

#include "engine/animation/Ease.h"
#include "engine/render/Placement.h"
#include "toolkit/Component.h"

namespace ui {
namespace {

constexpr float kGlideSeconds = 0.35f;
constexpr float kFlingSeconds = 1;
constexpr float kFlingReach = kFlingSeconds / 3;  // A cubic ease starts at three times its mean speed.
constexpr float kSlowestFling = 150;              // UI units a second.
constexpr float kBounceGive = 0.4f;
constexpr float kWheelStep = 120;
constexpr float kPageTurnShare = 0.25f;

}  // namespace

Vec2 ScrollPane::ViewSize() const { return owner.Size(); }

Vec2 ScrollPane::ContentSize() const {
  owner.EnsureLayout();
  return contentSize;
}

Vec2 ScrollPane::Offset() const { return axis == Axis::Horizontal ? Vec2(offset, 0) : Vec2(0, offset); }

float ScrollPane::MaxPosition() const { return std::max(Along(ContentSize() - ViewSize()), 0.f); }

float ScrollPane::Position() const {
  const float end = MaxPosition();
  return Clamp(offset, 0, end);
}

void ScrollPane::SetPosition(float position, bool animated) {
  const float goal = Clamp(position, 0, MaxPosition());
  Stop();
  if (animated && goal != offset) return GlideTo(goal, kGlideSeconds);
  MoveTo(goal);
}

float ScrollPane::Fraction() const { return InverseLerp(0, MaxPosition(), Position()); }

void ScrollPane::SetFraction(float fraction, bool animated) {
  SetPosition(Clamp01(fraction) * MaxPosition(), animated);
}

int ScrollPane::Page() const { return RoundToInt(Position() / Along(ViewSize())); }

void ScrollPane::SetPage(int page, bool animated) { SetPosition(page * Along(ViewSize()), animated); }

Rect ScrollPane::ContentBoxOf(const Widget& widget) const {
  owner.EnsureLayout();
  Vec2 corner{0, 0};
  for (const Widget* inner = &widget; inner && inner != &owner; inner = inner->Parent()) corner += inner->TopLeft();
  return {corner.x, corner.y, widget.Width(), widget.Height()};
}

void ScrollPane::ScrollToView(Ptr<Widget> widget, bool animated, bool toStart) {
  ScrollToView(ContentBoxOf(*widget), animated, toStart);
}

void ScrollPane::ScrollToView(const Rect& contentBox, bool animated, bool toStart) {
  const float first = Along(contentBox.Min());
  // The two positions put the box's start at the view's start, and its end at the view's end. With
  // a view of 100 and a box from 150 to 180 they are 150 and 80, so position 0 moves to 80. For a
  // box longer than the view, the start wins.
  const float last = Along(contentBox.Max() - ViewSize());
  SetPosition(toStart || paging ? first : std::min(std::max(Position(), last), first), animated);
}

bool ScrollPane::IsInView(Ptr<Widget> widget) const {
  const Rect box = ContentBoxOf(*widget);
  return Along(box.Max()) > offset && Along(box.Min()) < offset + Along(ViewSize());
}

void ScrollPane::Stop() {
  glide.reset();
  dragged = false;
  flung = false;
}

void ScrollPane::SetContentSize(Vec2 size) {
  contentSize = size;
  const float end = MaxPosition();
  if (glide) glide->to = std::min(glide->to, end);
  if (!IsMoving() && offset > end) return MoveTo(end);
  owner.OnScrolled();
}

bool ScrollPane::IsCoasting() const { return flung && glide && std::abs(glide->to - offset) > kWheelStep / 2; }

bool ScrollPane::AcceptsDrag(Vec2 movement) const {
  // True up to 45 degrees from the axis: a movement of (10, 8) suits a horizontal pane, as 20 >=
  // 18, but not a vertical one, as 16 < 18.
  const bool runsAlong = 2 * std::abs(Along(movement)) >= std::abs(movement.x) + std::abs(movement.y);
  return touchEnabled && !dragged && runsAlong && MaxPosition() > 0;
}

void ScrollPane::BeginDrag(Vec2 point) {
  Stop();
  dragged = true;
  dragStartPoint = Along(point);
  dragStartOffset = offsetLastFrame = offset;
  velocity = 0;
  Wake(*this);
}

void ScrollPane::Drag(Vec2 point) {
  if (!dragged) return;
  const float wanted = dragStartOffset + dragStartPoint - Along(point);
  const float allowed = Clamp(wanted, 0, MaxPosition());
  // 50 units past an end show as 20 with bounce, and as none without.
  MoveTo(allowed + (bounce ? (wanted - allowed) * kBounceGive : 0));
}

void ScrollPane::EndDrag() {
  if (!std::exchange(dragged, false)) return;
  if (!inertia || std::abs(velocity) < kSlowestFling) velocity = 0;
  const float goal = Clamp(RestingPlace(), 0, MaxPosition());
  // Snapping can put the goal behind the movement; that is no fling.
  flung = !paging && (goal - offset) * velocity > 0;
  // The ease starts at three times distance over duration, so this duration carries on at the
  // finger's speed: 100 units at 600 a second take 0.5 seconds.
  const float flingSeconds = flung ? std::min((goal - offset) / velocity * 3, kFlingSeconds) : 0;
  GlideTo(goal, goal == offset ? 0 : std::max(flingSeconds, kGlideSeconds));
}

float ScrollPane::RestingPlace() const {
  const float coasted = offset + velocity * kFlingReach;
  if (!paging) return snapToItems ? NearestItem(coasted) : coasted;
  const float length = Along(ViewSize());
  const float travel = coasted - dragStartOffset;
  const float turn = std::abs(travel) > length * kPageTurnShare ? std::copysign(1.f, travel) : 0;
  // A drag turns one page at most. With pages of 300 and a start at 300, coasting to 400 travels
  // 100, more than 75, so it rests at 600.
  return (std::round(dragStartOffset / length) + turn) * length;
}

float ScrollPane::NearestItem(float position) const {
  // The end is a candidate too, as the last items may lie too near it to reach the start.
  float nearest = MaxPosition();
  for (const Vec2& corner : owner.ItemCorners()) {
    const float start = Along(corner);
    if (std::abs(start - position) < std::abs(nearest - position)) nearest = start;
  }
  return nearest;
}

void ScrollPane::Wheel(float notches) {
  if (dragged) return;
  const float step = paging ? Along(ViewSize()) : kWheelStep;
  // Counting from the running glide's goal lets quick notches add up.
  SetPosition((glide ? glide->to : offset) + notches * step, true);
}

void ScrollPane::GlideTo(float position, float duration) {
  glide = Glide{.from = offset, .to = position, .duration = duration};
  Wake(*this);
}

void ScrollPane::MoveTo(float position) {
  if (std::exchange(offset, position) == position) return;
  owner.OnScrolled();
  onScroll.Emit();
}

bool ScrollPane::Advance(float seconds) {
  if (dragged && seconds > 0) {
    velocity = Lerp(velocity, (offset - offsetLastFrame) / seconds, 0.5f);
    offsetLastFrame = offset;
  }
  if (!glide) return dragged;
  glide->time += seconds;
  // A copy, since a listener of onScroll may stop or replace the glide.
  const Glide now = *glide;
  if (now.time < now.duration) {
    MoveTo(Lerp(now.from, now.to, Eased(Ease::CubicOut, now.time / now.duration)));
    return true;
  }
  // Stopping first lets listeners find the pane at rest, and does not wipe out a scroll that they
  // start.
  Stop();
  MoveTo(now.to);
  if (!owner.IsDisposed()) onScrollEnd.Emit();
  return false;
}

}  // namespace ui

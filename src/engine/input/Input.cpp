/*
 * Turns queued events into the touches of a frame and calls to listeners. Post and CancelTouches
 * only add to the queue. BeginFrame ages the touches, then delivers events in order until one has
 * to wait; that one also holds back those behind it, which keeps their order. Deliver updates the
 * touches before it emits, so listeners see the new state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>

#include "engine/input/Screen.h"

namespace {

std::deque<InputEvent> queuedEvents;
std::vector<Touch> touches;

bool IsLifted(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

Ptr<Touch> FindTouch(int fingerId) {
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

/// Code that polls must see each finger begin and end, so what follows either waits for the next frame.
bool MustWait(const InputEvent& event) {
  const auto* pointer = std::get_if<PointerEvent>(&event);
  const Ptr<Touch> touch = pointer ? FindTouch(pointer->fingerId) : nullptr;
  // A new press of a finger lifted in this frame has to wait too, or Deliver would drop it as a
  // second press.
  return touch && (touch->phase == TouchPhase::Began || IsLifted(touch->phase));
}

void Deliver(const PointerEvent& event) {
  const Vec2 position = Screen::FlipY(event.position);
  const Ptr<Touch> touch = FindTouch(event.fingerId);
  const bool begins = event.phase == TouchPhase::Began;
  if (begins == (touch != nullptr)) return;  // A second press, or the rest of a touch that was cancelled.

  // Several moves in one frame add up: 3 and then 4 pixels give a delta of 7.
  if (begins) {
    touches.push_back({event.fingerId, event.phase, position});
  } else {
    *touch = {event.fingerId, event.phase, position, touch->delta + position - touch->position};
  }
  Input::onPointer.Emit(event);
}

void Deliver(const WheelEvent& event) { Input::onWheel.Emit(event); }
void Deliver(const TextEvent& event) { Input::onText.Emit(event.text); }
void Deliver(Key key) { Input::onKey.Emit(key); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return touches; }

void Input::Post(InputEvent event) { queuedEvents.push_back(std::move(event)); }

void Input::CancelTouches() {
  // A finger whose press is still queued counts too. Cancelling one that is up by then does nothing.
  std::vector<PointerEvent> cancels;
  for (const Touch& touch : touches)
    cancels.push_back({TouchPhase::Cancelled, touch.fingerId, Screen::FlipY(touch.position)});
  for (const InputEvent& event : queuedEvents) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    if (pointer && pointer->phase == TouchPhase::Began)
      cancels.push_back({TouchPhase::Cancelled, pointer->fingerId, pointer->position});
  }
  // Collected first, as adding to the queue inside the loop would invalidate its iterators. At the
  // end, each cancel follows the press it belongs to.
  queuedEvents.insert(queuedEvents.end(), cancels.begin(), cancels.end());
}

void Input::BeginFrame() {
  std::erase_if(touches, [](const Touch& touch) { return IsLifted(touch.phase); });
  // The delta left out here goes back to zero.
  for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};

  while (!queuedEvents.empty() && !MustWait(queuedEvents.front())) {
    const InputEvent event = std::move(queuedEvents.front());
    // Removed before delivery, because a listener may post events or reset the queue.
    queuedEvents.pop_front();
    std::visit([](const auto& one) { Deliver(one); }, event);
  }
}

void Input::Reset() {
  queuedEvents.clear();
  touches.clear();
}

// Fingers, the wheel and the keyboard. The mouse is finger 0. Events reach listeners at the start of a frame.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

/// A finger as it is in this frame. Positions are screen pixels from the BOTTOM left, as cameras have them.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
};

/// Positions of events are screen pixels from the TOP left, as the UI has them.
struct PointerEvent {
  TouchPhase phase = TouchPhase::Began;  // Never Stationary.
  int fingerId = 0;
  Vec2 position{0, 0};
};

struct WheelEvent {
  Vec2 position{0, 0};
  Vec2 notches{0, 0};  // Positive y scrolls on, towards the end of a list.
};

struct TextEvent {
  std::string text;  // Typed or pasted.
};

enum class Key { Backspace, Enter, Escape };

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, Key>;

namespace Input {

inline Event<const PointerEvent&> onPointer;
inline Event<const WheelEvent&> onWheel;
inline Event<const std::string&> onText;
inline Event<Key> onKey;

/// The fingers that are down, or were lifted in this frame. None begins and ends in the same frame.
const std::vector<Touch>& Touches();

/// Queues an event, as the window does.
void Post(InputEvent event);
/// Queues the cancelling of every finger that is down.
void CancelTouches();

/// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace Input

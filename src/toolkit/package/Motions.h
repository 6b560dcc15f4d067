// Reads keys into the tracks of a transition.
#pragma once

#include "toolkit/package/LayoutScope.h"

namespace ui {

/// Adds the tracks that are attributes of a `motion` or a `track`, starting after `delay` seconds.
void AddTracks(TransitionPlan& transition, int child, const Markup& motion, float delay = 0);

/// Adds the named motions of a `play` attribute: "pop, fade +1".
void AddMotions(TransitionPlan& transition, int child, const Attribute& play, const LayoutScope& scope);

}  // namespace ui

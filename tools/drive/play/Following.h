// Does what the tutorials' overlay asks for.
#pragma once

#include "engine/core/Math.h"

class Driver;

/// From a point of the UI root to the pixel that a finger touches.
Vec2 PixelOf(Vec2 rootPoint);

/// Waits until the overlay takes touches, and makes the one drag or tap that it asks for. False if it is not shown.
bool FollowOneStep(Driver& driver);

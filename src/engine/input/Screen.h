// The surface that the game is seen and touched on. Its size is fixed at launch: a resized window only scales it.
#pragma once

#include "engine/core/Math.h"

namespace Screen {

inline constexpr int kDefaultWidth = 720;
inline constexpr int kDefaultHeight = 1280;

int Width();
int Height();
Vec2 Size();
/// Between pixels from the top left and pixels from the bottom left, either way.
Vec2 FlipY(Vec2 position);

void SetSize(int width, int height);

}  // namespace Screen

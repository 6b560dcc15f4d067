/*
 * Keeps the screen size in one variable; FlipY reads it, so flipping twice restores a position
 * while it is unchanged.
 */
#include "engine/input/Screen.h"

namespace {
Vec2i screenSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

int Screen::Width() { return screenSize.x; }
int Screen::Height() { return screenSize.y; }
Vec2 Screen::Size() { return screenSize; }
Vec2 Screen::FlipY(Vec2 position) { return {position.x, Size().y - position.y}; }
void Screen::SetSize(int width, int height) { screenSize = {width, height}; }

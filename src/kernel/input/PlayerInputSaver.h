// One player's latest direction and buttons.
#pragma once

#include <array>

#include "engine/core/Math.h"

struct PlayerInputSaver {
  struct ButtonState {
    bool held = false;
    bool click = false;  ///< It went down during this frame.
  };

  void OnHorizontal(float value) { dir = Normalized(Vec2(value, dir.y)); }
  void OnVertical(float value) { dir = Normalized(Vec2(dir.x, value)); }

  /// Buttons count from 1.
  ButtonState& Button(int number) { return buttons.at(number - 1); }
  void OnButton(int number, bool pressed) { Button(number) = {pressed, pressed || Button(number).click}; }

  void ClearClicks() {
    for (ButtonState& button : buttons) button.click = false;
  }

  Vec2 dir{0, 0};  ///< Of length 1 or 0.
  std::array<ButtonState, 5> buttons;
};

/*
 * Serves touches from the engine or the recorded list, as useInputTouch says, and ends each frame
 * by clearing the click flags, while held buttons stay held.
 */
#include "kernel/input/InputModule.h"

#include "engine/core/List.h"
#include "engine/window/Application.h"

void InputModule::Init() {
  Application::onFrameEnd.Add(this, [this] {
    for (PlayerInputSaver& input : playerInputs) input.ClearClicks();
  });
  InitOver();
}

int InputModule::TouchCount() {
  return Instance()->useInputTouch ? Count(Input::Touches()) : Count(Instance()->touches);
}

Touch InputModule::GetTouch(int index) {
  return Instance()->useInputTouch ? Input::Touches().at(index) : Instance()->touches.at(index).touch;
}

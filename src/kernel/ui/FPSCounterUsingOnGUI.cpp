/*
 * Draws a frame-rate text over the screen, rebuilt every update from a smoothed frame time.
 */
#include "kernel/ui/FPSCounterUsingOnGUI.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Placement.h"
#include "engine/window/Application.h"

FPSCounterUsingOnGUI::FPSCounterUsingOnGUI() {
  TextStyle style;
  style.size = 20;
  label.SetStyle(style);
  Application::onUpdate.Add(this, [this] { Update(); });
  Application::onDrawOverlay.Add(this, [this](Batcher& batcher) { label.Draw(batcher, Placement::Move({10, 10})); });
}

void FPSCounterUsingOnGUI::Update() {
  constexpr float kSmoothing = 0.1f;
  // Closes a tenth of the gap each frame: from 0, a first 0.02 s gives 0.002, so the label starts
  // near 500 and sinks towards 50.
  deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
  label.SetText("FPS: " + ToText(deltaTime > 0 ? ToInt(1 / deltaTime) : 0));
}

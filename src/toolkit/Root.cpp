/*
 * Ties the widget tree to the application's events: pointers and the wheel go to the touch
 * handling, keys and text to the focused input, and late updates settle animations and layout.
 * Instance hooks the root up on first use, and makes another if the old one has been disposed.
 */
#include "toolkit/Root.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/window/Application.h"
#include "toolkit/Animated.h"
#include "toolkit/Loader.h"
#include "toolkit/Packages.h"
#include "toolkit/TextInput.h"
#include "toolkit/Touches.h"

namespace ui {

Root& Root::Instance() {
  static Ref<Root> root;
  if (!root.IsAlive()) {
    root = Make<Root>();
    root->JoinFrame();
  }
  return *root;
}

void Root::Shutdown() {
  DisposeAll();
  Loader::SetFactory(nullptr);
  SetTranslator(nullptr);
}

Root::Root() : touches(std::make_unique<Touches>(*this)) {
  SetOpaque(false);
  SetSize(Screen::Size());
}

Root::~Root() = default;

void Root::JoinFrame() {
  Input::onPointer.Add(this, [this](const PointerEvent& pointer) { touches->OnPointer(pointer); });
  Input::onWheel.Add(this, [this](const WheelEvent& wheel) { touches->OnWheel(wheel); });
  Input::onKey.Add(this, [this](Key key) { PressKey(key); });
  Input::onText.Add(this, [this](const std::string& text) {
    if (Focused()) focused->Type(text);
  });
  Application::onLateUpdate.Add(this, [] {
    // Animations go first, so that layouts they make stale are brought up to date in the same
    // frame.
    Animated::AdvanceAll(Time::UnscaledDelta());
    LayOutAllStale();
  });
  Application::onDraw.Add(this, [this](Batcher& batcher) { DrawIn(batcher, {}, {}); });
  Application::onQuit.Add(this, [] { Shutdown(); });
}

void Root::SetContentScale(Vec2 designSize, Match match) {
  // A design of 1000x500 on a 2000x1500 screen, matched by width, gives a factor of 2 and a size
  // of 1000x750.
  const Vec2 factors = Screen::Size() / designSize;
  const float factor = match == Match::Width ? factors.x : factors.y;
  SetScale(factor, factor);
  SetSize(glm::round(Screen::Size() / factor));
}

Ptr<Widget> Root::WidgetAt(Vec2 point) {
  const Ptr<Widget> hit = IsTouchable() ? HitTest(GlobalToLocal(point)) : nullptr;
  return hit == this ? nullptr : hit;
}

bool Root::IsTouched() const { return touches->IsOnWidget(); }

void Root::CancelClick(int finger) { touches->CancelClick(finger); }

// Off screen, an input only stops counting as focused; the reference stays, so it counts again
// once back.
Ptr<TextInput> Root::Focused() const { return focused.IsAlive() && focused->IsOnScreen() ? focused.Get() : nullptr; }

void Root::SetFocus(Ptr<TextInput> input) { focused = input; }

void Root::PressKey(Key key) {
  const Ptr<TextInput> input = Focused();
  if (!input) return;
  if (key == Key::Backspace) return input->Backspace();
  // Cleared before the event, so that a listener of onSubmit can set a new focus and have it stay.
  focused = nullptr;
  if (key == Key::Enter) input->onSubmit.Emit();
}

}  // namespace ui

/*
 * Turns touches into a pressed or selected state, shows it through the "button" controller, and
 * squashes the button with a spring. A press arrives in OnPressed and a tap in OnClicked, while a
 * linked controller reports its page changes. Every change of the selection goes through
 * SetSelected, which redraws the state only if the value differs.
 */
#include "toolkit/Button.h"

#include "engine/render/Placement.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace ui {

std::string Button::Text() const {
  const Ptr<Widget> child = FindChild("title");
  return child ? child->Text() : title;
}

void Button::SetText(std::string_view text) {
  if (const Ptr<Widget> child = FindChild("title")) return child->SetText(text);
  title = text;
}

std::string Button::Icon() const {
  const Ptr<Widget> child = FindChild("icon");
  return child ? child->Icon() : "";
}

void Button::SetIcon(std::string_view url) {
  // Without an "icon" child the address is dropped, and Icon() stays empty.
  if (const Ptr<Widget> child = FindChild("icon")) child->SetIcon(url);
}

Ptr<TextField> Button::TitleField() const { return As<TextField>(FindChild("title")); }

void Button::SetSelected(bool value) {
  // The mode is tested first, so a plain button's `selected` is not even written.
  if (mode == Mode::Plain || std::exchange(selected, value) == value) return;
  ShowState();
}

void Button::LinkToPage(Controller& controller, std::string page) {
  linked = &controller;
  linkedPage = std::move(page);
  if (mode == Mode::Plain) mode = Mode::Radio;
  const auto follow = [this] { SetSelected(linked->IsOn(linkedPage)); };
  controller.onApply.Add(this, follow);
  // Called once right away, so the button matches the page that is already showing.
  follow();
}

void Button::OnPressed(bool down) {
  pressed = down;
  ShowState();
  // At a scale of 1 the squash would be invisible, so the button need not wake.
  if (pressScale != 1) Wake(*this);
}

void Button::OnClicked(TouchEvent&) {
  const bool wasSelected = selected;
  // A radio button can only be switched on by a tap; a check button toggles.
  SetSelected(mode == Mode::Radio || !selected);
  if (linked) linked->Select(linkedPage);
  // Selecting the page can change `selected` again through the link. Comparing with the value from
  // before the tap gives one event at most, and only for a real change.
  if (selected != wasSelected) onChanged.Emit();
}

void Button::ShowState() {
  // The flag serves as the page index, 0 or 1. Only a plain button shows the press itself.
  if (const Ptr<Controller> state = FindController("button")) state->SetIndex(mode == Mode::Plain ? pressed : selected);
}

/// A damped spring, which overshoots a little on release.
bool Button::Advance(float seconds) {
  constexpr float kStiffness = 900;
  constexpr float kDamping = 24;
  constexpr float kLongestStep = 1.f / 60;
  // A longer step could make the spring swing out of control, so after a slow frame the motion
  // lags instead.
  const float step = std::min(seconds, kLongestStep);
  const float goal = pressed ? 1 : 0;
  // The speed is updated first and then moves the squash. A press from rest at a step of 1/60
  // gives a speed of 15 and a squash of 0.25.
  squashSpeed += ((goal - squash) * kStiffness - squashSpeed * kDamping) * step;
  squash += squashSpeed * step;
  // Both must be small, as a spring also passes its goal at full speed. Landing exactly on the
  // goal lets Draw take its short way at 0.
  const bool rests = std::abs(goal - squash) < 0.01f && std::abs(squashSpeed) < 0.1f;
  if (rests) squash = goal;
  return !rests;
}

void Button::Draw(Batcher& batcher, const Placement& at, const Paint& paint) {
  if (squash == 0) return Component::Draw(batcher, at, paint);
  const float factor = 1 + (pressScale - 1) * squash;
  // The move keeps the button centred: with a press scale of 0.9 and a squash of 0.5 the factor is
  // 0.95, and a width of 100 shifts by 2.5.
  Component::Draw(batcher, at * Placement::Move(Size() * (1 - factor) / 2.f) * Placement::Scale(Vec2(factor)), paint);
}

}  // namespace ui

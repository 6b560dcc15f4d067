// A component that reacts to a press. Its controller "button" and its children "title" and "icon" carry its state, text
// and icon; any of them may be absent.
#pragma once

#include "toolkit/Animated.h"
#include "toolkit/Component.h"

namespace ui {

class TextField;

class Button : public Component, private Animated {
 public:
  enum class Mode { Plain, Check, Radio };

  std::string Text() const override;
  void SetText(std::string_view text) override;
  std::string Icon() const override;
  void SetIcon(std::string_view url) override;
  Ptr<TextField> TitleField() const;

  Mode GetMode() const { return mode; }
  void SetMode(Mode value) { mode = value; }
  /// A plain button is never selected.
  bool IsSelected() const { return selected; }
  void SetSelected(bool value);
  /// The scale that it squashes to under a finger.
  void SetPressScale(float value) { pressScale = value; }
  /// A tap selects the page, and the button is selected while the page is.
  void LinkToPage(Controller& controller, std::string page);

  /// A tap changed IsSelected().
  Event<> onChanged;

 protected:
  void Draw(Batcher& batcher, const Placement& at, const Paint& paint) override;
  void OnPressed(bool down) override;
  void OnClicked(TouchEvent& event) override;

 private:
  bool Advance(float seconds) override;
  void ShowState();

  std::string title;  // Kept here only while there is no child to carry it.
  Ref<Controller> linked;
  std::string linkedPage;
  Mode mode = Mode::Plain;
  float pressScale = 1;
  float squash = 0;  // 1 is fully pressed; it dips under 0 as the button springs back.
  float squashSpeed = 0;
  bool selected = false;
  bool pressed = false;
};

}  // namespace ui

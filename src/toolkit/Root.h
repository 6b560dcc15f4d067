// The top of the UI: screens add their views to it. It scales the design size to the screen, takes the input and is
// drawn over the scene. What lies outside its box still draws and takes taps.
#pragma once

#include "toolkit/Component.h"

enum class Key;

namespace ui {

class TextInput;
class Touches;

class Root : public Component {
 public:
  enum class Match { Width, Height };

  /// Made on first use, and from then on part of the application's frame.
  static Root& Instance();
  /// Disposes every widget there is, the root included.
  static void Shutdown();

  Root();
  ~Root() override;

  /// Scales the root so that one side has the design's length, and sizes it to cover the screen.
  /// Its position is in screen pixels.
  void SetContentScale(Vec2 designSize, Match match);
  /// Screen pixels per UI unit.
  float ScaleFactor() const { return Scale().x; }

  /// The innermost widget that a tap at a global point would land on; null if it would reach the scene.
  Ptr<Widget> WidgetAt(Vec2 point);
  /// Whether a finger is down that went down on a widget.
  bool IsTouched() const;
  /// The finger that is down will not click when it lifts.
  void CancelClick(int finger);

  Ptr<TextInput> Focused() const;
  void SetFocus(Ptr<TextInput> input);

 private:
  void JoinFrame();
  void PressKey(Key key);

  std::unique_ptr<Touches> touches;
  Ref<TextInput> focused;
};

}  // namespace ui

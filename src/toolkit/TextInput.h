// A line that the player types into after tapping it. Its text is never markup.
#pragma once

#include "toolkit/TextField.h"

namespace ui {

class TextInput : public TextField {
 public:
  TextInput() { SetSolid(true); }

  /// Fires no onChanged.
  void SetText(std::string_view text) override { SetPlainText(text); }
  /// Shown faintly while it is empty.
  void SetPrompt(std::string_view text) { prompt.SetText(text); }
  /// In characters as a reader counts them; 0 for no limit.
  void SetMaxLength(int length) { maxLength = length; }
  void Focus();
  bool HasFocus() const;

  /// What the keyboard does while it has the focus.
  void Type(std::string_view typed);
  void Backspace();

  Event<> onChanged;
  Event<> onSubmit;

 protected:
  void Draw(Batcher& batcher, const Placement& at, const Paint& paint) override;

 private:
  void Edit(std::string_view text);

  TextBlock prompt;
  int maxLength = 0;
};

}  // namespace ui

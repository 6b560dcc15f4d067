/*
 * Edits text only at its end: Type appends and Backspace removes the last character, both through
 * Edit, which fires onChanged. The root holds the focus, and drawing asks it whether to show the
 * caret or, while empty, the prompt.
 */
#include "toolkit/TextInput.h"

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Batcher.h"
#include "toolkit/Root.h"

namespace ui {
namespace {

constexpr float kPromptAlpha = 0.45f;
constexpr float kCaretWidth = 3;

std::string_view FirstCharacters(std::string_view text, int count) {
  const std::vector<std::string_view> characters = Graphemes(text);
  // The cut lies where character number `count` starts, so no character is split; the count must
  // not be negative.
  return count >= Count(characters) ? text : text.substr(0, characters[count].data() - text.data());
}

}  // namespace

void TextInput::Focus() { Root::Instance().SetFocus(this); }

bool TextInput::HasFocus() const { return Root::Instance().Focused() == this; }

void TextInput::Type(std::string_view typed) {
  std::string text = Text();
  // Drops control bytes. Compared as unsigned, the UTF-8 bytes beyond ASCII are above the space
  // and stay.
  std::ranges::copy_if(typed, std::back_inserter(text), [](unsigned char byte) { return byte >= ' '; });
  Edit(maxLength > 0 ? FirstCharacters(text, maxLength) : text);
}

void TextInput::Backspace() {
  const std::string text = Text();
  if (!text.empty()) Edit(FirstCharacters(text, Count(Graphemes(text)) - 1));
}

void TextInput::Edit(std::string_view text) {
  // Typing at the length limit changes nothing and so fires nothing.
  if (text == Block().Text()) return;
  SetText(text);
  onChanged.Emit();
}

void TextInput::Draw(Batcher& batcher, const Placement& at, const Paint& paint) {
  TextField::Draw(batcher, at, paint);
  if (HasFocus()) {
    const Rect caret = Block().EndCaret();
    const bool blinksOn = std::fmod(Time::RealTime(), 1) < 0.5;
    if (blinksOn) batcher.DrawShape({.fill = TextColor()}, at, {caret.x, caret.y, kCaretWidth, caret.height}, paint);
  } else if (Block().Text().empty()) {
    Paint faint = paint;
    faint.color.a *= kPromptAlpha;
    prompt.SetStyle(Style());
    prompt.SetBox(Size());
    prompt.Draw(batcher, at, faint);
  }
}

}  // namespace ui

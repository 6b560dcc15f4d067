/*
 * Keeps the text and its style in a block, and matches block and box after a change. Style changes
 * end in Refit, which either gives the block the box's size or measures the text and resizes the
 * widget. Drawing and TextBounds share BlockOrigin, so they agree on where the block lies.
 */
#include "toolkit/TextField.h"

#include "engine/render/Placement.h"

namespace ui {
namespace {

constexpr float kLineHeight = 1.2f;  // In font sizes.

}  // namespace

template <class T>
void TextField::Restyle(T TextStyle::*field, T value) {
  if (Style().*field == value) return;
  TextStyle style = Style();
  style.*field = value;
  SetStyle(style);
}

void TextField::SetText(std::string_view text) { Show(text, true); }
void TextField::SetPlainText(std::string_view text) { Show(text, false); }
void TextField::SetColor(Color color) { Restyle(&TextStyle::color, color); }
void TextField::SetFontSize(float points) { Restyle(&TextStyle::size, points); }
void TextField::SetOutlineWidth(float width) { Restyle(&TextStyle::outlineWidth, width); }
void TextField::SetOutlineColor(Color color) { Restyle(&TextStyle::outlineColor, color); }
void TextField::SetAlign(TextAlign align) { Restyle(&TextStyle::align, align); }
void TextField::SetVerticalAlign(TextVerticalAlign align) { Restyle(&TextStyle::verticalAlign, align); }

void TextField::SetStyle(const TextStyle& style) {
  block.SetStyle(style);
  Refit();
}

void TextField::SetFit(Fit value) {
  fit = value;
  TextStyle style = Style();
  style.shrink = fit == Fit::Shrink;
  if (fit == Fit::Height) style.wrap = true;
  SetStyle(style);
}

void TextField::Show(std::string_view text, bool markup) {
  // The markup flag goes first: the same text may have to be read the other way, and the check
  // below would skip that.
  Restyle(&TextStyle::markup, markup);
  if (text == block.Text()) return;
  block.SetText(text);
  Refit();
}

void TextField::Refit() {
  if (fit == Fit::None || fit == Fit::Shrink) return block.SetBox(Size());
  const bool growsWide = fit == Fit::Grow;
  block.SetBox({growsWide ? 0 : Width(), 0});
  // The height never drops below one line, so an empty text at size 20 still gets 24.
  const Vec2 wanted{growsWide ? TextWidth() : Width(), std::max(TextHeight(), FontSize() * kLineHeight)};
  // Text aligned to the middle keeps its middle in place as it grows, once there is a height to
  // have one.
  const bool staysCentred = growsWide && Height() > 0 && Style().verticalAlign == TextVerticalAlign::Middle;
  ResizeAround({GetAnchors().own.x, staysCentred ? 0.5f : GetAnchors().own.y}, wanted);
}

/// Along a side that follows the text, the block is aligned around its origin.
Vec2 TextField::BlockOrigin() const {
  // An alignment value of 1 becomes a share of 0.5: with a width of 200 and a block width of 0,
  // the origin is at 100.
  const Vec2 shares = Vec2(static_cast<float>(Style().align), static_cast<float>(Style().verticalAlign)) / 2.f;
  return (Size() - block.Box()) * shares;
}

Rect TextField::TextBounds() const { return Placement::Move(BlockOrigin()).Bounds(block.Bounds()); }

void TextField::Draw(Batcher& batcher, const Placement& at, const Paint& paint) {
  block.Draw(batcher, at * Placement::Move(BlockOrigin()), paint);
}

}  // namespace ui

// A text in a box: what a label keeps. It is laid out when first measured or drawn after a change, and equal texts
// share one layout. Setting what is already set costs a comparison.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/text/TextStyle.h"

class Batcher;
struct Placement;
struct TextLayout;

class TextBlock {
 public:
  void SetText(std::string_view text);
  const std::string& Text() const { return text; }
  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return style; }
  /// A side of 0 sets no limit, and the text is aligned around 0 on that axis: centred text is centred on the origin.
  void SetBox(Vec2 size);
  Vec2 Box() const { return box; }

  /// The room that the lines take, after wrapping and shrinking. An empty text takes none.
  Vec2 Size() const;
  /// Where they lie, from the box's top left.
  Rect Bounds() const;
  int LineCount() const;
  /// The style's size after shrinking.
  float FittedSize() const;
  /// The text as it reads, without markup.
  const std::string& PlainText() const;
  /// A line of no width after the last letter, for a caret.
  Rect EndCaret() const;

  /// Whether the text spills out of its box.
  bool IsCutOff() const;
  /// Whether it holds a character that no face of its font can draw.
  bool LacksGlyph() const;

  /// `at` places the box's top left corner.
  void Draw(Batcher& batcher, const Placement& at, const Paint& paint = {}) const;

 private:
  const TextLayout& Layout() const;

  std::string text;
  TextStyle style;
  Vec2 box{0, 0};
  mutable std::shared_ptr<const TextLayout> layout;
};

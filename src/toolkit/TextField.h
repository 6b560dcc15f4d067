// A text in a box. It reads [color=#rrggbb]...[/color].
#pragma once

#include "engine/text/TextBlock.h"
#include "toolkit/Widget.h"

namespace ui {

class TextField : public Widget {
 public:
  enum class Fit {
    None,
    Shrink,  // The letters get smaller until they fit the box.
    Grow,    // The box takes the text's size.
    Height,  // The text wraps, and the box takes its height.
  };

  std::string Text() const override { return block.Text(); }
  void SetText(std::string_view text) override;
  /// For what a player typed: shown as it stands, never as markup.
  void SetPlainText(std::string_view text);
  /// The room that the text takes, valid right after it is set.
  Vec2 TextSize() const { return block.Size(); }
  float TextWidth() const { return TextSize().x; }
  float TextHeight() const { return TextSize().y; }

  /// Where it lies in the box.
  Rect TextBounds() const;

  const TextStyle& Style() const { return block.Style(); }
  void SetStyle(const TextStyle& style);
  Color TextColor() const { return Style().color; }
  void SetColor(Color color);
  float FontSize() const { return Style().size; }
  void SetFontSize(float points);
  /// 0 for none.
  void SetOutlineWidth(float width);
  void SetOutlineColor(Color color);
  void SetAlign(TextAlign align);
  void SetVerticalAlign(TextVerticalAlign align);
  void SetFit(Fit value);

  const TextBlock& Block() const { return block; }

 protected:
  void Draw(Batcher& batcher, const Placement& at, const Paint& paint) override;
  void OnResized(Vec2) override { Refit(); }

 private:
  template <class T>
  void Restyle(T TextStyle::*field, T value);
  void Show(std::string_view text, bool markup);
  void Refit();
  Vec2 BlockOrigin() const;

  TextBlock block;
  Fit fit = Fit::None;
};

}  // namespace ui

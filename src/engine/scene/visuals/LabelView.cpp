/*
 * Wraps a TextBlock as a visual: setters and ReadFields change the block's text, box and style,
 * and Draw places it in the scene. A style is always changed by copying it, editing the copy and
 * setting it back whole.
 */
#include "engine/scene/visuals/LabelView.h"

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/DrawContext.h"
#include "engine/scene/visuals/ReadChoice.h"

REGISTER_BEHAVIOUR(LabelView);

LabelView::LabelView() {
  constexpr Color kInk = Color::Hex(0x2b1d3a);
  block.SetStyle({.align = TextAlign::Center,
                  .verticalAlign = TextVerticalAlign::Middle,
                  .shrink = true,
                  .outlineWidth = 3,
                  .outlineColor = kInk,
                  .shadowColor = kInk});
}

void LabelView::SetFont(std::string_view font) {
  TextStyle style = block.Style();
  style.font = font;
  block.SetStyle(style);
}

void LabelView::SetFontSize(float size) {
  TextStyle style = block.Style();
  style.size = size;
  block.SetStyle(style);
}

void LabelView::Draw(const DrawContext& context) const {
  // The block is drawn from its box's corner, so moving back by half the box puts the centre on
  // the node: a box of 200 by 60 moves by (-100, -30).
  block.Draw(context.batcher, context.InPixels() * Placement::Move(-block.Box() / 2.0f), context.PaintOf(*this));
}

void LabelView::ReadFields(json::FieldReader& reader) {
  Visual::ReadFields(reader);
  std::string text;
  Vec2 box(0);
  // Starts from the current style, so fields left out keep the constructor's look. Text and box
  // start empty instead and are overwritten even when not given.
  TextStyle style = block.Style();
  reader("text", text);
  reader("box", box);
  reader("font", style.font);
  reader("size", style.size);
  // The names must stay in the order of TextAlign's enumerators, as ReadChoice casts the index.
  ReadChoice(reader, "align", style.align, {"left", "center", "right"});
  reader("wrap", style.wrap);
  reader("outline", style.outlineWidth);
  reader("outlineColor", style.outlineColor);
  reader("shadow", style.shadowOffset);
  block.SetText(text);
  block.SetBox(box);
  block.SetStyle(style);
}

void LabelView::CopyFields(const Behaviour& original, const NodeCopy& copy) {
  Visual::CopyFields(original, copy);
  block = static_cast<const LabelView&>(original).block;
}

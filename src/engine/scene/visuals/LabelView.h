// A text in the scene, centred on its node. Its style is in pixels; its colour is the visual's.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/visuals/Visual.h"
#include "engine/text/TextBlock.h"

class LabelView : public Visual {
 public:
  LabelView();

  void SetText(std::string_view text) { block.SetText(text); }
  const std::string& Text() const { return block.Text(); }
  void SetFont(std::string_view font);
  void SetFontSize(float size);

  TextBlock block;

  void Draw(const DrawContext& context) const override;
  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;
};

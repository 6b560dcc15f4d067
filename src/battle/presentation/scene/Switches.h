// Shows and hides the parts of a widget. A part that its template leaves out is skipped.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/visuals/LabelView.h"

inline void SetShown(Ptr<Node> node, bool shown) {
  if (node) node->SetActive(shown);
}

inline void SetShown(Ptr<Behaviour> part, bool shown) {
  if (part) part->GetNode()->SetActive(shown);
}

inline void SetAllShown(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) SetShown(node, shown);
}

/// An index that is not in the list hides them all.
inline void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
  for (int each = 0; const Ref<Node>& node : nodes) SetShown(node, each++ == index);
}

inline void SetLabel(Ptr<LabelView> label, std::string_view text) {
  if (label) label->SetText(text);
}

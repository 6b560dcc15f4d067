/*
 * Lists the ids of the talent nodes and measures the tree by reading rows and columns out of those
 * ids.
 */
#include "config/tables/upgrades/SkillTreeData.h"

#include <algorithm>

#include "engine/core/Text.h"

std::vector<std::string> SkillTreeDataHandler::GetDatasIdList() const {
  std::vector<std::string> ids;
  for (const auto& node : GetDatas()) ids.push_back(node->ID);
  return ids;
}

SkillTreeDataHandler::Extent SkillTreeDataHandler::GetSkillsTreeMaxRowAndMaxCol() const {
  Extent extent;
  for (const auto& node : GetDatas()) {
    const auto place = Split(ReplaceAll(node->ID, "SkillTree", ""), '_');
    if (place.empty() || place.size() > 2) continue;
    const auto row = TryParseInt(place[0]);
    // A missing column counts as a valid 0, so "SkillTree4" still raises maxRow to 4, while a part
    // that is no number drops the node.
    const auto column = place.size() == 2 ? TryParseInt(place[1]) : 0;
    if (row && column) extent = {std::max(extent.maxRow, *row), std::max(extent.maxCol, *column)};
  }
  return extent;
}

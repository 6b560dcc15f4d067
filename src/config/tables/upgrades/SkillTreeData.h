#pragma once

#include "config/tables/TableHandler.h"

/// A node of the talent tree.
struct SkillTreeData {
  std::string ID;     ///< "SkillTree", a row, and perhaps "_" and a column.
  std::string Entry;  ///< The entries that it grants, joined with commas.
  int NeedDiamond = 0;
  std::vector<std::string> NeedUnlockIDs;  ///< The nodes that must all come first.

  JSON_FIELDS(ID, Entry, NeedDiamond, NeedUnlockIDs)
};

class SkillTreeDataHandler : public TableHandler<SkillTreeData> {
 public:
  SkillTreeDataHandler() : TableHandler("SkillTreeData") {}
  static SkillTreeDataHandler& Instance();

  struct Extent {
    int maxRow = 0;
    int maxCol = 0;
  };

  std::vector<std::string> GetDatasIdList() const;
  Extent GetSkillsTreeMaxRowAndMaxCol() const;
};

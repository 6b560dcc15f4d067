#pragma once

#include "config/tables/TableHandler.h"

/// A level that the formation reaches during a battle. The rows stand in level order.
struct RogueLevelData {
  std::string ID;
  int Level = 0;
  int NeedExp = 0;  ///< The experience that this level costs.

  JSON_FIELDS(ID, Level, NeedExp)
};

class RogueLevelDataHandler : public TableHandler<RogueLevelData> {
 public:
  RogueLevelDataHandler() : TableHandler("RogueLevelData") {}
  static RogueLevelDataHandler& Instance();

  int GetLevel(int exp) const;
  int GetLeftExp(int exp) const;
  /// The experience left when only the rows below `level` are paid for.
  int GetLeftExpWithLimitLevel(int exp, int level) const;
  /// The cost of the level being filled; 0 at the top.
  int GetMaxExp(int exp) const;
};

// One cell of the board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// The width of a cell in world units.
inline constexpr float kBoardCellSize = 3.7f;

struct FormationGridData {
  int x = 0;
  int y = 0;
  int roleDataUuid = -1;  ///< The piece that covers it; -1 when empty.
  std::vector<std::string> buffList;
  std::string rogueId;  ///< The tile upgrade laid on it.
  bool isNew = true;    ///< Not shown yet.
  float angle = 0;      ///< At which a gear rests here, so that neighbours mesh.

  /// For recordings; the angle is left out.
  std::shared_ptr<FormationGridData> Clone() const;

  JSON_FIELDS(x, y, roleDataUuid, buffList, rogueId, isNew, angle)
};

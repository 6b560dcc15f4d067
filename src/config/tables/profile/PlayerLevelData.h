#pragma once

#include "config/tables/TableHandler.h"

/// A player level. The rows stand in level order.
struct PlayerLevelData {
  std::string ID;  ///< "Level" and the level.
  int Level = 0;
  int NeedExp = 0;                   ///< The experience that this step costs.
  int Coin = 0, Diamond = 0;         ///< Granted on reaching it.
  std::vector<std::string> ExItems;  ///< Further reward keys.

  JSON_FIELDS(ID, Level, NeedExp, Coin, Diamond, ExItems)
};

class PlayerLevelDataHandler : public TableHandler<PlayerLevelData> {
 public:
  PlayerLevelDataHandler() : TableHandler("PlayerLevelData") {}
  static PlayerLevelDataHandler& Instance();

  int ExpToLevel(int totalExp) const;
  /// The experience that leads from that level to the next; 0 at the top.
  int GetNowLevelNeedExp(int level) const;
  int GetNowLeftExp(int totalExp) const;
};

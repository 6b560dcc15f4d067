#pragma once

#include "config/tables/TableHandler.h"

/// A castle skin. Each list holds five values, from star 0.
struct CastleSkinData {
  std::string ID;
  std::vector<std::string> CastleHP;    ///< Hit points added to the wall.
  std::vector<std::string> Rogue;       ///< The entry that it gives.
  std::vector<std::string> StarUpNeed;  ///< Fragments to activate it, then for each star.

  JSON_FIELDS(ID, CastleHP, Rogue, StarUpNeed)
};

class CastleSkinDataHandler : public TableHandler<CastleSkinData> {
 public:
  CastleSkinDataHandler() : TableHandler("CastleSkinData") {}
  static CastleSkinDataHandler& Instance();
};

#pragma once

#include "config/tables/TableHandler.h"

/// An entry of the monster book.
struct MonsterBookData {
  std::string ID;
  std::string Type;                  ///< The tab: "Minion" or "Boss".
  std::vector<std::string> HeroId;   ///< The units whose kills count; the first is shown.
  std::vector<std::string> StageID;  ///< The stage of each kill level.

  JSON_FIELDS(ID, Type, HeroId, StageID)
};

class MonsterBookDataHandler : public TableHandler<MonsterBookData> {
 public:
  MonsterBookDataHandler() : TableHandler("MonsterBookData") {}
  static MonsterBookDataHandler& Instance();
};

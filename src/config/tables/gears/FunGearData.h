#pragma once

#include "config/tables/TableHandler.h"

/// A function gear. At level L each figure is its base plus its increase times (L - 1).
struct FunGearData {
  std::string ID;
  std::string name;  ///< For logs; screens use the text tables.
  std::string Type;  ///< "FunGear" if the player can collect it, "PreGear" if stages place it.
  int rare = 0;
  float F1 = 0, F2 = 0, F3 = 0, F4 = 0;          ///< Parameters of its effect and of its info text.
  int Cost = 0;                                  ///< Its price in battle.
  float CreatSpeed = 0;                          ///< How fast it triggers.
  float F1Up = 0, F2Up = 0, F3Up = 0, F4Up = 0;  ///< Increases per level.
  int CostUp = 0;
  float CreatSpeedUp = 0;
  std::string Fun;  ///< Names its effect.
  std::string IconRes;

  JSON_FIELDS(ID, name, Type, rare, F1, F2, F3, F4, Cost, CreatSpeed, F1Up, F2Up, F3Up, F4Up, CostUp, CreatSpeedUp, Fun,
              IconRes)
};

class FunGearDataHandler : public TableHandler<FunGearData> {
 public:
  FunGearDataHandler() : TableHandler("FunGearData") {}
  static FunGearDataHandler& Instance();

  /// The gears that the player can collect.
  Rows GetAllFunGear() const;
  Rows GetAllFunGearByRare(int rare) const;
  bool IsSlowGear(std::string_view id) const;
  bool IsManpowerGear(std::string_view id) const;
};

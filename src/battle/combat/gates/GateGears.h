// What the gears at a gate do, told by their function.
#pragma once

#include <array>
#include <string_view>

#include "battle/board/Pieces.h"
#include "config/vocabulary/HeroOccupation.h"

namespace GateGears {

struct CopyKind {
  std::string_view function;
  std::string_view occupation;
};
/// In the order of the wall's signs.
inline constexpr std::array<CopyKind, 5> kCopyKinds{{{GearFun::CopyGateRemote, HeroOccupation::Ranged},
                                                     {GearFun::CopyGateInfantry, HeroOccupation::Melee},
                                                     {GearFun::CopyGateCavalry, HeroOccupation::Cavalry},
                                                     {GearFun::CopyGateHeavy, HeroOccupation::Heavy},
                                                     {GearFun::CopyGateMage, HeroOccupation::Mage}}};

/// Its index in kCopyKinds; -1 for a gear that does not copy.
inline int CopyKindOf(const FormatioRoleData& gear) {
  const auto kind = std::ranges::find(kCopyKinds, gear.creatTargetFun, &CopyKind::function);
  return kind == kCopyKinds.end() ? -1 : static_cast<int>(kind - kCopyKinds.begin());
}

/// F1 and F2 are the illusion's health and attack in percent, F3 its lifetime. After F4 illusions, counted in freeF2,
/// the gear cools for F4 seconds, counted down in freeF1.
inline bool IsIllusion(const FormatioRoleData& gear) {
  const std::string_view function = gear.creatTargetFun;
  return function == GearFun::IllusionGateLeft || function == GearFun::IllusionGateMiddle ||
         function == GearFun::IllusionGateRight;
}

}  // namespace GateGears

// The kinds of piece on the board, and the words that the tables use for them.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "ecs/records/FormatioRoleData.h"
#include "ecs/records/FormationGridData.h"

/// Pieces are shared: one that removes itself, or that a gate holds, outlives its place on the board.
using PiecePtr = std::shared_ptr<FormatioRoleData>;
using PieceList = std::vector<PiecePtr>;
using CellPtr = std::shared_ptr<FormationGridData>;
using CellList = std::vector<CellPtr>;

/// The values of FormatioRoleData::id.
namespace PieceId {
inline constexpr char PowerSource[] = "90001";
inline constexpr char SpeedGear[] = "90002";
inline constexpr char WorkingGear[] = "90003";  ///< A producer of units, or a function gear.
}  // namespace PieceId

/// The values of FormatioRoleData::fixEnableMode: what opens a locked gear.
namespace GearLock {
inline constexpr int kGems = 0;
inline constexpr int kVideo = 1;
inline constexpr int kDrivenNeighbour = 2;
inline constexpr int kIce = 3;
inline constexpr int kOpen = 4;
}  // namespace GearLock

/// The values of FormatioRoleData::creatTargetFun.
namespace GearFun {
inline constexpr char AccelerationGear[] = "AccelerationGear";
inline constexpr char AddCoin[] = "AddCoin";
inline constexpr char AddManpower[] = "AddManpower";
inline constexpr char AddShield[] = "AddShield";
inline constexpr char BlockGateGear[] = "BlockGateGear";
inline constexpr char ChargedGears[] = "ChargedGears";
inline constexpr char CopyGateCavalry[] = "CopyGateCavalry";
inline constexpr char CopyGateHeavy[] = "CopyGateHeavy";
inline constexpr char CopyGateInfantry[] = "CopyGateInfantry";
inline constexpr char CopyGateMage[] = "CopyGateMage";
inline constexpr char CopyGateRemote[] = "CopyGateRemote";
inline constexpr char Crucible[] = "Crucible";
inline constexpr char Crump[] = "Crump";  ///< The bomb.
inline constexpr char GearsLife[] = "GearsLife";
inline constexpr char GearSpeedScale[] = "GearSpeedScale";
inline constexpr char IllusionGateLeft[] = "IllusionGateLeft";
inline constexpr char IllusionGateMiddle[] = "IllusionGateMiddle";
inline constexpr char IllusionGateRight[] = "IllusionGateRight";
inline constexpr char InvincibleGate[] = "InvincibleGate";
inline constexpr char LinkGears[] = "LinkGears";
inline constexpr char MagicGears[] = "MagicGears";
inline constexpr char MirrorGear[] = "MirrorGear";
inline constexpr char MoneyBagGears[] = "MoneyBagGears";
inline constexpr char Morale[] = "Morale";
inline constexpr char MotivateGear[] = "MotivateGear";
inline constexpr char NitrogenGear[] = "NitrogenGear";
inline constexpr char OverspeedGear[] = "OverspeedGear";
inline constexpr char Random[] = "Random";
inline constexpr char SpringWaterGear[] = "SpringWaterGear";
inline constexpr char UnitPowerUp[] = "UnitPowerUp";
inline constexpr char UpgradeGears[] = "UpgradeGears";
}  // namespace GearFun

inline constexpr char kOneCellShape[] = "F0";
/// The FunGearData::Type of the gears that stages place.
inline constexpr char kPreGearType[] = "PreGear";
inline constexpr int kTopStar = 4;
/// Follows a hero's id in that of its form at the top star.
inline constexpr char kTopFormSuffix[] = "-4";
/// Up, down, right and left: the order in which function gears look around them.
inline const std::array<Vec2, 4> kFourSides{Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}};

inline bool IsPowerSource(const FormatioRoleData& piece) { return piece.id == PieceId::PowerSource; }
inline bool IsSpeedGear(const FormatioRoleData& piece) { return piece.id == PieceId::SpeedGear; }
inline bool IsWorkingGear(const FormatioRoleData& piece) { return piece.id == PieceId::WorkingGear; }
inline bool IsProducer(const FormatioRoleData& piece) { return IsWorkingGear(piece) && !piece.isFunGear; }
/// A fight starts only with a piece on the board that turns out heroes.
inline bool AnyMakesHeroes(const PieceList& pieces) {
  return std::ranges::any_of(pieces, [](const PiecePtr& piece) { return piece->creatSpeed > 0; });
}

/// Whether it has progress that another gear can add to.
inline bool HasCycle(const FormatioRoleData& piece) { return !IsPowerSource(piece) && !piece.creatID.empty(); }
inline bool IsBurningNitrogen(const FormatioRoleData& piece) {
  return piece.freeF1 == 1 && piece.creatTargetFun == GearFun::NitrogenGear;
}

/// The factor written on a speed gear or a slow gear: 1, 2, 4 or 8.
inline float SpeedOfGrade(int grade) { return std::exp2(static_cast<float>(grade - 1)); }
inline const std::string& IconOf(const FormatioRoleData& piece) {
  return piece.star == kTopStar ? piece.creatTargetSpIconRes : piece.creatTargetIconRes;
}

// The units that a producer turns out.
inline std::string UnitIdOf(const FormatioRoleData& piece) {
  return piece.star == kTopStar ? piece.creatID + kTopFormSuffix : piece.creatID;
}
inline int LevelOfUnits(const FormatioRoleData& piece) {
  return piece.coverLevel != -1 ? piece.coverLevel : piece.creatTargetLevel;
}
inline int RarityOfUnits(const FormatioRoleData& piece) {
  return piece.coverStar != -1 ? piece.coverStar : piece.creatTargetStar;
}

/// A gem price on a gear that the stage has placed is that of its lock.
inline bool IsSoldForGems(const FormatioRoleData& piece) { return piece.needGem > 0 && !piece.isBringGear; }
inline int SellPrice(const FormatioRoleData& piece) { return piece.oldNeedCoin / 2; }
/// A locked or pinned piece stays where it is: it cannot be carried to another cell or to the sell button.
inline bool IsMovable(const FormatioRoleData& piece) { return piece.isFixedEnable && !piece.isPosLock; }

inline Vec2 PositionOf(const FormationGridData& cell) { return Vec2(cell.x, cell.y); }
/// A world x and z as a point on the ground.
inline Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }

// The mathematics of meshed gears, worked out whenever the board changes. See docs/board.md for the formulas.
#pragma once

struct FormationComponent;

namespace GearTrain {

/// A piece is driven when a chain of unlocked pieces joins it to a power source.
void MarkAllGearForDynamic(FormationComponent& board);
/// Link values, the power sources' turn times, and each gear's rate and progress per engagement.
void TriggerGearCDCal(FormationComponent& board);
/// Opens the locks that a driven neighbour opens. Returns whether there were any.
bool UnlockByNeighbours(FormationComponent& board);

/// The speed factor for a power source with so many neighbours.
float GetRealSpeedByConnnetCount(int count);

/// For so many degrees of its turn a power source is slowed by each gear that it meets.
inline constexpr float kEngagedAngle = 20;

}  // namespace GearTrain

/*
 * Works out how fast each gear on the board produces, from the gears it meshes with and the power
 * sources that touch them. Results are kept in the pieces themselves, so the steps hand data to
 * one another through the board. TriggerGearCDCal makes three passes in a fixed order: link values
 * first, then the sources' turn times, which divide by those values, then rates, which need both.
 * Marking driven pieces and opening locks are separate steps that share the isDynamic flag.
 */
#include "battle/board/machine/GearTrain.h"

#include "battle/board/cells/BoardCells.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/rules/GameRuleData.h"
#include "engine/core/List.h"

namespace GearTrain {
namespace {

using FormatioUtility::PieceOn;

/// What a function gear adds to the factor on its whole chain's production.
float BoostOf(const FormatioRoleData& gear) {
  const float percent = gear.creatTargetF1 * 0.01f;
  if (gear.creatTargetFun == GearFun::GearSpeedScale || IsBurningNitrogen(gear)) return percent;
  if (gear.creatTargetFun != GearFun::AccelerationGear) return 0;
  // The count of waves that CountWaves keeps for this gear. With F1 = 10, F2 = 5, F3 = 20 and 6
  // waves, the growth of 30 is capped at 20, which gives 0.1 + 0.2 + 1 = 1.3.
  const float wavesFought = gear.freeF2;
  return percent + Clamp(gear.creatTargetF2 * wavesFought, 0, gear.creatTargetF3) * 0.01f + 1;
}

/// The gears that mesh with the one on a cell, and the power sources that touch them.
class Chain {
 public:
  Chain(const FormationComponent& board, const CellPtr& cell) {
    PieceList contacts;
    FormatioUtility::LinkedGearData(board, cell, gears, &contacts);
    // A source is listed once for each gear it touches, so counting the repeats gives its number
    // of contacts.
    for (const PiecePtr& source : contacts) ++sources[source];
  }

  /// Every further gear drags on the chain; speed gears dilute the drag, and a second contact with a source offsets it.
  float LinkValue() const {
    const GameRuleData& drag = GameRule("GearConnect0");
    const float floor = drag.F2;
    // With F1 = 0.1, three gears and no bonus, the load is 1 - 0.2 = 0.8. A speed gear worth 0.5
    // makes it 1.3 against an ideal of 1.5, so the link value rises from 0.8 to about 0.87.
    const float loaded = WithSpeedGears(1 - drag.F1 * static_cast<float>(Count(gears) - 1) + ParallelBonus());
    const float ideal = Speed();
    // The floor holds both before and after the division, and stands in for the result when the
    // ideal speed is not positive.
    return ideal > 0 ? std::max(floor, std::max(loaded + SlowGears(), floor) / ideal) : floor;
  }

  float Speed() const { return WithSpeedGears(1) + SlowGears(); }

  float Boost() const {
    float boost = 0;
    for (const PiecePtr& gear : gears) boost += BoostOf(*gear);
    // The sum is itself the factor, not an addition to 1, so a chain without boosting gears has to
    // fall back to 1.
    return boost > 0 ? boost : 1;
  }

  PieceList gears;
  OrderedMap<PiecePtr, int> sources;  ///< With the number of gears that each one touches.

 private:
  static constexpr int kGrades = 4;

  template <class Test>
  float CountOf(Test test) const {
    return static_cast<float>(std::ranges::count_if(gears, [&](const PiecePtr& gear) { return test(*gear); }));
  }

  float WithSpeedGears(float sum) const {
    for (int grade = 1; grade <= kGrades; ++grade) {
      // Star and extra star together make the grade. A sum outside 1 to 4 adds nothing here.
      const float count =
          CountOf([grade](const auto& gear) { return IsSpeedGear(gear) && gear.star + gear.exStar == grade; });
      if (count > 0) sum += GameRule("Gear" + ToText(grade)).F1 * count;
    }
    return sum;
  }

  float SlowGears() const {
    float sum = 0;
    for (const std::string_view id : {"70001", "70002", "70003", "70004"}) {
      const float count = CountOf([id](const auto& gear) { return gear.creatID == id; });
      if (count > 0) sum += FunGearDataHandler::Instance().Get(id)->F1 * count;
    }
    return sum;
  }

  float ParallelBonus() const {
    float bonus = 0;
    for (const auto& [source, contacts] : sources) {
      if (contacts >= 2) bonus += GameRule("GearParallel" + ToText(contacts)).F1;
    }
    return bonus;
  }
};

template <class Visit>
void ForEachPlaced(const FormationComponent& board, Visit visit) {
  for (const CellPtr& cell : board.gridList) {
    if (const PiecePtr piece = PieceOn(board, *cell)) visit(cell, *piece);
  }
}

void DriveNeighbours(const FormationComponent& board, const FormationGridData& cell) {
  for (const CellPtr& next : FormatioUtility::Get4862AroundGrid(board, cell)) {
    const PiecePtr piece = PieceOn(board, *next);
    // The flag is set before the recursion, which is what ends it on a ring of gears. Locked
    // pieces stop the spread, and so do other power sources, which are marked already and start a
    // spread of their own.
    if (piece && piece->isFixedEnable && !std::exchange(piece->isDynamic, true)) DriveNeighbours(board, *next);
  }
}

void SetLinkValue(FormatioRoleData& gear, const Chain& chain) {
  gear.connectGearCount = Count(chain.gears);
  // A locked gear gets 0, so later passes must not divide by its value.
  gear.connctGeatCountValue = gear.connctGeatCountValue_Display = gear.isFixedEnable ? chain.LinkValue() : 0;
}

void SetTurnTime(const FormationComponent& board, const FormationGridData& cell, FormatioRoleData& source) {
  source.groupCount = FormatioUtility::GetGroupCount(board, cell);
  source.connectGearCount = 0;
  float engagedTime = 0;
  for (const PiecePtr& gear : FormatioUtility::Get4862RoundRoleData(board, cell)) {
    // Skipping locked gears also keeps their link value of 0 out of the division below.
    if (!gear->isFixedEnable || !(IsSpeedGear(*gear) || IsWorkingGear(*gear))) continue;
    ++source.connectGearCount;
    engagedTime += kEngagedAngle / (source.slowAngleSpeed * gear->connctGeatCountValue_Display);
  }
  const float freeAngle = 360 - kEngagedAngle * static_cast<float>(source.connectGearCount);
  // At a slow speed of 40 and a normal speed of 80, two gears with link values 1 and 0.5 take 0.5
  // + 1 seconds, and the other 320 degrees take 4, so a turn lasts 5.5.
  source.oneRoundCD = engagedTime + freeAngle / source.normalAngleSpeed;
}

/// A source shares its force among the groups it drives, and a turn's progress among its contacts with this chain.
void SetRate(FormatioRoleData& gear, const Chain& chain, float impetus) {
  const float base = gear.creatTargetCreatSpeed * GameRuleDataHandler::Instance().GetCreatSpeedScaleByRare(gear.star);
  const float speed = base * chain.Speed();
  const float boost = chain.Boost();
  float total = 0;
  // Drops the entries of sources that no longer reach this chain.
  gear.addCD.clear();
  for (const auto& [source, contacts] : chain.sources) {
    const float rate = gear.connctGeatCountValue * (speed / static_cast<float>(source->groupCount));
    total += rate;
    // At a rate of 0.2, a turn of 5 seconds and two contacts, each contact is worth 0.5 before the
    // boost. Impetus enters only the overall speed below.
    gear.addCD[source->uuid] = boost * (rate * source->oneRoundCD / static_cast<float>(contacts));
  }
  gear.creatSpeed = gear.isFixedEnable ? impetus * boost * total : 0;
}

}  // namespace

void MarkAllGearForDynamic(FormationComponent& board) {
  // This pass has to finish before the spreading starts, or a later reset would wipe marks already
  // made.
  ForEachPlaced(board, [](const CellPtr&, FormatioRoleData& piece) { piece.isDynamic = IsPowerSource(piece); });
  ForEachPlaced(board, [&board](const CellPtr& cell, const FormatioRoleData& piece) {
    if (IsPowerSource(piece)) DriveNeighbours(board, *cell);
  });
}

void TriggerGearCDCal(FormationComponent& board) {
  ForEachPlaced(board, [&board](const CellPtr& cell, FormatioRoleData& piece) {
    if (IsSpeedGear(piece) || IsWorkingGear(piece)) SetLinkValue(piece, Chain(board, cell));
  });
  ForEachPlaced(board, [&board](const CellPtr& cell, FormatioRoleData& piece) {
    if (IsPowerSource(piece)) SetTurnTime(board, *cell, piece);
  });
  ForEachPlaced(board, [&board](const CellPtr& cell, FormatioRoleData& piece) {
    if (IsWorkingGear(piece)) SetRate(piece, Chain(board, cell), board.Impetus);
  });
}

bool UnlockByNeighbours(FormationComponent& board) {
  bool opened = false;
  ForEachPlaced(board, [&](const CellPtr& cell, FormatioRoleData& piece) {
    if (piece.isFixedEnable || piece.fixEnableMode != GearLock::kDrivenNeighbour) return;
    // Relies on the marks left by MarkAllGearForDynamic. A piece opened here is not marked as
    // driven, so locks behind it have to wait until the marks are made again.
    piece.isFixedEnable =
        std::ranges::any_of(FormatioUtility::Get4862RoundRoleData(board, *cell), &FormatioRoleData::isDynamic);
    opened |= piece.isFixedEnable;
  });
  return opened;
}

float GetRealSpeedByConnnetCount(int count) {
  constexpr std::array kFactors{1.0f, 1.089f, 1.155f, 1.221f, 1.287f};
  // Counts without an entry give 1: a count of 2 gives 1.155, a count of 5 gives 1.
  return HasIndex(kFactors, count) ? kFactors[count] : 1;
}

}  // namespace GearTrain

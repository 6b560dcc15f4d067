// One board's gears at work. Power sources turn; every quarter turn one engages the chain on that side, whose gears
// move on a tooth and gain progress; and a gear whose progress is full produces its units or runs its function.
#pragma once

#include <string_view>

#include "battle/board/FormatioUtility.h"
#include "battle/board/pieces/BoardScene.h"

class GearMachine {
 public:
  /// Good for one step. `saveList` is the machine's only memory from step to step.
  GearMachine(Ptr<EcsEntity> boardEntity, PieceList& saveList);

  /// Turns every power source by one step.
  void TurnPowerSources();

  /// The units of one cycle. A mirror gear produces a single copy at its own place.
  void CreatGearHero(const PiecePtr& piece, const FormationGridData& cell,
                     Ptr<const FormatioRoleData> mirror = nullptr);
  /// Adds progress to the gear at that position, whose cycle runs at once if that fills it. False without such a gear.
  bool Charge(Vec2 position, float percent);
  /// If `link` is a link gear with a partner at `producing`, it charges its other one.
  void PropagateLinks(const FormatioRoleData& link, Vec2 producing);

  /// Marks a cell that a gear has just acted on.
  static void Highlight(Vec2 position);
  /// An effect on a cell; returns its entity.
  static int ShowAt(Vec2 position, std::string_view prefab, float scale = 1);
  /// Has the train recalculated and its pieces redrawn in the next step.
  void NoteChange();
  /// Takes a piece off the board for good, with an effect.
  void RemoverGrid(const FormatioRoleData& piece);

  FormationComponent& board;

 private:
  void RecalGearAngle(const FormationGridData& cell, const PiecePtr& source);
  void Engage(const FormationGridData& cell, const PiecePtr& source);
  /// `dir` is the sense of the turn, 0 for none. Progress is that of `sourceUuid`. False when nothing driven is there.
  bool RecalOneGearAngle(const CellPtr& cell, int dir, int sourceUuid);
  void RunCycleIfFull(const PiecePtr& piece, const FormationGridData& cell);
  void AddFunGearEffect(Ptr<EcsEntity> unit, const FormatioRoleData& producer, const FormationGridData& cell);

  int boardId;
  PieceList& saveList;  ///< Reached since the last engagement began.
  /// The gears whose cycle is running. Linked gears can fill each other for ever; one of these only keeps the progress.
  PieceList cycling;
};

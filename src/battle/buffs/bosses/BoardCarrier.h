// What a boss sends at the player's board. The buff sits on the flying object, steers it, and destroys it when done.
#pragma once

#include <functional>

#include "battle/board/Pieces.h"
#include "battle/combat/BuffBase.h"

struct FormationComponent;

class BoardCarrier : public BuffBase {
 protected:
  // The part of the board that bosses aim at when they aim at no piece.
  static constexpr int kColumns = 6;
  static constexpr int kRows = 4;

  /// Null in a world without one.
  static Ptr<FormationComponent> Board();
  /// Has the board laid out again and its machine recalculated.
  static void AnnounceChange();
  static bool IsMovable(const FormatioRoleData& piece);
  /// Puts a piece on that one cell.
  static void Land(FormatioRoleData& piece, FormationGridData& cell);
  static void PlayClip(Ptr<EcsEntity> carrier, std::string_view clip);

  /// Sets the speed at which the way to `targetPos` takes a second.
  void PaceToOneSecond(Ptr<EcsEntity> carrier);
  /// True on arrival.
  bool Fly(Ptr<EcsEntity> carrier, float delta) const;

  Vec3 targetPos{};
  float speed = 0;
};

/// Flies to one piece and strikes it.
class GearStrike : public BoardCarrier {
 public:
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> carrier, float delta) override;

 protected:
  /// Picks among the placed pieces that pass the test, never the power source.
  void AimAtAny(const std::function<bool(const FormatioRoleData&)>& qualifies);
  /// Without a placed piece, it aims at a random spot and will change nothing.
  void AimAt(const PiecePtr& piece, const FormationComponent& board);
  /// Null when there was none, or it has gone since.
  PiecePtr TargetPiece() const;

  /// Counts the second of flight down; a strike that flies at a speed of its own overrides it.
  virtual bool FlightIsOver(bool arrived, float delta);
  virtual void Impact(Ptr<EcsEntity> carrier) = 0;
  /// Every step from the impact on, until it returns true and so ends the carrier.
  virtual bool Aftermath(float /*delta*/) { return true; }

  int targetUuid = -1;

 private:
  void AimAtRandomSpot();

  float flightLeft = 1;
  bool hasStruck = false;
};

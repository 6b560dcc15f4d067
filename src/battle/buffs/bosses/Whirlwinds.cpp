// Whirlwinds that sweep down two columns of the board.
#include "battle/board/Dice.h"
#include "battle/board/FormatioUtility.h"
#include "battle/buffs/bosses/BoardCarrier.h"
#include "battle/buffs/bosses/BossCast.h"
#include "battle/combat/BuffKit.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"

/// Stops on one block of two by two cells after another, and shuffles the movable pieces of each.
class Buff_FengOneGear : public BoardCarrier {
 public:
  static constexpr char BuffName[] = "FengOneGear";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> carrier, Ptr<BuffBase>) override {
    targetX = std::min(FloorToInt(GameCore::Random() * kColumns), kColumns - 2);
    HeadFor(kRows - 2);
    PaceToOneSecond(carrier);
    PlayClip(carrier, "Fen2");
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> carrier, float delta) override {
    if (!Fly(carrier, delta)) return;
    if (const Ptr<FormationComponent> board = Board(); board && targetY >= 0) Shuffle(*board);
    HeadFor(targetY - 1);
    if (targetY < kLastRow) carrier->Destory();
  }

 private:
  static constexpr int kLastRow = -4;  // Well below the board.

  /// Sees the pieces of a block while they are in the air: one entry for each cell that they stood on.
  virtual void OnLifted(FormationComponent&, PieceList& /*lifted*/) {}

  void HeadFor(int row) {
    constexpr float kHalfCell = FormatioUtility::gridSize / 2;
    targetY = row;
    targetPos = FormatioUtility::GetPosByGridXY(targetX, targetY) + Vec3{kHalfCell, 0, kHalfCell};
  }

  void Shuffle(FormationComponent& board) {
    CellList landings;
    PieceList lifted;
    for (const Vec2i& step : {Vec2i{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
      const CellPtr cell = FormatioUtility::GetGrid(board, targetX + step.x, targetY + step.y);
      if (!cell) continue;
      if (const PiecePtr piece = FormatioUtility::PieceOn(board, *cell); piece && IsMovable(*piece)) {
        lifted.push_back(piece);
        cell->roleDataUuid = -1;
      }
      if (cell->roleDataUuid == -1) landings.push_back(cell);
    }
    OnLifted(board, lifted);
    for (const PiecePtr& piece : lifted) {
      const CellPtr landing = Dice::Pick(landings);
      Land(*piece, *landing);
      RemoveFirst(landings, landing);
    }
    AnnounceChange();
  }

  // The block's lower left cell.
  int targetX = 0;
  int targetY = 0;
};
REGISTER_BUFF(Buff_FengOneGear);

/// A whirlwind that also tears out one of the first pieces it lifts, and carries it off spinning.
class Buff_VortexOneGear : public Buff_FengOneGear {
 public:
  static constexpr char BuffName[] = "VortexOneGear";

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> carrier, float delta) override {
    Buff_FengOneGear::BuffUpdate(world, carrier, delta);
    UpdateCarriedRole(world, PosOf(carrier), delta);
  }

  void BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity>) override { world->TryDestoryEntityByID(carriedRoleEntityId); }

 private:
  static constexpr float kCarriedScale = 0.7f;
  static constexpr float kSpinDegreesPerSecond = 720;

  void OnLifted(FormationComponent& board, PieceList& lifted) override {
    if (hasDestroyOneGear || lifted.empty()) return;
    hasDestroyOneGear = true;
    const PiecePtr victim = Dice::Pick(lifted);
    std::erase(lifted, victim);
    ShowCarried(GameCore::World(), *victim);
    FormatioUtility::RemoveOneRole(board, victim->uuid);
  }

  /// A view of its own, drawn above the board, which outlives the piece.
  void ShowCarried(Ptr<EcsWorld> world, FormatioRoleData& piece) {
    const Ptr<FormationUIComponent> view = world->GetSingleCompoent<FormationUIComponent>();
    if (!view || !FormatioUtility::GetGridRoot(*view)) return;
    const Ptr<EcsEntity> boardEntity = world->GetSingleCompoentEntity<FormationComponent>();
    carriedRoleEntityId =
        FormatioUtility::CreatRoleView(boardEntity, piece, targetPos, {.isMover = true}, kCarriedScale)->id;
  }

  void UpdateCarriedRole(Ptr<EcsWorld> world, Vec3 pos, float delta) const {
    const Ptr<FormationRoleComponent> parts = world->Get<FormationRoleComponent>(carriedRoleEntityId);
    if (!parts) return;
    world->Get<TransformComponent>(carriedRoleEntityId)->MoveTo(pos);  // The board keeps its parts on it.
    for (const int id : {parts->followHeroId, parts->followUI}) {
      if (const auto part = world->Get<TransformComponent>(id)) part->eulerAngles.y -= kSpinDegreesPerSecond * delta;
    }
  }

  bool hasDestroyOneGear = false;
  int carriedRoleEntityId = -1;
};
REGISTER_BUFF(Buff_VortexOneGear);

/// The boss's skill that releases a vortex.
class Buff_VortexFall : public HurtBossCast {
 public:
  static constexpr char BuffName[] = "VortexFall";

 private:
  Plan CastPlan() const override { return {.clip = "Skill2", .windUp = 1.18f, .recovery = 0.23f}; }

  void Release(Ptr<EcsEntity> caster) override {
    const Ptr<EcsEntity> vortex =
        EcsPrefabUtility::CreatPrefabEntity(PrefabName::Chapter7_Unit_30701_FenEffect, PosOf(caster), Vec3{});
    if (vortex) BuffUtility::AddBuffToTarget(vortex, Buff_VortexOneGear::BuffName, true, kPermanent);
  }
};
REGISTER_BUFF(Buff_VortexFall);

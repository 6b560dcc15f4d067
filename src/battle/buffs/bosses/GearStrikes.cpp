// Strikes that throw a gear, break it, or take a star from it.
#include "battle/board/Dice.h"
#include "battle/board/FormatioUtility.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/buffs/Shooting.h"
#include "battle/buffs/bosses/BoardCarrier.h"
#include "battle/presentation/board/FomationGearUI.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "engine/scene/visuals/Visual.h"
#include "kernel/audio/AudioModule.h"

/// A spike that throws a piece onto a free cell, or off a full board.
class Buff_DiciOneGear : public GearStrike {
 public:
  static constexpr char BuffName[] = "DiciOneGear";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override {
    // Locked and frozen pieces fail this test. If no piece passes, the spike flies to a random
    // spot and only its effects are seen.
    AimAtAny(IsMovable);
    speed = kSpeed;
  }

  /// Not before, or the redrawn board would cut the hop short.
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity>) override { AnnounceChange(); }

 private:
  static constexpr float kSpeed = 40;
  static constexpr float kHopsPerSecond = 3;
  static constexpr float kHopHeight = 10;

  // The speed is fixed, so the flight lasts as long as the distance asks: 20 units take half a
  // second. The one-second countdown of the base class would not fit that.
  bool FlightIsOver(bool arrived, float) override { return arrived; }

  void Impact(Ptr<EcsEntity>) override {
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_20006_RockDestoryEffect, targetPos);
    if (const PiecePtr piece = TargetPiece()) Throw(*piece, *Board());
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_20006_DiciEffect, targetPos);
  }

  void Throw(FormatioRoleData& piece, FormationComponent& board) {
    // Filtering works on a copy of the list, so the board keeps all its cells. The entries are
    // pointers, so the chosen one is still the board's own cell.
    CellList free = board.gridList;
    std::erase_if(free, [](const CellPtr& cell) { return cell->roleDataUuid != -1; });
    // The piece has not been lifted yet, so its own cells count as taken and it cannot land where
    // it already stands. On a full board it is removed, and with moveTarget still -1 there is no
    // hop.
    if (free.empty()) return FormatioUtility::RemoveOneRole(board, piece.uuid);

    const CellPtr landing = Dice::Pick(free);
    // Its old cells must be freed before Land writes the new one, or the piece would be entered in
    // both places.
    FormatioUtility::RemoveFromGrid(board, piece.uuid);
    Land(piece, *landing);
    moveTargetpos = FormatioUtility::GetPosByGridXY(PositionOf(*landing));
    // The board's data is already final at this point; only the view still has to travel.
    LiftView(GameCore::World());
  }

  void LiftView(Ptr<EcsWorld> world) {
    const Ptr<FormationUIComponent> view = world->GetSingleCompoent<FormationUIComponent>();
    moveTarget = view ? BoardScene::FindPieceView(view->gridKuaiId, targetUuid) : -1;
    const Ptr<FormationRoleComponent> parts = world->Get<FormationRoleComponent>(moveTarget);
    if (!parts) return;
    startpos = BoardScene::PlaceOf(moveTarget);
    if (const auto figure = BoardScene::Widget<SortGroup>(parts->followHeroId)) figure->layer = "Effect";
    if (const auto card = BoardScene::Widget<FomationGearUI>(parts->followUI)) card->SetSortingLayerName("Effect");
  }

  bool Aftermath(float delta) override {
    const Ptr<EcsEntity> pieceView = GameCore::World()->GetEntityByID(moveTarget);
    if (!pieceView) return true;
    per += kHopsPerSecond * delta;
    // The parabola is 0 at both ends and reaches kHopHeight in the middle: at per 0.5 it gives 4 *
    // 10 * 0.5 * 0.5 = 10, and at 0.25 it gives 7.5. At three hops a second the whole way takes a
    // third of a second.
    MovePosOf(pieceView, Lerp(startpos, moveTargetpos, per) + Vec3{0, 0, 4 * kHopHeight * per * (1 - per)});
    return per >= 1;
  }

  // The hop of the thrown piece's view.
  int moveTarget = -1;
  Vec3 startpos{};
  Vec3 moveTargetpos{};
  float per = 0;
};
REGISTER_BUFF(Buff_DiciOneGear);

/// A rock that destroys a piece below the top star.
class Buff_RockDestoryOneGear : public GearStrike {
 public:
  static constexpr char BuffName[] = "RockDestoryOneGear";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> carrier, Ptr<BuffBase>) override {
    AimAtAny([](const FormatioRoleData& piece) { return IsMovable(piece) && piece.star < kTopStar; });
    // Comes after the aiming, because the speed is worked out from the target position.
    PaceToOneSecond(carrier);
  }

 private:
  void Impact(Ptr<EcsEntity>) override {
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_30001_RockDestoryEffect, targetPos);
    // The piece may have left the board during the flight; the rock then still shatters but
    // changes nothing.
    if (!TargetPiece()) return;
    FormatioUtility::RemoveOneRole(*Board(), targetUuid);
    AnnounceChange();
  }
};
REGISTER_BUFF(Buff_RockDestoryOneGear);

/// A curse that takes one star from a piece, locked or not.
class Buff_LevelDownOneGear : public GearStrike {
 public:
  static constexpr char BuffName[] = "LevelDownOneGear";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> carrier, Ptr<BuffBase>) override {
    // IsMovable is not asked here, so frozen pieces qualify as well as locked ones. Those with one
    // star have none to lose.
    AimAtAny([](const FormatioRoleData& piece) { return piece.star > 1; });
    PaceToOneSecond(carrier);
    PlayClip(carrier, "downlevelball");
  }

 private:
  void Impact(Ptr<EcsEntity> carrier) override {
    PlaySound(SoundAssetsEnum::Debuff1);
    PlayClip(carrier, "downlevelballEffect");
    const PiecePtr piece = TargetPiece();
    if (!piece) return;
    // The star count was tested at launch and may have dropped since, for example through a second
    // curse. The floor of 1 keeps such a piece from falling to 0.
    piece->star = std::max(piece->star - 1, 1);
    AnnounceChange();
  }

  // Keeps the carrier for one more second, so that the clip started on impact has time to be seen.
  bool Aftermath(float delta) override { return Shooting::RunsOut(lingerLeft, delta); }

  float lingerLeft = 1;
};
REGISTER_BUFF(Buff_LevelDownOneGear);

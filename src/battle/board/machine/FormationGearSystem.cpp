// Runs each board's gear machine, and shows it turning.
#include "battle/board/machine/GearFunctions.h"
#include "battle/board/machine/GearTrain.h"
#include "battle/board/pieces/GearCards.h"
#include "battle/presentation/board/FomationGearUI.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/core/EcsSystem.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"

namespace {

/// +1 when the rate has risen by what a card can show, -1 when it has fallen, else 0.
float TrendOf(const FormatioRoleData& piece) {
  // Hundredths rounded up, after cutting what lies beyond thousandths: 1.2304 becomes 1230 and
  // then 123, where rounding up alone would give 124.
  const auto hundredths = [](float rate) { return CeilToInt(std::trunc(rate * 1000) / 10); };
  // In 64 bits: a rate from a damaged snapshot saturates to the ends of int, and their difference would overflow.
  const int64_t change = int64_t{hundredths(piece.creatSpeed)} - hundredths(piece.oldCreatSpeed);
  // A piece shown for the first time has no earlier rate to compare with.
  return piece.firstAddAction ? 0 : static_cast<float>(Clamp<int64_t>(change, -1, 1));
}

bool SpeedsItsChainUp(const FormatioRoleData& gear) {
  return gear.isFixedEnable && (gear.creatTargetFun == GearFun::AccelerationGear ||
                                gear.creatTargetFun == GearFun::GearSpeedScale || IsBurningNitrogen(gear));
}

/// Sparks fly from the gears that a speed-up reaches.
void FreshGearEffect(const FormationComponent& board) {
  PieceList boosted;
  for (const PiecePtr& gear : board.roleList) {
    // The list also holds waiting pieces, and those must not count as part of a chain.
    if (SpeedsItsChainUp(*gear) && FormatioUtility::IsOnBoard(board, gear->uuid))
      FormatioUtility::LinkedGearData(board, FormatioUtility::GetGrid(board, gear->nowSetGridPos), boosted);
  }
  for (const PiecePtr& piece : board.roleList) {
    // Set both ways for each piece, so that one that has lost its boost also loses its sparks.
    piece->gearPDSpeed = IsWorkingGear(*piece) && piece->creatTargetCreatSpeed != 0 && Contains(boosted, piece);
    if (piece->gearPDSpeed) {
      BoardScene::Summon(piece->PDSpeedId, PrefabName::Base_MyEffect_Gear_accelerate_accelerate,
                         FormatioUtility::GetPosByGridXY(piece->nowSetGridPos));
    } else {
      BoardScene::Discard(piece->PDSpeedId);
    }
  }
}

}  // namespace

// Works through the boards before the piece views in each fixed step, so the wheels chase the
// angles just set. Recalculating and refreshing wait for flags on the board, while the gears' own
// triggers and the sources run every time.
class FormationGearSystem : public EcsSystem {
 public:
  void Init() override {
    group.Init<FormationComponent>(world);
    roles.Init<FormationRoleComponent>(world);
  }

  void FixedUpdate() override {
    for (const Ptr<EcsEntity> boardEntity : group.GetEntitys()) DealGears(boardEntity);
    const Wallet wallet = Wallet::OfPlayer();
    for (const Ptr<EcsEntity> pieceView : roles.GetEntitys()) {
      if (BoardScene::IsShown(pieceView->id)) DealRoles(*pieceView->Get<FormationRoleComponent>(), wallet);
    }
  }

 private:
  void DealGears(Ptr<EcsEntity> boardEntity) {
    GearMachine machine(boardEntity, saveList);
    FormationComponent& board = machine.board;
    // The flag is lowered before the work, so a change noted during Recalculate raises it again
    // for the next step.
    if (std::exchange(board.triggerGearCal, false)) Recalculate(machine);
    if (std::exchange(board.triggerFreshGearCal, false)) {
      FreshGearUI(board);
      FreshGearEffect(board);
    }
    // Goes by index, with the size read anew each round, because a gear can change the list and
    // that would invalidate iterators.
    for (size_t i = 0; i < board.roleList.size(); ++i) {
      const PiecePtr gear = board.roleList[i];  // It may leave the list, and take others along.
      GearFunctions::GearTriggerDeal(machine, *gear);
    }
    machine.TurnPowerSources();
    // Lowered only now, since the sources read it while turning.
    board.triggerPowerGearScale = false;
  }

  static void Recalculate(GearMachine& machine) {
    GearTrain::MarkAllGearForDynamic(machine.board);
    GearTrain::TriggerGearCDCal(machine.board);
    // A gear unlocked here was not part of the figures just worked out, so another recalculation
    // is asked for.
    if (GearTrain::UnlockByNeighbours(machine.board)) machine.NoteChange();
    GearFunctions::ApplyPassive(machine.board);
  }

  /// Shows the rates, and how they have changed.
  void FreshGearUI(const FormationComponent& board) const {
    for (const Ptr<EcsEntity> pieceView : roles.GetEntitys()) {
      const Ptr<FormationRoleComponent> parts = pieceView->Get<FormationRoleComponent>();
      const PiecePtr piece = FormatioUtility::GetRoleDataByUUID(board.roleList, parts->uuid);
      const auto card = BoardScene::Widget<FomationGearUI>(parts->followUI);
      if (card && piece && IsWorkingGear(*piece)) card->SetTime(piece->creatSpeed, TrendOf(*piece));
    }
    // Done after the cards have been compared, and for pieces without a card too, so that the next
    // refresh measures from this rate.
    for (const PiecePtr& piece : board.roleList) {
      piece->oldCreatSpeed = piece->creatSpeed;
      piece->firstAddAction = false;
    }
  }

  /// A gear's angle jumps by whole teeth; its wheel catches up as fast as its chain can turn.
  void DealRoles(const FormationRoleComponent& parts, const Wallet& wallet) const {
    constexpr float kCatchUpSpeed = 180;
    const Ptr<FormationComponent> board = world->Get<FormationComponent>(parts.targetFomationId);
    const Ptr<TransformComponent> wheel = world->Get<TransformComponent>(parts.followHeroId);
    const PiecePtr piece = board ? FormatioUtility::GetRoleDataByUUID(board->roleList, parts.uuid) : nullptr;
    if (!parts.isGear || !piece || !wheel) return;

    float& yaw = wheel->eulerAngles.y;
    // With the display value and Impetus at 1 that is 180 degrees a second, so a jump of 45
    // degrees is caught up in a quarter of a second.
    const float turn = piece->connctGeatCountValue_Display * kCatchUpSpeed * board->Impetus * MyTime::fixedDeltaTime();
    // A source's own angle already moves smoothly and is copied as it is.
    yaw = IsPowerSource(*piece) ? piece->angle : MoveTowards(yaw, piece->TargetAngle(), turn);
    if (const auto card = BoardScene::Widget<FomationGearUI>(parts.followUI))
      GearCards::Feed(*card, *piece, *board, wallet, yaw);
  }

  EcsMatcher group;  ///< Boards.
  EcsMatcher roles;  ///< Piece views.
  // Lent to each machine, which itself lives for one board and one step.
  PieceList saveList;
};

REGISTER_SYSTEM(FormationGearSystem);

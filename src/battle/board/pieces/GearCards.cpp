/*
 * Translates the state of a piece into what its gear card shows. Dress sets the look that follows
 * from the kind of piece, and Feed passes on the values that depend on cooldown, prices and the
 * player's wallet. Dress first puts the card into a plain hero state and then lets the function
 * gear part override it, so that order has to stay. Both only read the piece and the board; what
 * they change is the card.
 */
#include "battle/board/pieces/GearCards.h"

#include "battle/board/cells/BoardCells.h"
#include "battle/presentation/board/FomationGearUI.h"
#include "config/tables/gears/FunGearData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/List.h"
#include "engine/scene/Node.h"
#include "kernel/ResPath.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"

Wallet Wallet::OfPlayer() {
  return {UserItemData_Utility::GetItemCount(UserItemType::Gem),
          UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon)};
}

namespace GearCards {
namespace {

bool IsSlow(const FormatioRoleData& piece) { return FunGearDataHandler::Instance().IsSlowGear(piece.creatID); }
bool GivesManpower(const FormatioRoleData& piece) {
  return FunGearDataHandler::Instance().IsManpowerGear(piece.creatID);
}

void DressFunGear(FomationGearUI& card, const FormatioRoleData& piece) {
  card.SetFunGearMode(piece.creatTargetCreatSpeed != 0 && piece.isFixedEnable);
  // Below this point, the rare and F1 values belong to the gear that the piece brings.
  if (!piece.isBringGear) return;
  if (GivesManpower(piece)) card.SetManPower(ToInt(piece.creatTargetF1));
  if (IsSlow(piece)) {
    // The minus sign shows the grade's speed as a slowdown.
    card.SetFixedStar(-SpeedOfGrade(piece.creatTargetRare));
    card.icomImageFill->GetNode()->SetActive(false);
  }
}

void ShowKingMark(FomationGearUI& card, bool isHelped, bool aboveRate) {
  card.kingBuff->SetActive(isHelped);
  // The clip player may be missing, in which case the mark is shown without moving.
  const Ptr<ClipPlayer> player = card.kingBuff->GetInTree<ClipPlayer>();
  if (isHelped && player) player->Play(aboveRate ? "KingBuffAni1" : "KingBuffAni2");
}

void FeedWorkingGear(FomationGearUI& card, const FormatioRoleData& piece, const FormationComponent& board,
                     const Wallet& wallet) {
  // Gains are shown only until the piece is placed, and only if its creatID is in the list
  // concerned.
  const auto gains = [&piece](const auto& heroes) { return !piece.inPlaced && Contains(heroes, piece.creatID); };
  card.SetGearFill(piece.cdValue);
  // The card receives the answer to whether gems and coupons suffice, not the wallet itself.
  card.SetFixed(piece.fixEnableMode, piece.isFixedEnable, piece.isPosLock, piece.needGem, wallet.gems >= piece.needGem,
                piece.needVideo, wallet.coupons >= piece.needNoAdCount, piece.freezLayers);
  card.ShowGains(gains(board.advManpowerHero), gains(board.advGearSpeedHero), gains(board.advRogueHero));
  card.ShowTopLevelAndRare(piece.needVideo && piece.isRLevelCorner, piece.isFunGear, piece.isBringGear,
                           piece.creatTargetRare, piece.creatTargetLevel);
  // The remaining value is rounded up, so 2.3 shows as 3, and the text is cleared when nothing
  // burns.
  card.SetYellowBtText(IsBurningNitrogen(piece) ? ToText(CeilToInt(piece.freeF2)) : "");
}

}  // namespace

// A piece that is not a function gear uses its star as the wheel.
int WheelOf(const FormatioRoleData& piece) {
  constexpr int kFunGearWheel = 6;  // The four wheels of the slow gears follow it.
  constexpr int kManpowerWheel = 11;
  if (!piece.isFunGear) return piece.star;
  // Rarities 1 to 4 of a slow gear lead to wheels 7 to 10, which is why the wheel for manpower
  // starts at 11. Being slow is tested first and wins.
  if (piece.isBringGear && IsSlow(piece)) return kFunGearWheel + piece.creatTargetRare;
  return piece.isBringGear && GivesManpower(piece) ? kManpowerWheel : kFunGearWheel;
}

void ShowIcon(FomationGearUI& card, const FormatioRoleData& piece) {
  card.SetIcon(ResPath::GetItem_Hero(IconOf(piece)), piece.star);
}

void Dress(FomationGearUI& card, const FormatioRoleData& piece, const FormationComponent& board) {
  // A speed gear shows just its speed; none of the hero settings below apply to it.
  if (IsSpeedGear(piece)) return card.SetStar(SpeedOfGrade(piece.star));

  ShowIcon(card, piece);
  if (!piece.isBringGear && !UserData_Utility::IsUseGear(piece.creatID)) card.SetNew();
  card.SetAlpha(1);
  card.SetHeroMode();
  card.SetArrow(piece.funGearEffectPos);
  card.SetHideFixedStar();
  // Clears the number first; a function gear that gives manpower sets it again just below.
  card.SetManPower(0);
  if (piece.isFunGear) DressFunGear(card, piece);

  // In editor mode the rate is shown only for pieces on the board, otherwise for every piece. The
  // same answer picks the clip of the king mark.
  const bool showsRate = !board.isEditorMode || FormatioUtility::IsOnBoard(board, piece.uuid);
  card.ShowTime(showsRate);
  ShowKingMark(card, !piece.isFunGear && Contains(board.helpHeroList, piece.creatID), showsRate);
}

void Feed(FomationGearUI& card, const FormatioRoleData& piece, const FormationComponent& board, const Wallet& wallet,
          float yaw) {
  if (IsWorkingGear(piece)) FeedWorkingGear(card, piece, board, wallet);
  const bool forGems = IsSoldForGems(piece);
  // A piece is paid for in gems or in coins, and only the currency that applies is compared with
  // its price.
  const bool affordable = forGems ? wallet.gems >= piece.needGem : board.coin >= piece.needCoin;
  card.SetCoin(piece.needCoin, piece.oldNeedCoin, affordable, piece.needVideo, wallet.coupons, piece.coinDiscount,
               forGems, piece.needGem);
  // The mask is for pieces that are on the board and not dynamic.
  card.SetMask(yaw, !piece.isDynamic && FormatioUtility::IsOnBoard(board, piece.uuid), IsSlow(piece));
  card.SetExplosionText(piece.creatID, ToInt(piece.freeF1));
}

}  // namespace GearCards

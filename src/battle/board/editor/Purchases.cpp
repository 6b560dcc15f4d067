/*
 * Takes payment for a held piece and then lets Dropping place it, and also handles selling and
 * unlocking. Coins and gems are settled at once, while videos and the gem question of an unlock
 * answer later through callbacks. PendingDrop bridges that wait by checking that the battle and
 * the same drag are still there. A payment that fails or is declined ends in CancelDrag, which
 * puts the piece back.
 */
#include "battle/board/editor/Purchases.h"

#include "battle/board/editor/Dropping.h"
#include "battle/board/offers/Offers.h"
#include "battle/board/pieces/GearCards.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/tasks/TaskCounters.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/BattleEvents.h"
#include "services/analytics/SimTrackUtility.h"

namespace Purchases {
namespace {

using UserTaskData_Utility::BattlePayment;

/// A drop that waits for a video or an answer. By then the drag, the view or the whole battle may be over.
class PendingDrop {
 public:
  // The mover's id identifies the drag: a later drag has another mover, and the late answer then
  // leaves it alone.
  explicit PendingDrop(const BoardView& shown)
      : viewEntity(shown.entity), board(&shown.board), moverId(shown.view.moverID) {}

  /// Null once the battle is over.
  Ptr<FormationComponent> Board() const { return board.IsAlive() ? board.Get() : nullptr; }

  void Finish() const {
    if (const auto shown = StillHeld()) {
      // The board may have changed during the wait, so the verdicts are worked out again before
      // they are carried out.
      Dropping::TestAgain(*shown);
      Dropping::FreshTouchFinal(*shown, true);
    }
  }

  void Cancel() const {
    if (const auto shown = StillHeld()) Dropping::CancelDrag(*shown);
  }

 private:
  std::optional<BoardView> StillHeld() const {
    const auto shown = BoardView::Of(viewEntity);
    return shown && shown->view.moverID == moverId ? shown : std::nullopt;
  }

  Ref<EcsEntity> viewEntity;
  Ref<FormationComponent> board;
  int moverId;
};

// Sets the price to 0, so callers must read `needCoin` before this.
void HandOver(FormationComponent& board, const PiecePtr& piece, BattlePayment payment) {
  piece->needCoin = 0;
  piece->firstAddAction = true;
  if (!piece->creatID.empty()) ++board.buyHeroCount;
  if (piece->isFunGear) UserTaskData_Utility::AddTaskTrackingID("PutFunGears", 1);
  UserTaskData_Utility::SetInGameGemOrVideoStatis(payment);
  UI_MainGUtility::ShowNewGearUI(piece);
  PlaySound(SoundAssetsEnum::Purchase);
}

void BuyWithVideo(const BoardView& shown, const PiecePtr& piece) {
  const PendingDrop drop(shown);
  const Action onWatched = [drop, piece] {
    const Ptr<FormationComponent> board = drop.Board();
    // The purchase needs the battle but not the drag: if the piece has been put back meanwhile, it
    // is still paid for, and Finish does nothing.
    if (!board) return;
    board->flashCreatSpItem = false;
    // Cleared before the drop, so a piece that ends up back in the row does not ask for the video
    // again.
    piece->needVideo = false;
    HandOver(*board, piece, BattlePayment::kPaidByVideo);
    drop.Finish();
    SimTrackUtility::InGameVideo_Gear();
  };
  TrackSdkUtility::card_vd_down(piece->chooseVdType, piece->creatID, Offers::Level());
  UI_Utility::GetRewardBtnFun(onWatched, kBuyPieceVideo, 1, 1, [drop] { drop.Cancel(); });
}

bool BuyWithGems(FormationComponent& board, const PiecePtr& piece) {
  // The gems go first; if there are too few, the piece keeps its price and nothing is counted.
  if (!SpendGems(piece->needGem, kBuyPieceVideo)) return false;
  piece->needGem = 0;
  HandOver(board, piece, BattlePayment::kPaidByGem);
  return true;
}

bool BuyWithCoins(FormationComponent& board, const PiecePtr& piece) {
  constexpr int kBigSpendAbove = 25;
  if (!SpendCoins(board, piece->needCoin)) return false;
  // A price of 26 counts and one of 25 does not. The test stands before HandOver, which clears the
  // price.
  if (piece->needCoin > kBigSpendAbove) UserTaskData_Utility::AddTaskTrackingID("BuyGearsGreater25Gold", 1);
  HandOver(board, piece, BattlePayment::kPaidByCoin);
  return true;
}

void Unlock(FormationComponent& board, FormatioRoleData& piece) {
  piece.isFixedEnable = true;
  piece.needVideo = false;
  board.triggerGearCal = true;
  // The view is looked up now because it may have closed while the player was deciding; the unlock
  // holds without it.
  if (const auto view = GameCore::World()->GetSingleCompoent<FormationUIComponent>()) view->isRefreshGear = true;
}

}  // namespace

void PayAndDrop(const BoardView& shown, const PiecePtr& piece) {
  if (piece->needVideo) return BuyWithVideo(shown, piece);
  // A piece with nothing left to pay, such as one moved about the board, is dropped without
  // counting as a purchase.
  if (!IsSoldForGems(*piece) && piece->needCoin < 1) return Dropping::FreshTouchFinal(shown);
  if (IsSoldForGems(*piece) ? BuyWithGems(shown.board, piece) : BuyWithCoins(shown.board, piece))
    Dropping::FreshTouchFinal(shown, true);
  else
    Dropping::CancelDrag(shown);
}

// Pays out and deletes the piece but leaves the drag open; the caller ends it with CancelDrag.
void Sell(const BoardView& shown, const FormatioRoleData& piece) {
  shown.board.coin += SellPrice(piece);
  FormatioUtility::RemoveOneRole(shown.board, piece.uuid);
  PlaySound(SoundAssetsEnum::Purchase);
  RequestSnapshot();
}

void UnlockFixGearVidAndGem(const BoardView& shown, const PiecePtr& piece) {
  const PendingDrop drop(shown);
  const Action putBack = [drop] { drop.Cancel(); };
  const Action open = [drop, piece] {
    const Ptr<FormationComponent> board = drop.Board();
    // The piece may have been removed while the question was open. This is checked before any gems
    // are spent, so nobody pays for a piece that is gone.
    const bool isThere = board && FormatioUtility::GetRoleDataByUUID(board->roleList, piece->uuid) == piece;
    if (isThere && (piece->fixEnableMode == GearLock::kVideo || SpendGems(piece->needGem, "UnlockFixGear")))
      Unlock(*board, *piece);
    // An unlocked piece stays in its place, so the drag is simply ended here whether or not the
    // unlock succeeded.
    drop.Cancel();
  };
  if (piece->fixEnableMode == GearLock::kVideo)
    UI_Utility::GetRewardBtnFun(open, "inGameBuyFixGear", piece->needNoAdCount, 1, putBack);
  else if (piece->fixEnableMode == GearLock::kGems)
    UI_Utility::ShowSureDialog(Lz().GetTextByParam("Tip_028", {ToText(piece->needGem)}), open, putBack);
  else
    putBack();
}

bool SpendCoins(FormationComponent& board, int price) {
  // Having exactly the price is enough: 10 coins pay for 10 and leave 0. With fewer, the player
  // gets a tip and the coins stay untouched.
  if (board.coin < price) {
    UI_Utility::ShowTip(Lz().GetText("Tip_007"));
    return false;
  }
  board.coin -= price;
  return true;
}

bool SpendGems(int price, std::string_view purpose) {
  // The balance is tested before anything is taken, so a false result means that no gems were
  // spent.
  if (Wallet::OfPlayer().gems < price) {
    UI_Utility::ShowTip(Lz().GetText("Tip_009"));
    return false;
  }
  UserItemData_Utility::ReduceUserItemCount(UserItemType::Gem, price, purpose);
  return true;
}

}  // namespace Purchases

/*
 * Swaps the pieces in the waiting row for freshly drawn offers and keeps the prices of doing so.
 * Each way to pay first secures the price, then goes through ReRollGear, which clears the row,
 * draws and rebuilds the view. A row of six is then counted by CountBigReroll, which also settles
 * whether the following one costs gems or a video. The state lives in FormationComponent, where
 * gemFresh picks the path for the second button and RefreshButtons reads the same fields to show
 * it.
 */
#include "battle/board/editor/Rerolls.h"

#include "battle/board/editor/Dropping.h"
#include "battle/board/editor/Purchases.h"
#include "battle/board/offers/Offers.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "battle/board/pieces/GearCards.h"
#include "battle/board/view/WaitingRow.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/RogueType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/tasks/TaskCounters.h"
#include "services/analytics/BattleEvents.h"
#include "services/analytics/SimTrackUtility.h"
#include "views/UI_FormationUI.h"

namespace Rerolls {
namespace {

constexpr char kRerollVideo[] = "GetGearRefresh";

/// From "id" or "id_star", where the id is that of an upgrade row or of a function gear.
std::optional<PieceOrder> ForcedOffer(std::string_view entry) {
  Console::Debug("添加了{}", entry);
  const std::string_view id = BeforeFirst(entry, '_');
  const Ptr<const RogueData> row = RogueDataHandler::Instance().Find(id);
  if (!row) return Offers::FunGear(id);
  if (row->Type == RogueType::Gear) return Offers::SpeedGear(*row);
  // Rows of other types yield nothing, and DrawOffers then leaves the entry out, so a forced row
  // can be shorter than the list.
  if (row->Type != RogueType::Hero) return std::nullopt;
  PieceOrder order = Offers::Hero(row->Fun, 1);
  // An entry "7_3" asks for star 3, while a missing or unreadable star counts as 1.
  order.star = TryParseInt(AfterFirst(entry, '_')).value_or(1);
  return order;
}

PieceList DrawOffers(FormationComponent& board, bool choose6Gear) {
  PieceList offers = RogueChooseUtility::GetGearChoose(board, false, choose6Gear);
  if (!GameKnowledgeData::useReRollGearChoose.empty()) offers.clear();
  // The exchange empties the list as it hands it over, so forced offers serve one reroll and the
  // next draws normally again.
  for (const std::string& entry : std::exchange(GameKnowledgeData::useReRollGearChoose, {})) {
    if (const auto order = ForcedOffer(entry)) offers.push_back(FormatioUtility::CreatFormatioRoleData(board, *order));
  }
  return offers;
}

bool HasBigRerollLeft(const FormationComponent& board) { return board.reRollRefrestTime < board.reRollRefrestMaxTime; }

/// Counts a row of six, and draws how the next one is paid for.
void CountBigReroll(FormationComponent& board, UserTaskData_Utility::BattlePayment payment) {
  ++board.reRollRefrestTime;
  UserTaskData_Utility::SetInGameGemOrVideoStatis(payment);
  // Lowered before the draw, which gets the whole board and so sees the raised count but no
  // leftover gem flag.
  board.gemFresh = false;
  board.gemFresh = RogueChooseUtility::IsVideoUseConvertAdtoGem(board, false);
  board.reRoll6NeedGem = board.gemFresh ? GameRuleDataHandler::Instance().GetBattleAdtoGemNeedPrice() : 0;
}

void RerollForGems(const BoardView& shown) {
  // The limit is tested first, so no gems are taken once the rerolls are used up.
  if (!HasBigRerollLeft(shown.board) || !Purchases::SpendGems(shown.board.reRoll6NeedGem, "ReRoll")) return;
  ReRollGear(shown, true);
  CountBigReroll(shown.board, UserTaskData_Utility::kPaidByGem);
}

void GrantVideoReroll(const BoardView& shown) {
  FormationComponent& board = shown.board;
  board.reRollNeedNoAdCoupon += board.reRollNeedNoAdCouponAdd;
  board.reRollNeedCoin += board.reRollNeedAddCoin;
  ReRollGear(shown, true);
  CountBigReroll(board, UserTaskData_Utility::kPaidByVideo);
  SimTrackUtility::InGameVideo_Fresh();
  // By now the coupon price is already the raised one, so this reports that the next reroll is
  // beyond the player's coupons.
  if (Wallet::OfPlayer().coupons < board.reRollNeedNoAdCoupon)
    TrackSdkUtility::battle_vd_down(kRerollVideo, Offers::Level());
}

void RerollForVideo(const BoardView& shown) {
  if (!HasBigRerollLeft(shown.board)) return UI_Utility::ShowTip(Lz().GetText("InGameUI_037"));
  shown.board.videoFresh = shown.board.flashCreatSpItem = true;
  // The video can end long after this call, so the callback keeps the entity rather than the view,
  // gives up if the board is gone, and looks the view up again.
  const Action onWatched = [boardEntity = Ref(shown.boardEntity.Get())] {
    if (!boardEntity || boardEntity->IsDestory()) return;
    const auto now = BoardView::Of(GameCore::World()->GetSingleCompoentEntity<FormationUIComponent>());
    if (now && now->view.init) GrantVideoReroll(*now);
  };
  UI_Utility::GetRewardBtnFun(onWatched, kRerollVideo, shown.board.reRollNeedNoAdCoupon);
}

// The values go to SetIndex as page numbers, so their order is tied to the layout of both buttons.
enum ButtonMode { kFree, kForCoins, kForVideo, kForCoupons, kForGems };

void RefreshBigRerollButton(UI_ReRollBtn& button, const FormationComponent& board) {
  const Wallet wallet = Wallet::OfPlayer();
  const bool hasGems = wallet.gems >= board.reRoll6NeedGem;
  const bool hasCoupons = wallet.coupons >= board.reRollNeedNoAdCoupon;
  button.m_mode->SetIndex(board.gemFresh && hasGems ? kForGems : hasCoupons ? kForCoupons : kForVideo);
  button.m_needCoin->SetText(ToText(board.reRoll6NeedGem));
  button.m_NoAdCouponCom->m_countText->SetText(ToText(wallet.coupons) + '/' + ToText(board.reRollNeedNoAdCoupon));
  if (!board.videoFresh && !board.gemFresh) return;

  const std::string used = ToText(board.reRollRefrestTime) + '/' + ToText(board.reRollRefrestMaxTime);
  if (board.videoFresh) button.m_cTime->SetIndex(1);
  button.m_timeText->SetText(Lz().GetTextByParam("InGameUI_036", {used}));
  button.m_cHui->SetIndex(!HasBigRerollLeft(board) || (board.gemFresh && !hasGems));
}

}  // namespace

void ReRollGear(const BoardView& shown, bool choose6Gear) {
  Dropping::CancelDrag(shown);
  PlaySound(SoundAssetsEnum::Purchase);
  // Must come before the append, as new offers are not on the board either and would be cleared
  // along with the old.
  FormatioUtility::RemoveWaitingRoles(shown.board);
  Append(shown.board.roleList, DrawOffers(shown.board, choose6Gear));
  WaitingRow::Build(shown);
  RequestSnapshot();
}

void BuyWithCoins(const BoardView& shown) {
  FormationComponent& board = shown.board;
  if (!Purchases::SpendCoins(board, board.reRollNeedCoin)) return;
  board.videoFresh = board.flashCreatSpItem = false;
  // Raised only after the old price has been paid: at 10 with a step of 5, this reroll costs 10
  // and the next 15.
  board.reRollNeedCoin += board.reRollNeedAddCoin;
  ReRollGear(shown, false);
  UserTaskData_Utility::SetInGameGemOrVideoStatis(UserTaskData_Utility::kPaidByCoin);
}

void BuyWithVideoOrGems(const BoardView& shown) {
  if (shown.board.gemFresh)
    RerollForGems(shown);
  else
    RerollForVideo(shown);
}

void RefreshButtons(const BoardView& shown) {
  const Ptr<UI_FormationUI> screen = shown.Screen();
  screen->m_ReRollBtn->m_needCoin->SetText(ToText(shown.board.reRollNeedCoin));
  screen->m_ReRollBtn->m_mode->SetIndex(shown.board.reRollNeedCoin != 0 ? kForCoins : kFree);
  RefreshBigRerollButton(*screen->m_ReAdRollBtn, shown.board);
}

}  // namespace Rerolls

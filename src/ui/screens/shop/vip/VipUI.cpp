/*
 * Draws the two membership cards from the same code, with a MembershipCard telling which records,
 * shop item and rewards to read. Loading wires the buttons once; after that a redraw follows each
 * second, each claim, each used card and each granted purchase. Nothing about the membership is
 * cached here, so a redraw is enough to show that it began or ran out.
 */
#include "ui/screens/shop/vip/VipUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/stores/ResourceStores.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/vip/MembershipCard.h"
#include "views/UI_VIPAbilityItem.h"
#include "views/UI_VipUI.h"

REGISTER_SCREEN(VipUI);

namespace {

constexpr MembershipCard kVipCard{.isSVip = false};
constexpr MembershipCard kSVipCard{.isSVip = true};

void ShowCardReward(UI_VIPRewardItem& cell, std::string_view key, bool isTaken) {
  UICommon_Utility::FreshRewardItemAll(cell.m_rewardItemAllBtn, UserItemData_Utility::CreatUserItemDataByKey(key));
  cell.m_state->SetIndex(isTaken);
}

template <class CardView>
void ShowCard(CardView& panel, MembershipCard card) {
  const bool isActive = card.IsActive();
  // A claim counts only while the card runs, so one made before the membership ended does not mark
  // the rewards as taken.
  const bool isClaimed = isActive && card.IsClaimedToday();
  const KVRecord record = GetUserKVData(card.Records().endKey);
  panel.m_isGetVip->SetIndex(isActive);
  panel.m_isGetVipReward->SetIndex(isClaimed);
  panel.m_cCardVip->SetIndex(record->s == "card");
  if (isActive) {
    const std::string left = Timestamp_Utility::TimeTransitionLeftTime(record->l - MyTime::SystemTime());
    panel.m_leftTimeText->SetText(Lz().GetTextByParam("VIPUI_023", {left}));
  }
  panel.m_activationBtn->m_info1->SetText(ShopDataHandler::Instance().GetShopItemPrice(card.ShopID()));
  panel.m_activationBtn->m_cDiscount->SetIndex(card.Other().IsActive());

  const std::vector<std::string> daily = card.DailyRewards(false);
  // The open rewards leave out coupons already taken in the store, so a shorter list, say 1 key
  // against 2, means they are gone for today.
  const bool tookCouponsInStore = isActive && card.DailyRewards(true).size() < daily.size();
  // The helper asks whether this is the plain membership, hence the negation.
  ShowCardReward(*panel.m_immRwItem, UserVipData_Utility::GetVipOrSVip_ImmItemRw(!card.isSVip), isActive);
  ShowCardReward(*panel.m_dayRwItem1, daily.at(0), isClaimed);
  ShowCardReward(*panel.m_dayRwItem2, daily.at(1), isClaimed || tookCouponsInStore);
}

}  // namespace

void VipUI::OnLoad() {
  HideOnClick(view->m_closeBtn2);
  WireCard(*view->m_com->m_vipCom, kVipCard);
  WireCard(*view->m_com->m_SVipCom, kSVipCard);
  // Both events can change a card while the screen is open.
  UserVipData_Utility::OnCardUsed().Add(whileLoaded, [this] { RefreshItem(); });
  Purchases::OnGranted().Add(whileLoaded, [this] { RefreshItem(); });
  RefreshItem();
}

template <class CardView>
void VipUI::WireCard(CardView& panel, MembershipCard card) {
  panel.m_n123->SetIcon(ResPath::GetItem_UIBG(card.isSVip ? "-h-bg_phb_h" : "-h-bg_phb_zi"));
  panel.m_maxTimeText->SetText(Lz().GetTextByParam("VIPUI_025", {GameRule("VIPCard").F5}));
  card.ListPerks<UI_VIPAbilityItem>(panel.m_AbilityList);
  OnClick(panel.m_activationBtn, [card] { Purchases::Buy(card.ShopID()); });
  panel.m_getRewardBtn->onClick.Set(whileLoaded, [this, card] { ClaimToday(card); });
}

void VipUI::Update() {
  time += MyTime::deltaTime();
  if (time > 1) RefreshItem();
}

void VipUI::RefreshItem() {
  time = 0;
  ShowCard(*view->m_com->m_vipCom, kVipCard);
  ShowCard(*view->m_com->m_SVipCom, kSVipCard);
}

// The keys are read first, because recording the coupon store's use would drop the coupons from
// the open rewards. The day is marked as claimed before anything is granted, and a second tap then
// stops at the first check.
void VipUI::ClaimToday(MembershipCard card) {
  if (!card.IsActive() || card.IsClaimedToday()) return;
  PlaySound(SoundAssetsEnum::Click);
  const std::vector<std::string> keys = card.DailyRewards(/*onlyOpen=*/true);
  card.isSVip ? UserVipData_Utility::SetToDaySVIPReward() : UserVipData_Utility::SetToDayVIPReward();
  kNoAdCouponStore.AddUse(card.CouponStoreID(), StoreUse::Free);
  Goods::AddRewardKeysToUser(keys);
  RefreshItem();
}

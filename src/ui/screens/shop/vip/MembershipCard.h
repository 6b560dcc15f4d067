// What the screens read of one of the two memberships.
#pragma once

#include <string>
#include <vector>

#include "config/tables/shop/ShopData.h"
#include "config/tables/shop/VIPData.h"
#include "engine/core/List.h"
#include "playerdata/perks/Membership.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "toolkit/List.h"

struct MembershipCard {
  bool isSVip;

  const Membership& Records() const { return isSVip ? kSVipMembership : kVipMembership; }
  MembershipCard Other() const { return {!isSVip}; }
  bool IsActive() const { return isSVip ? UserVipData_Utility::IsSVipActive() : UserVipData_Utility::IsVipActive(); }

  bool IsClaimedToday() const {
    return (isSVip ? UserVipData_Utility::GetToDaySVIPReward() : UserVipData_Utility::GetToDayVIPReward()) != 0;
  }

  std::string ShopID() const {
    const ShopDataHandler& shop = ShopDataHandler::Instance();
    return (isSVip ? shop.GetSVipShopData() : shop.GetVipShopData())->ID;
  }

  /// The item of the coupon store that comes with the daily reward.
  std::string CouponStoreID() const {
    return ReplaceAll(VIPDataHandler::Instance().Get(Records().tableType)->Perquisite2, "Store_", "");
  }

  /// The reward keys of a day: gems, then coupons. With `onlyOpen`, without coupons that were taken in the store.
  std::vector<std::string> DailyRewards(bool onlyOpen) const {
    return UserVipData_Utility::GetVipOrSVip_DayItemRw(!isSVip, onlyOpen);
  }

  template <class Row>
  void ListPerks(Ptr<ui::List> list) const {
    const auto perks = isSVip ? UserVipData_Utility::GetSVipAbilityInfos() : UserVipData_Utility::GetVipAbilityInfos();
    list->SetRenderer<Row>([perks, page = isSVip](int index, Ptr<Row> row) {
      row->m_infoTxt->SetText(perks.at(index));
      row->m_cVip->SetIndex(page);
    });
    list->SetItemCount(Count(perks));
  }
};

/*
 * Greets a new member with the daily gems, coupons and perks of the card. The screen has to be
 * loaded before it is filled, as filling writes straight into the view. Confirming also closes the
 * boosts screen and takes the callback out before running it, so it cannot run twice.
 */
#include "ui/screens/shop/vip/GetVipUI.h"

#include "config/tables/text/LocalizationData.h"
#include "kernel/audio/AudioModule.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "ui/screens/shop/vip/MembershipCard.h"
#include "ui/screens/shop/vip/TimeLimitedBuffUI.h"
#include "views/UI_GetAbilityItem.h"
#include "views/UI_GetVipUI.h"

REGISTER_SCREEN(GetVipUI);

void GetVipUI::OnLoad() {
  // Drops a callback left from an earlier showing, so closeFun has to be set after loading.
  closeFun = nullptr;
  PlaySound(SoundAssetsEnum::LevelUp);
  OnClick(view->m_querenBtn, [this] { Confirm(); });
}

void GetVipUI::isSVip(bool isSVip, int days) {
  constexpr float kRoomUnderPerks = 50;
  const MembershipCard card{isSVip};
  const std::vector<std::string> daily = card.DailyRewards(false);
  view->m_diamondText->SetText("x" + ToText(Goods::AmountOf(daily.at(0))));
  view->m_noADNumberTxt->SetText("x" + ToText(Goods::AmountOf(daily.at(1))));
  view->m_n25->SetIcon(PackDisplay::Lettering(UIName, isSVip ? "002" : "001"));
  view->m_cardDay->SetText(Lz().GetTextByParam("GetVipUI_001", {ToText(days)}));
  view->m_cardDay->SetVisible(days != 0);

  const Ptr<ui::List> perks = view->m_AbilityList;
  card.ListPerks<UI_GetAbilityItem>(perks);
  // The height read below is right only after this resize.
  perks->ResizeToFit();
  view->m_n66->SetY(perks->Y() + perks->Height() + kRoomUnderPerks);
}

void GetVipUI::Confirm() {
  Hide();
  HideUI<TimeLimitedBuffUI>();
  CallIfSet(std::exchange(closeFun, nullptr));
}

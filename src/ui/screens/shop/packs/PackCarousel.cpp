/*
 * Keeps a list of cards and a list of buttons in step with one vector of offer ids, where an index
 * means the same offer in all three. The choice is not stored: it is worked out from the scroll
 * position and the width of a card. Attach has to come first, since the other methods use the view
 * it sets.
 */
#include "ui/screens/shop/packs/PackCarousel.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "playerdata/offers/TimedOffers.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "views/UI_GiftBagListPanel.h"
#include "views/UI_GiftBagSelectItem.h"
#include "views/UI_btn_GiftBagList.h"

namespace {

/// The offer that ends soonest comes first.
std::vector<std::string> BuildTimeGiftBagIdList() {
  std::vector<std::string> ids = UserGiftBagData_Utility::GetAllUnpurchasedTimeLimitedGiftBagIDs();
  // An end below 1 counts as no end and sorts last: ends of 500, 0 and 300 come out as 300, 500,
  // 0. Ties keep their order, so Refresh sees no change where there is none.
  std::ranges::stable_sort(ids, {}, [](const std::string& id) {
    const int64_t end = UserGiftBagData_Utility::GetUnpurchasedTimeLimitedGiftEndTime(id);
    return end < 1 ? INT64_MAX : end;
  });
  return ids;
}

}  // namespace

void PackCarousel::Attach(Ptr<UI_GiftBagListPanel> panel) {
  view = panel;
  showGiftBag.clear();
  panel->m_obj_List->SetRenderer<UI_GiftBagSelectItem>([this](int index, Ptr<UI_GiftBagSelectItem> card) {
    card->m_txt_GiftBagTitle->SetText(Lz().GetText_Shop_Info(showGiftBag.at(index)));
  });
  for (const Ptr<ui::List> list : {panel->m_obj_List, panel->m_obj_BtnList}) {
    list->onClickItem.Set(panel, [this, list](ui::TouchEvent& tap) { ScrollTo(list->IndexOf(tap.item), true); });
  }
}

void PackCarousel::ShowTimeGiftBagUI(std::string_view preferredID) {
  // The ids must be in place before the counts are set, because the card renderer reads its title
  // from them.
  showGiftBag = BuildTimeGiftBagIdList();
  view->m_obj_List->SetItemCount(Count(showGiftBag));
  view->m_obj_BtnList->SetItemCount(Count(showGiftBag));
  view->m_obj_List->Scroll()->touchEnabled = Count(showGiftBag) > 1;
  // Without offers there is no first card for CardPitch to measure.
  if (showGiftBag.empty()) return;
  ShowCountdowns();
  ScrollTo(std::max(IndexOf(showGiftBag, preferredID), 0), false);
  highlightCenter();
}

bool PackCarousel::Refresh(std::string_view shownID) {
  // An unchanged list is not rebuilt, so the cards stay where the player has scrolled them.
  BuildTimeGiftBagIdList() == showGiftBag ? ShowCountdowns() : ShowTimeGiftBagUI(shownID);
  return !showGiftBag.empty();
}

std::string PackCarousel::Update() {
  constexpr float kAtRest = 2;
  if (showGiftBag.empty()) return {};
  highlightCenter();
  const Ptr<ui::ScrollPane> scroll = view->m_obj_List->Scroll();
  if (scroll->IsMoving()) return {};

  const int index = NearestIndex();
  // The target is capped at the furthest scroll position, or a last card that cannot reach its
  // full offset would count as off for good. With a pitch of 200, position 330 is nearest to index
  // 2; its target of 400 is 70 away, so the cards glide on and no offer is returned yet.
  const bool isOff = std::abs(scroll->Position() - std::min(index * CardPitch(), scroll->MaxPosition())) > kAtRest;
  ScrollTo(index, /*animated=*/isOff);
  return isOff ? std::string() : showGiftBag[index];
}

void PackCarousel::ScrollTo(int index, bool animated) {
  view->m_obj_List->Scroll()->SetPosition(index * CardPitch(), animated);
}

void PackCarousel::highlightCenter() {
  const int middle = NearestIndex();
  for (int i = 0; i < Count(showGiftBag); ++i) {
    Cast<UI_GiftBagSelectItem>(view->m_obj_List->CellOf(i))->m_c1_Select->SetIndex(i == middle);
    Cast<UI_btn_GiftBagList>(view->m_obj_BtnList->CellOf(i))->m_c1_Select->SetIndex(i == middle);
  }
  view->m_n41->SetVisible(middle > 0);
  view->m_n42->SetVisible(middle < Count(showGiftBag) - 1);
}

void PackCarousel::ShowCountdowns() {
  for (int i = 0; i < Count(showGiftBag); ++i) {
    const Ptr<UI_GiftBagSelectItem> card = Cast<UI_GiftBagSelectItem>(view->m_obj_List->CellOf(i));
    card->m_txt_GiftBagTime->SetText(PackDisplay::OfferCountdown(showGiftBag[i]));
  }
}

int PackCarousel::NearestIndex() const {
  // The clamp covers scrolling past either end. It needs at least one offer, as its upper bound
  // would otherwise fall below 0.
  return std::clamp(RoundAwayToInt(view->m_obj_List->Scroll()->Position() / CardPitch()), 0, Count(showGiftBag) - 1);
}

float PackCarousel::CardPitch() const {
  return view->m_obj_List->CellOf(0)->Width() + view->m_obj_List->GetFlow().gap.x;
}

/*
 * Turns an endless row of packs with only two cells. The first cell shows the pack at currentIndex
 * and the second the one after it, so a slide moves between scroll position 0 and one page width.
 * When it ends, Settle works out which page is in view, and TurnTo refills the cells and puts the
 * scroll back to 0. bannerTime runs down in UpdateBannerList and is filled up by each turn; a set
 * touchStartX means that a finger holds the banner, and stops the clock.
 */
#include "ui/screens/shop/pages/ShopBanner.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "views/UI_FirstChargePackBtn.h"
#include "views/UI_SpecialPacksCom.h"

namespace {

constexpr float kSecondsPerBanner = 3;
constexpr float kSlideSeconds = 0.65f;
// 0.35 * 0.65 is about 0.23 seconds.
constexpr float kSpringBackSeconds = 0.35f * kSlideSeconds;
// A share of the page width: on a page 600 wide the finger has to move more than 120.
constexpr float kSwipeShare = 0.2f;

/// A time in the past for an offer without an end.
int64_t BannerOfferEnd(const ShopData& pack) {
  using namespace UserGiftBagData_Utility;
  if (pack.ID == ShopDataHandler::kFirstRechargeId) return GetFirstRechargeL();
  // A stage pack has an end only while GetMapPack gives 0 for it.
  return pack.Type == "StageGiftPack" && GetMapPack(pack.ID) == 0 ? GetMapRechargeL(pack.ID) : kOfferNeverEnds;
}

void RenderBanner(UI_FirstChargePackBtn& cell, const ShopData& pack) {
  const bool isFirstPack = pack.ID == ShopDataHandler::kFirstRechargeId;
  cell.m_c1_TopType->SetIndex(!isFirstPack);
  cell.m_n15->SetIcon(ResPath::GetItem_UIBG(isFirstPack ? "bg_shouchongka" : "bg_shouchongka_2"));
  cell.m_n6->SetText(Lz().GetText_Shop_Info(pack.ID));

  const int64_t end = BannerOfferEnd(pack);
  // kOfferNeverEnds lies in the past, so this comparison picks the page for a lasting offer.
  cell.m_isYonJiu->SetIndex(end < MyTime::SystemTime());
  cell.m_leftText->SetText(Timestamp_Utility::GetRemainingTimeString(end));

  const ItemList rewards = UserItemData_Utility::GetItemsByKeyList(pack.Reward, false);
  const ItemPtr hero = FindItem(rewards, IsHeroOrKing);
  // Without a hero the icon is emptied, so that a refilled cell does not keep the last figure, and
  // m_anim takes its place.
  cell.m_img_Hero->SetIcon(hero ? PackDisplay::Figure(hero->tableID, hero->level) : "");
  cell.m_anim->SetVisible(!hero);
  PackDisplay::ShowRewards(cell.m_rewardList, rewards, /*isCompound=*/true);
  PackDisplay::ShowValueBadge(*cell.m_GreatValueTips, pack);
  PackDisplay::ShowPrices(*cell.m_GetSpecialPacksBtn, pack);
  cell.m_GetSpecialPacksBtn->onClick.Set(&cell, [id = pack.ID] { Purchases::Buy(id); });
}

}  // namespace

// The reset drops the index, the touch and the slide of an earlier page. It clears the view as
// well, so it has to come before the view is stored.
void ShopBanner::Attach(Ptr<UI_SpecialPacksCom> page) {
  *this = {};
  view = page;
  const Ptr<ui::List> list = view->m_bannerList;
  // Only the finger and the slide may move the list; a list that rolled on by itself would stop
  // between two packs with no Settle to follow.
  list->Scroll()->inertia = list->Scroll()->wheelEnabled = false;
  list->SetRenderer<UI_FirstChargePackBtn>([this](int index, Ptr<UI_FirstChargePackBtn> cell) {
    // With 4 packs and currentIndex 3, the two cells show packs 3 and 0.
    RenderBanner(*cell, *ShopDataHandler::Instance().Get(sortList.at(Wrapped(currentIndex + index))));
  });
  list->onTouchBegin.Set(page, [this](ui::TouchEvent& touch) { OnTouchBegin(view->GlobalToLocal(touch.position).x); });
  list->onTouchEnd.Set(page, [this](ui::TouchEvent& touch) { OnTouchEnd(view->GlobalToLocal(touch.position).x); });
  view->m_bannerBtnList->onClickItem.Set(
      page, [this](ui::TouchEvent& tap) { SetBannerClick(view->m_bannerBtnList->IndexOf(tap.item)); });
  RefreshBannerDataSource();
}

void ShopBanner::RefreshBannerDataSource() {
  const int limit = ToInt(GameRule("BannerNum").F1);
  sortList.clear();
  for (const Ptr<const ShopData> pack : ShopDataHandler::Instance().GetShopBannerList()) {
    if (Count(sortList) < limit) sortList.push_back(pack->ID);
  }
  view->m_c1->SetIndex(sortList.empty());
  view->m_bannerBtnList->SetItemCount(Count(sortList));
  // The list may have become shorter, so the index is wrapped again: 4 with 3 packs left becomes
  // 1.
  TurnTo(currentIndex);
  bannerTime = kSecondsPerBanner;
}

void ShopBanner::TurnTo(int index) {
  // A slide still running would go on moving the list after the jump to 0.
  slide.Kill();
  currentIndex = Wrapped(index);
  // Refills the cells from currentIndex, which therefore has to be set before. A lone pack gets
  // one cell, as there is nothing to slide to.
  view->m_bannerList->SetItemCount(std::min(Count(sortList), 2));
  view->m_bannerList->Scroll()->SetPosition(0);
  view->m_bannerBtnList->SetSelectedIndex(currentIndex);
}

void ShopBanner::UpdateBannerList() {
  // The time left is kept while the banner is held or hidden, and goes on from there.
  if (Count(sortList) < 2 || touchStartX || !view->IsShown()) return;
  bannerTime -= MyTime::deltaTime();
  if (bannerTime <= 0) NextItem();
}

bool ShopBanner::ShowPack(std::string_view shopID) {
  const int index = IndexOf(sortList, shopID);
  if (index >= 0) SetBannerClick(index);
  return index >= 0;
}

void ShopBanner::SetBannerClick(int index) {
  TurnTo(index);
  bannerTime = kSecondsPerBanner;
}

void ShopBanner::NextItem() {
  UIModule::Instance()->HideUI("ShowRewardInfoUI");
  SlideTo(PageWidth(), kSlideSeconds);
}

// Nothing lies to the left of the first cell, so the banner first steps back and jumps to the
// second. From pack 2 it turns to 1 and scrolls to the cell that now shows 2; the player sees no
// change until the slide to 0 starts.
void ShopBanner::PrevItem() {
  UIModule::Instance()->HideUI("ShowRewardInfoUI");
  TurnTo(currentIndex - 1);
  view->m_bannerList->Scroll()->SetPosition(PageWidth());
  SlideTo(0, kSlideSeconds);
}

void ShopBanner::SlideTo(float position, float seconds) {
  const Ptr<ui::List> list = view->m_bannerList;
  // The button of the pack to come lights up at the start of the slide, not at its end.
  view->m_bannerBtnList->SetSelectedIndex(Wrapped(currentIndex + NearestPage(position)));
  bannerTime = kSecondsPerBanner;
  slide.Kill();
  slide = Tween::Value(list, list->Scroll()->Position(), position, seconds, [this](float x) {
            view->m_bannerList->Scroll()->SetPosition(x);
          }).OnComplete([this] { Settle(); });
}

// After a slide to the second cell, currentIndex goes up by one and the same pack moves to the
// first cell, so the jump back to 0 is not seen.
void ShopBanner::Settle() { TurnTo(currentIndex + NearestPage(Position())); }

// The finger catches the banner where it is: the packs under it stay what they were when it went down, so that a tap
// buys the pack that the player saw.
void ShopBanner::OnTouchBegin(float x) {
  if (Count(sortList) < 2) return;
  slide.Kill();
  touchStartX = x;
}

// A swipe goes on one page in its direction from where the banner was caught; a tap lets it settle on the nearest.
void ShopBanner::OnTouchEnd(float x) {
  if (!touchStartX) return;
  // Taking the start out also lets the clock run again, whichever way the touch ends. From x 400
  // to 250 on a page 600 wide is -0.25, a swipe to the next pack.
  const float swipe = (x - *std::exchange(touchStartX, std::nullopt)) / PageWidth();
  if (swipe < -kSwipeShare) return NextItem();
  // A banner caught between its cells has the earlier pack in the first one already; only at 0
  // does it need PrevItem to fetch it.
  if (swipe > kSwipeShare) return Position() > 0 ? SlideTo(0, kSlideSeconds) : PrevItem();
  SlideTo(NearestPage(Position()) * PageWidth(), kSpringBackSeconds);
}

// Adds the count once, which is enough for one step back: -1 with 4 packs gives 3. Without packs
// it gives 0, which is no valid index into sortList.
int ShopBanner::Wrapped(int index) const { return sortList.empty() ? 0 : (index + Count(sortList)) % Count(sortList); }

float ShopBanner::PageWidth() const { return view->m_bannerList->Width(); }

float ShopBanner::Position() const { return view->m_bannerList->Scroll()->Position(); }

int ShopBanner::NearestPage(float position) const { return RoundToInt(position / PageWidth()); }

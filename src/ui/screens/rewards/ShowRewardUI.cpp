/*
 * Presents a copy of the rewards and decides what follows it. ShowReward stores the request and
 * fills the cells; each later tap goes to DealClick, which prefers the VIP card, then the new
 * cards, then closing. Update counts down to the hint. OnUnLoad starts the flight from the same
 * copy, so the list has to stay filled until the screen closes.
 */
#include "ui/screens/rewards/ShowRewardUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/FlyEffects.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/inventory/RewardKeys.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "ui/screens/rewards/RewardList.h"
#include "ui/screens/rewards/ShowRewardInfoUI.h"
#include "ui/screens/shop/vip/GetVipUI.h"
#include "views/UI_ShowRewardUI.h"

REGISTER_SCREEN(ShowRewardUI);

void ShowRewardUI::OnLoad() {
  vipCard = nullptr;
  showUIAnimation = false;
  view->m_CloseBtn->onClick.Add(whileLoaded, [this] { DealClick(); });
  view->m_List->onClick.Add(whileLoaded, [this](const ui::TouchEvent& tap) {
    // A tap between the cells has no index and counts as a tap on the background.
    if (view->m_List->IndexOf(tap.target) < 0) DealClick();  // A tap on a cell only describes it.
  });
  view->m_tittle->SetText(Lz().GetText("InGameUI_011"));
  view->m_continueText->SetText(Lz().GetText("Common_005"));
}

void ShowRewardUI::ShowReward(const ItemList& rewards, bool showList, const ItemList& newItemList, bool banTouch,
                              bool flies, float startPosX, float startPosY, bool soundOn) {
  constexpr float kHintDelay = 0.5f;
  HideUI<ShowRewardInfoUI>();
  // Granting turns a record into the inventory's entry, whose count is no longer the amount won.
  list = UserItemData_Utility::CopyItemList(rewards);
  flyBanTouch = banTouch;
  showUIAnimation = flies;
  startPos = {startPosX, startPosY};
  waitTime = showList ? kHintDelay : 0;
  newHeroList = newItemList;
  view->SetVisible(showList);  // Without its list it draws nothing, and only leads on to the new cards.
  // This path skips NoteCards, so the new cards are those that the caller passed in.
  if (!showList) return DealClick();

  NoteCards();
  ShowCells();
  view->m_continueText->SetVisible(false);
  if (soundOn) PlaySound(SoundAssetsEnum::MergeNew);
  PopIn();
}

void ShowRewardUI::NoteCards() {
  // The caller's list of new cards takes precedence, because the caller may have worked it out
  // before the grant.
  if (newHeroList.empty()) newHeroList = UserItemData_Utility::GetNewListFromItemList(list);
  for (const ItemPtr& item : list) {
    // With several such cards the last one is kept.
    if (item->type == UserItemType::VIPCard || item->type == UserItemType::SVIPCard) vipCard = item;
  }
}

void ShowRewardUI::ShowCells() {
  constexpr float kTitleAndHintRoom = 440;
  const Ptr<ui::List> cells = view->m_List;
  ShowFlashingRewards(cells, list, /*withNames=*/true);
  // In a view 1280 high the list may grow to 840 before it scrolls.
  FitRewardRows(cells, view->Height() - kTitleAndHintRoom);
}

void ShowRewardUI::DealClick() {
  // The order matters: a VIP card leads away even when there are new cards too. The wait for the
  // hint holds back a tap only when the list is empty; otherwise a tap counts at once.
  if (vipCard) return LeadToVipCard();
  if (!list.empty()) return LeadToNewCards();
  if (waitTime <= 0) Hide();
}

void ShowRewardUI::LeadToVipCard() {
  // Cleared before the other screen opens, so that a further tap cannot open it twice.
  const ItemPtr card = std::exchange(vipCard, nullptr);
  if (const Ptr<GetVipUI> welcome = ShowUI<GetVipUI>()) {
    welcome->isSVip(card->type == UserItemType::SVIPCard, GameRuleDataHandler::Instance().VIPCardDay(card->rare));
  }
  Hide();
}

void ShowRewardUI::LeadToNewCards() {
  newHeroList = InitNewHeroList(newHeroList);
  const Ptr<ShowGetNewHeroUI> reveal = newHeroList.empty() ? nullptr : ShowUI<ShowGetNewHeroUI>();
  // With nothing to reveal, or if the reveal screen does not open, this screen closes itself
  // rather than wait for the other to do so.
  if (!reveal) return Hide();
  reveal->SetShowNewList(newHeroList, /*isInGame=*/false);  // It hides this screen after its last card.
}

ItemList ShowRewardUI::InitNewHeroList(const ItemList& cards) {
  ItemList distinct;
  for (const ItemPtr& card : cards) {
    // Only the table ID is compared, so two records of one card with counts 1 and 3 leave just the
    // first.
    const auto isSameCard = [&](const UserItemData& other) { return other.tableID == card->tableID; };
    if (!FindItem(distinct, isSameCard)) distinct.push_back(card);
  }
  return distinct;
}

void ShowRewardUI::Update() {
  waitTime -= Time::Delta();
  if (waitTime <= 0) view->m_continueText->SetVisible(true);
}

void ShowRewardUI::OnUnLoad() {
  // The list is emptied even when nothing flies, so no rewards remain for a later opening.
  const ItemList shown = std::exchange(list, {});
  if (showUIAnimation) UICommon_Utility::ShowFlyByItemDatas(shown, flyBanTouch, startPos.x, startPos.y);
}

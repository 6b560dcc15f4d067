/*
 * Lets the player reroll the heroes and gear offered for the endless mode and lock those to be
 * kept. Offer and locks live in the player's endless data, and the cards are drawn from there.
 * Reroll stores the new offer first; Reveal then merely plays it out card by card, with the
 * controls off until the end. Confirm therefore has nothing to save and just moves on to the
 * endless screen.
 */
#include "ui/screens/lobby/endless/EndlessRefUI.h"

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/BattleEvents.h"
#include "ui/screens/lobby/endless/EndlessUI.h"
#include "views/UI_EndlessRefUI.h"

REGISTER_SCREEN(EndlessRefUI);

using namespace UserEndlessData_Utility;

namespace {

/// The pages of a card's type.
enum SlotPage { kSlotOpen = 1, kSlotLocked = 2 };

/// Empty for an empty slot.
std::string OfferedId(EndlockType kind, int index) {
  // A kind other than lockHero is taken as gear.
  const ItemList& offer = kind == EndlockType::lockHero ? GetEndlessHero() : GetEndlessGear();
  return HasIndex(offer, index) ? offer[index]->uuid : "";
}

SlotPage PageOfSlot(EndlockType kind, int index) {
  // Locks are kept by id and not by place, so the page follows the unit that now stands in the
  // slot.
  return Contains(GetLockTheInformation(kind), OfferedId(kind, index)) ? kSlotLocked : kSlotOpen;
}

// Takes the slot by value, so that the routine holds a reference of its own across the waits.
template <class Slot>
Routine TurnOver(Ref<Slot> slot) {
  // A locked card keeps its content and stays still. The page is the one set by the last
  // ShowLocks, before the reroll.
  if (!slot->IsVisible() || slot->m_c1_Type->Index() == kSlotLocked) co_return;
  PlaySound(SoundAssetsEnum::BL);
  slot->m_ShowNew->Play();
  co_await Until([&slot] { return !slot->m_ShowNew->IsPlaying(); });
  slot->m_overAnim->Play();
}

}  // namespace

void EndlessRefUI::OnLoad() {
  PopIn();
  // Comes first, as the drawing and the handlers below reach the cards through slots.
  slots = OfferSlots::Of(*view);
  slots.ShowOffer();
  slots.DescribeOnPress(view->m_obj_Info, view->m_obj_HeroPos, view->m_obj_FunGeraPos);
  ShowLocks();
  InitBtnInfo();

  for (int index = 0; index < kOfferSize; ++index) {
    slots.heroes[index]->m_btn_Touchxz->onClick.Set(whileLoaded,
                                                    [this, index] { ToggleLock(EndlockType::lockHero, index); });
    slots.gears[index]->m_btn_Touchxz->onClick.Set(whileLoaded,
                                                   [this, index] { ToggleLock(EndlockType::lockGear, index); });
  }
  OnClick(view->m_btn_Refresh, [this] { RerollFree(); });
  // The reroll is handed over as the reward, to be run when GetRewardBtnFun grants it and not on
  // the tap itself.
  OnClick(view->m_btn_AdRef,
          [this] { UI_Utility::GetRewardBtnFun([this] { Reroll(true); }, "EndlessRefresh", /*needNoAdCoupon=*/1); });
  view->m_btn_Confirm->onClick.Set(whileLoaded, [this] { Confirm(); });
}

void EndlessRefUI::ShowLocks() {
  for (int index = 0; index < kOfferSize; ++index) {
    slots.heroes[index]->m_c1_Type->SetIndex(PageOfSlot(EndlockType::lockHero, index));
    slots.gears[index]->m_c1_Type->SetIndex(PageOfSlot(EndlockType::lockGear, index));
  }
}

void EndlessRefUI::ToggleLock(EndlockType kind, int index) {
  std::vector<std::string> locked = GetLockTheInformation(kind);
  const std::string id = OfferedId(kind, index);
  // If the id was locked, removing it is the whole change; otherwise it is added. From a and b, a
  // tap on a leaves b, and a second one gives b and a.
  if (!RemoveFirst(locked, id)) locked.push_back(id);
  SetLockTheInformation(kind, locked);
  ShowLocks();
}

void EndlessRefUI::InitBtnInfo() {
  const int coupons = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
  view->m_btn_AdRef->m_c1_AdType->SetIndex(coupons > 0);
  UICommon_Utility::CurrencyComText(view->m_btn_AdRef->m_obj_Currency, ToText(coupons));
}

void EndlessRefUI::Update() {
  using namespace Timestamp_Utility;
  const Ptr<UI_btn_EndlessRef> button = view->m_btn_Refresh;
  const int64_t now = MyTime::SystemTime();
  // Page 0 offers the free reroll; page 1 shows the time left instead. Setting both on each update
  // lets the button change without a tap.
  button->m_c1->SetIndex(!GetEndlessRefresh());
  button->SetText(GetEndlessRefresh() ? Lz().GetText("EndlessUI_019")
                                      : TimeTransitionLeftTime(GetTargetAddDayTimestamp(now, 1) - now));
  button->m_txt_RefInfo->SetText(Lz().GetText("EndlessUI_024") + ToText(GetEndlessRefreshNumber()));
}

void EndlessRefUI::RerollFree() {
  // The button can still be tapped after the free reroll is used, and then it explains itself with
  // a tip.
  if (!GetEndlessRefresh()) return UI_Utility::ShowTip(Lz().GetText("EndlessUI_023"));
  // Used up before the roll, so that a second tap finds nothing left.
  SetEndlessRefresh(0);
  Reroll(false);
}

void EndlessRefUI::Reroll(bool isAd) {
  // The locked ids go along so that the new roll can take them into account.
  SetEndlessGear(isAd, GetLockTheInformation(EndlockType::lockGear));
  SetEndlessHero(isAd, GetLockTheInformation(EndlockType::lockHero));
  TrackSdkUtility::endless_refresh(isAd);
  // A video may end after the screen has closed; the new offer is stored all the same, and only
  // the show is left out.
  if (view) StartRoutine(whileLoaded, Reveal());
}

Routine EndlessRefUI::Reveal() {
  constexpr float kSuspense = 0.7f;
  SetRevealing(true);
  // A coupon may just have been spent, so the count is drawn again.
  InitBtnInfo();
  // The new offer is loaded while the cards still show the old one, so that turning them over
  // reveals it.
  slots.ShowOffer(/*keepOldFace=*/true);
  co_await Seconds(kSuspense);

  for (int index = 0; index < kOfferSize; ++index) {
    // Waiting here makes the cards turn one after another, and the boosts of a hero appear only
    // after its card has turned.
    co_await TurnOver(slots.heroes[index]);
    slots.ShowBoosts(index);
  }
  for (int index = 0; index < kOfferSize; ++index) co_await TurnOver(slots.gears[index]);
  // Draws the offer without the old faces, which also brings the cards that did not turn up to
  // date. The locks follow last, because TurnOver needed the old pages.
  slots.ShowOffer();
  ShowLocks();
  SetRevealing(false);
}

// Turns off the cards and all three buttons, so that no lock, second reroll or confirmation can
// cut into the reveal. Each call with true needs a later one with false, or the screen stays dead
// to taps.
void EndlessRefUI::SetRevealing(bool isRevealing) {
  for (const auto& slot : slots.heroes) slot->SetTouchable(!isRevealing);
  for (const auto& slot : slots.gears) slot->SetTouchable(!isRevealing);
  view->m_btn_Refresh->SetTouchable(!isRevealing);
  view->m_btn_AdRef->SetTouchable(!isRevealing);
  view->m_btn_Confirm->SetTouchable(!isRevealing);
}

void EndlessRefUI::Confirm() {
  Hide();
  ShowUI<EndlessUI>();
}

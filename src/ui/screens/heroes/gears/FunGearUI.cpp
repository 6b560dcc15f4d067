/*
 * Shows the gears that are not in a slot as a list, and the four battle slots above the same saved
 * entries. Each entry is a gear id, an empty string for a free slot or the locked marker. Tapping
 * a card opens its details, from where BeginSwap can put this screen into swap mode; the next
 * tapped slot then sends the new line-up as a request. Refresh redraws both halves from the save,
 * so it must follow a change to the inventory or the slots.
 */
#include "ui/screens/heroes/gears/FunGearUI.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/LobbyUIComponent.h"
#include "ecs/game/SingleComponent.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "kernel/ui/common/UnitCards.h"
#include "lobby/LobbyTab.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "services/analytics/LobbyEvents.h"
#include "services/requests/GameRequests.h"
#include "ui/screens/heroes/gears/FunGearDetailUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "views/UI_BattleGearBtn.h"
#include "views/UI_FunGearUI.h"

REGISTER_SCREEN(FunGearUI);

namespace {

using UserItemData_Utility::GetItem;

// This must agree with the four fields in Slot, and the save must hold at least as many entries,
// since both are read with at().
constexpr int kGearSlotCount = 4;

// This reference is for reading. Changes to the slots go through EditUserDoc instead.
std::vector<std::string>& SlotEntries() { return UserDoc().funGear.battleFunGears; }

void OpenGear(const ItemPtr& gear) { ShowUI<FunGearDetailUI>()->SetShowFunGearId(gear); }

}  // namespace

void FunGearUI::OnLoad() {
  // Each opening starts outside swap mode, even if the last one ended in the middle of a swap.
  swappedGearId.clear();
  OnClick(view->m_CloseBtn, [this] {
    Hide();
    if (const Ptr<HeroUI> hub = ShownUI<HeroUI>()) hub->RendererFresh();
  });
  OnClick(view->m_closeBtn2, [this] { BeginSwap(""); });
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    OnClick(Slot(slot)->m_BattleGearBtn, [this, slot] { TapSlot(slot); });
    // The callback takes no slot number, because UnlockSlot opens the first locked slot in any
    // case.
    OnClick(Slot(slot)->m_unlockBtn,
            [this] { UI_Utility::GetRewardBtnFun([this] { UnlockSlot(); }, UIName, /*needNoAdCoupon=*/1); });
  }
  view->m_FunGearList->SetRenderer<UI_BattleGearBtn>([this](int index, Ptr<UI_BattleGearBtn> card) {
    UICommon_Utility::FreshBattleGearBtn(card, funGearItemList.at(index));
  });
  view->m_FunGearList->onClickItem.Set(whileLoaded, [this](const ui::TouchEvent& tap) {
    PlaySound(SoundAssetsEnum::Click);
    OpenGear(ItemPtr(funGearItemList.at(view->m_FunGearList->IndexOf(tap.item))));  // A copy: opening redraws the list.
  });
  // A locked slot is opened for a video, unless coupons pay for it.
  if (Contains(SlotEntries(), kLockedSlot) && UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) < 1)
    TrackSdkUtility::ad_show(UIName);
  Refresh();
}

void FunGearUI::Update() {
  const Ptr<LobbyUIComponent> lobby = SingleComponent<LobbyUIComponent>();
  // Leaving the hero tab cancels a swap. The check for an empty id keeps the slots from being
  // redrawn every frame.
  if (lobby && lobby->nowChooseTabIndex != LobbyTab::kHero && !swappedGearId.empty()) BeginSwap("");
}

void FunGearUI::Refresh() {
  RefreshFunGearList();
  RefreshBattleFunGears();
}

void FunGearUI::RefreshFunGearList() {
  const auto gears = FunGearDataHandler::Instance().GetAllFunGear();
  funGearItemList.clear();
  for (const Ptr<const FunGearData> gear : gears) {
    // Equipped gears appear in the slots, so the list leaves them out.
    if (Contains(SlotEntries(), gear->ID)) continue;
    const ItemPtr owned = GetItem(gear->ID);
    // A gear that is not owned still gets a card, from an item made for display with a count of 1.
    funGearItemList.push_back(
        owned ? owned : UserItemData_Utility::CreatUserItemDataByKey(fmt::format("FunGear_{}_1", gear->ID)));
  }
  std::ranges::stable_sort(funGearItemList, {}, [](const ItemPtr& gear) {
    // False sorts before true, so owned gears come first; then higher rarity, then the id. An
    // owned gear of rarity 2 stands before an unowned one of rarity 4.
    return std::tuple(!GetItem(gear->uuid), -gear->rare, gear->uuid);
  });

  view->m_FunGearList->SetItemCount(Count(funGearItemList));
  // The first number includes equipped gears, so it can be larger than the number of owned cards
  // in the list.
  view->m_CountText->SetText(
      fmt::format("{}/{}", UserItemData_Utility::GetItemsByType(UserItemType::FunGear).size(), gears.size()));
}

void FunGearUI::RefreshBattleFunGears() {
  const ItemPtr swapped = GetItem(swappedGearId);
  view->m_isChoose->SetIndex(swapped != nullptr);
  if (swapped) UICommon_Utility::FreshBattleGearBtn(view->m_chooseFunGearCard, swapped);

  const int coupons = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
  for (int index = 0; index < kGearSlotCount; ++index) {
    UI_BattleFunGear& slot = *Slot(index);
    const std::string& entry = SlotEntries().at(index);
    const ItemPtr gear = GetItem(entry);
    const bool isNextLock = index == IndexOf(SlotEntries(), kLockedSlot);
    // Only the first locked slot offers the unlock; later ones show a hint. A gear, an empty entry
    // and two locked markers give Card, Null, Lock and Tip.
    slot.m_c1->SetPage(gear ? "Card" : entry != kLockedSlot ? "Null" : isNextLock ? "Lock" : "Tip");
    slot.m_isEditor->SetIndex(swapped != nullptr);
    slot.m_tipText->SetText(Lz().GetTextByParam("FunGearUI_003", {ToText(index + 1)}));
    slot.m_unlockBtn->m_isNoAdCoupon->SetIndex(coupons > 0);
    slot.m_unlockBtn->m_NoAdCouponCom->m_countText->SetText(fmt::format("{}/1", coupons));
    if (gear) UICommon_Utility::FreshBattleGearBtn(slot.m_BattleGearBtn, gear);
  }
}

// An empty id leaves swap mode. The slots are redrawn either way, which UnlockSlot uses to show
// its result.
void FunGearUI::BeginSwap(std::string_view gearId) {
  swappedGearId = gearId;
  RefreshBattleFunGears();
}

void FunGearUI::TapSlot(int slot) {
  if (swappedGearId.empty()) return OpenGear(GetItem(SlotEntries().at(slot)));

  std::vector<std::string> wanted = SlotEntries();  // The save changes only once the swap is accepted.
  // Swap mode ends here, before the answer arrives. If the request is refused, the player has to
  // start the swap again from the gear's details.
  wanted.at(slot) = std::exchange(swappedGearId, {});
  PlaySound(SoundAssetsEnum::Equip);
  const auto onAnswer = [this](const BattleFunGear_ResponeData& answer) {
    if (answer.code == NetCode::Success) {
      // The save takes the line-up from the answer, not the one that was sent.
      EditUserDoc().funGear.battleFunGears = answer.battleFunGears;
    } else {
      UI_Utility::ShowTip(Lz().GetText(answer.code == NetCode::Notenough ? "Tip_022" : "Tip_016"));
    }
    // The answer may come after the screen has closed. The save is updated all the same, and only
    // the redraw is skipped.
    if (view) Refresh();
  };
  Game_BattleFunGear::Call(wanted, onAnswer, {}, /*showWait=*/true);
}

void FunGearUI::UnlockSlot() {
  const int slot = IndexOf(SlotEntries(), kLockedSlot);
  if (slot < 0) return;
  // Clearing the marker turns the entry into an empty string, which Equip recognises as a free
  // slot.
  EditUserDoc().funGear.battleFunGears[slot].clear();
  UI_Utility::ShowTip(Lz().GetText("Tip_023"), /*isPlayErrSound=*/false);
  PlaySound(SoundAssetsEnum::MergeNew);
  if (view) BeginSwap("");
}

int FunGearUI::GuideSideByGear(std::string_view id) {
  // The search covers the list as last refreshed, so an equipped gear gives -1 even though the
  // player owns it.
  const auto found = std::ranges::find(funGearItemList, id, &UserItemData::tableID);
  if (found == funGearItemList.end()) return -1;
  const auto index = static_cast<int>(found - funGearItemList.begin());
  view->m_FunGearList->ScrollToView(index);
  return index;
}

Ptr<UI_BattleFunGear> FunGearUI::Slot(int slot) const {
  return std::array{view->m_FunGear1, view->m_FunGear2, view->m_FunGear3, view->m_FunGear4}.at(slot);
}

// The hero tab's seats, and the edit mode in which a hero waits for one.
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/UnitCards.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserData.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "views/UI_HeroUI.h"

namespace {

// Heroes sit in seats 1 to 4. SeatButton must list as many buttons.
constexpr int kHeroSeatCount = 4;
/// Its silhouette stands on the empty throne.
constexpr std::string_view kPlaceholderKing = "11002";

/// Seat 0 is the king's. A seat that the formation lacks is locked.
std::string SeatedAt(int seat) {
  // An empty string is an open seat. If the formation had three entries, indexes 0 to 2 would be
  // read from it and seats 3 and 4 would come back as locked.
  const std::vector<std::string> groupList = UserHeroData_Utility::GetGroupList(false, false);
  return HasIndex(groupList, seat) ? groupList[seat] : std::string(kLockedSlot);
}

// Draws one of three states: taken, empty or locked. An untaken seat also resets its quality
// frame, which may still show the hero who sat there before.
void FillSeat(Ptr<UI_TeamHeroBtn> button, int seat, const std::string& id) {
  const bool isTaken = !id.empty() && id != kLockedSlot;
  button->m_state->SetPage(isTaken ? "Normal" : id.empty() ? "Empty" : "Lock");
  if (!isTaken) return button->m_quality->SetIndex(0);

  if (const ItemPtr hero = UserItemData_Utility::GetItem(id)) {
    UICommon_Utility::FreshTeamHeroBtn(button, id, hero->level, /*islock=*/false);
    button->m_idle->Play();
  } else {
    Debuger::Warn(fmt::format("Render:不存在groupList[{}] .id = {} 对应的itemdata", seat, id));
    // The formation names a hero that the inventory lacks. The seat is still drawn, as a locked
    // card of level 0, so that the screen stays usable.
    UICommon_Utility::FreshTeamHeroBtn(button, id, 0, /*islock=*/true);
  }
}

}  // namespace

// Takes seats 1 to 4 only. Seat 0 is the king's and has its own widgets, so it must not be passed
// here.
Ptr<UI_TeamHeroBtn> HeroUI::SeatButton(int seat) const {
  const Ptr<UI_TeamHeroBtn> buttons[] = {view->m_teamHero0, view->m_teamHero1, view->m_teamHero2, view->m_teamHero3};
  return buttons[seat - 1];
}

void HeroUI::WireSeats() {
  for (int seat = 1; seat <= kHeroSeatCount; ++seat) OnClick(SeatButton(seat), [this, seat] { OnSeatTapped(seat); });
  OnClick(view->m_kingBtn, [this] { OpenKing(); });
  OnClick(view->m_closeBtn, [this] { EndEditing(); });
}

// In the edit mode the upgrade marks give way to the choice of a seat: locked seats turn grey, and
// the others shake, whether taken or empty.
void HeroUI::FreshBattleGroup() {
  for (int seat = 1; seat <= kHeroSeatCount; ++seat) {
    const Ptr<UI_TeamHeroBtn> button = SeatButton(seat);
    const std::string id = SeatedAt(seat);
    FillSeat(button, seat, id);
    button->m_isCanLvUp->SetIndex(isEditor ? 0 : UnitLooks::UpgradePage(id));
    button->SetGrey(isEditor && id == kLockedSlot);
    // The Stop matters too, as it ends the shaking once the edit mode is over.
    isEditor&& id != kLockedSlot ? button->m_shake->Play() : button->m_shake->Stop();
  }
  FreshKingSeat();
}

void HeroUI::FreshKingSeat() {
  using namespace UserHeroData_Utility;
  const ItemPtr king = UserItemData_Utility::GetItem(UserKingData_Utility::GetGroupKing());
  view->m_cking->SetIndex(!king);
  if (!king) {
    // Cleared before the early return, or the mark of an earlier king would stay on the empty
    // throne.
    view->m_kingLevelRareTip->m_isCanLvUp->SetIndex(0);
    return view->m_kingLock1->SetUrl(UnitLooks::KingPicture(kPlaceholderKing, 1));
  }
  const std::string& id = king->tableID;
  view->m_kingicon->SetUrl(UnitLooks::KingPicture(id));
  view->m_quality->SetIndex(UnitLooks::RowOf(id).rare);
  view->m_kingName->SetText(Lz().GetText_Hero_Name(id));
  view->m_lvText->SetText(ToText(king->level));
  // A possible level-up wins over a possible star-up: when both are open, page 1 is shown.
  view->m_kingLevelRareTip->m_isCanLvUp->SetIndex(IsCanLevelUp(id) ? 1 : IsCanStarUp(id) ? 2 : 0);
}

void HeroUI::OpenKing() {
  const ItemPtr king = UserItemData_Utility::GetItem(UserKingData_Utility::GetGroupKing());
  king ? UICommon_Utility::ShowKingDetailsUI(king->tableID) : UI_Utility::ShowTip(Lz().GetText("Tip_033"));
}

// Outside the edit mode a tap opens the seated hero's details. Inside it, the tap puts the hero of
// the details screen into this seat.
void HeroUI::OnSeatTapped(int seat) {
  const std::string id = SeatedAt(seat);
  if (id == kLockedSlot) return;
  if (!isEditor) {
    if (UserItemData_Utility::GetItem(id)) HeroDetailUI::Open(id);
    return;
  }
  // The details screen holds the waiting hero, so it has to stay open until here; EndEditing hides
  // it. If the hero cannot join, the edit mode goes on and the player may try another seat.
  if (!UserHeroData_Utility::HeroJoinInGroup(GetUI<HeroDetailUI>()->showHero, seat)) return;
  SeatButton(seat)->m_addGroup->Play();
  PlaySound(SoundAssetsEnum::Equip);
  EndEditing();
  // Comes before refreshCombetValue, which shows the difference from the total it saw last.
  UserKingData_Utility::UpdateAllCombatValue();
  refreshCombetValue();
}

// Changes only the flag and the controls. Callers redraw the seats themselves afterwards.
void HeroUI::SetEditing(bool isOn) {
  isEditor = isOn;
  view->m_c1->SetIndex(isOn);
  view->m_closeBtn->SetTouchable(isOn);
}

void HeroUI::BeginEditing() {
  SetEditing(true);
  FreshBattleGroup();
}

// Clears the flag before the redraw, so that FreshBattleGroup stops the shaking and brings back
// the upgrade marks.
void HeroUI::EndEditing() {
  if (!isEditor) return;
  SetEditing(false);
  HideUI<HeroDetailUI>();
  FreshBattleGroup();
  FreshHeroList();
}

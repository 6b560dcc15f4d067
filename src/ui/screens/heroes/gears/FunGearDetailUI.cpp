/*
 * Shows one gear and lets the player upgrade it or put it into a battle slot. SetShowFunGearId
 * must be called after the screen opens: it stores the gear's id and fills the view, and the two
 * buttons look the gear up again by that id. An upgrade goes through a request, and its answer
 * updates the inventory and redraws this screen. Equipping fills a free slot directly, or hands
 * over to the gear hub to choose which slot to replace.
 */
#include "ui/screens/heroes/gears/FunGearDetailUI.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/LobbyUIComponent.h"
#include "ecs/game/SingleComponent.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UnitCards.h"
#include "lobby/LobbyTab.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/NewMarkers.h"
#include "services/analytics/LobbyEvents.h"
#include "services/requests/GameRequests.h"
#include "ui/screens/heroes/gears/FunGearUI.h"
#include "views/UI_FunGearDetailUI.h"
#include "views/UI_FunGearLvUpBtn.h"

REGISTER_SCREEN(FunGearDetailUI);

namespace {

bool IsAtTopLevel(const UserItemData& gear) { return gear.level >= FunGearLvDataHandler::Instance().GetGearMaxLevel(); }

void RefreshGearHub() {
  if (const Ptr<FunGearUI> hub = ShownUI<FunGearUI>()) hub->Refresh();
}

/// The page of m_isLvUp.
int UpgradeStateOf(const UserItemData& gear, bool isEquipped) {
  // Page 4 is the top level. Below it, an equipped gear gets 2 with enough cards and 3 without,
  // and an unequipped one gets 1 or 0. A level without a table row counts as not enough cards.
  if (IsAtTopLevel(gear)) return 4;
  const Ptr<const FunGearLvData> level = FunGearLvDataHandler::Instance().GetByLevel(gear.level);
  const bool hasCards = level && gear.count >= level->NeedMaterial;
  return isEquipped ? (hasCards ? 2 : 3) : hasCards;
}

/// The price and the speed, each with what the next level changes.
std::string StatLines(const FunGearData& row, int level) {
  // Level 1 has the base price, so each level above it adds CostUp once. With Cost 10 and CostUp
  // 2, level 3 costs 14 and shows (2) beside it.
  std::string cost = ToText(row.Cost + (level - 1) * row.CostUp);
  if (row.CostUp != 0) cost += fmt::format("[color=#5BE478]({})[/color]", row.CostUp);
  // A gear with no base speed gets dashes, even if its row has a speed gain.
  if (row.CreatSpeed == 0) return cost + "\n---";

  std::string speed = UICommon_Utility::RateText(row.CreatSpeed + row.CreatSpeedUp * static_cast<float>(level - 1));
  if (row.CreatSpeedUp != 0)
    speed += fmt::format("[color=#5BE478](+{})[/color]", UICommon_Utility::RateText(row.CreatSpeedUp));
  return cost + "\n" + speed;
}

}  // namespace

void FunGearDetailUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn);
  HideOnClick(view->m_closeBtn2);
  OnClick(view->m_lvUpBtn, [this] { Upgrade(); });
  OnClick(view->m_HeroUseBtn, [this] { Equip(); });
}

void FunGearDetailUI::Update() {
  const Ptr<LobbyUIComponent> lobby = SingleComponent<LobbyUIComponent>();
  // Leaving the hero tab closes this screen. Without a lobby component it stays open.
  if (lobby && lobby->nowChooseTabIndex != LobbyTab::kHero) Hide();
}

void FunGearDetailUI::SetShowFunGearId(const ItemPtr& item) {
  // Only the id is kept. For a gear that is not owned, later lookups find nothing, and both
  // Upgrade and Equip then stop early.
  funGearId = item->uuid;
  const bool isLock = !UserItemData_Utility::GetItem(funGearId);
  const bool isEquipped = Contains(UserDoc().funGear.battleFunGears, funGearId);
  // The hub is redrawn only if there was a mark to clear. That redraw rebuilds the hub's list, so
  // `item` must not be a reference into it; otherwise the lines below would read a replaced entry.
  if (!isLock && UserItemData_Utility::GetNewGearID(funGearId)) {
    UserItemData_Utility::SetClearNewGearID(funGearId);
    RefreshGearHub();
  }

  view->m_cIsLock->SetIndex(isLock);
  view->m_isLvUp->SetIndex(UpgradeStateOf(*item, isEquipped));
  view->m_HeroUseBtn->SetVisible(!isEquipped);
  ShowUpgradeCost(*item);
  UICommon_Utility::FreshBattleGearDetailBtn(view->m_Card, item);
  view->m_Card->m_HideBars->SetIndex(isLock);
  ShowTexts(*item, !isLock && !IsAtTopLevel(*item));
}

// A level is paid for with copies of the gear itself, and the button says how many before it is pressed.
void FunGearDetailUI::ShowUpgradeCost(const UserItemData& gear) {
  const FunGearData& row = *FunGearDataHandler::Instance().Get(gear.tableID);
  // The row of the current level holds the price for leaving it, the same row that UpgradeStateOf
  // compares with the count. Without a row the price stays blank.
  const Ptr<const FunGearLvData> level = FunGearLvDataHandler::Instance().GetByLevel(gear.level);
  view->m_lvUpBtn->m_costIcon->SetUrl(ResPath::GetItem_Hero(row.IconRes));
  view->m_lvUpBtn->m_cost->SetText(level ? fmt::format("x{}", level->NeedMaterial) : "");
}

void FunGearDetailUI::ShowTexts(const UserItemData& item, bool showsGains) {
  const FunGearData& row = *FunGearDataHandler::Instance().Get(item.tableID);
  // Gains are recognised by their colour alone. The first code must match the one StatLines
  // writes, or the gains would remain on gears that can't be upgraded.
  const auto shown = [showsGains](const std::string& text) {
    return showsGains ? text : UserFunGearData_Utility::RemoveColorText(text, {"#5BE478", "#F24949"});
  };
  view->m_nameText->SetText(Lz().GetText_FunGear_Name(row.ID));
  view->m_rogueText->SetText(shown(UserFunGearData_Utility::GetFunGearsInfo(row.ID, /*isShowLvUpInfo=*/true)));
  view->m_infoText->SetText(shown(StatLines(row, item.level)));
  view->m_rareText1->SetText(UICommon_Utility::GetGearRareName(row.rare));
  UICommon_Utility::GearRelatedColorText(view->m_rareText1, row.rare);
}

void FunGearDetailUI::Upgrade() {
  const ItemPtr gear = UserItemData_Utility::GetItem(funGearId);
  if (!gear || IsAtTopLevel(*gear)) return;

  const auto onAnswer = [this](const UpgradeFunGear_ResponeData& answer) {
    if (answer.code == NetCode::Notenough) return UI_Utility::ShowTip(Lz().GetText("Tip_004"));
    if (answer.code != NetCode::Success) return UI_Utility::ShowTip(Lz().GetText("Tip_016") + ToText(answer.code));

    // The inventory changes first, because the hub reads it when it redraws. All this happens
    // before the view check, so an upgrade still counts when the screen was closed during the
    // wait.
    UserItemData_Utility::UpdateUserItem(answer.itemData);
    TrackSdkUtility::skill_card_up(answer);
    RefreshGearHub();
    if (!view) return;
    // The answer's item carries the new level, so the state, price and texts are worked out afresh
    // from it.
    SetShowFunGearId(answer.itemData);
    view->m_LvUp->Play();
    PlaySound(SoundAssetsEnum::LevelUp);
  };
  Game_UpgradeFunGear::Call(funGearId, onAnswer, {}, /*showWait=*/true);
}

void FunGearDetailUI::Equip() {
  std::vector<std::string>& slots = EditUserDoc().funGear.battleFunGears;
  if (!UserItemData_Utility::GetItem(funGearId) || Contains(slots, funGearId)) return;

  // An empty entry is a free slot; a locked one holds a different marker and isn't found here.
  // With no free slot nothing is saved yet: the hub enters swap mode and this screen closes to
  // uncover it.
  if (const int freeSlot = IndexOf(slots, ""); freeSlot >= 0) {
    slots[freeSlot] = funGearId;
    PlaySound(SoundAssetsEnum::Equip);
    RefreshGearHub();
  } else if (const Ptr<FunGearUI> hub = ShownUI<FunGearUI>()) {
    hub->BeginSwap(funGearId);
  }
  Hide();
}

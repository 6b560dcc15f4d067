/*
 * Builds the pieces that the lobby guides' step tables are made of: waits that ask what screen is
 * up, and acts that draw the overlay and name the next step. Acts made here come back as functions
 * that capture their arguments and do nothing until called. Drawing has an order: the mask goes
 * first, then the finger, then the tip, which is placed from where the finger stands. Nothing is
 * kept between calls; what lasts is on the overlay, the lists and the inventory.
 */
#include "lobby/tutorials/lobby/GuideRecipes.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/Debuger.h"
#include "kernel/ui/UIModule.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "services/analytics/LobbyEvents.h"
#include "toolkit/List.h"
#include "toolkit/Root.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "views/UI_BottomTabBtn.h"

namespace LobbyGuides {

bool IsShown(std::string_view screen) { return UIModule::Instance()->IsShown(screen); }

bool IsOverlayShown() { return ShownUI<GuideUI>() != nullptr; }

std::function<bool(const Call&)> OnTop(std::string_view screen) {
  return [screen](const Call& call) { return call.IsTop(screen); };
}

bool IsCoverTop(const Call& call) { return call.IsTop("CoverUI"); }

bool IsHeroesTop(const Call& call) { return call.IsTop("HeroUI"); }

bool IsDrawsTop(const Call& call) { return call.IsTop("DivinationUI"); }

bool IsRewardShown(const Call&) { return IsShown("ShowRewardUI"); }

bool IsRewardGone(const Call&) { return !IsShown("ShowRewardUI"); }

std::function<Next(Call&)> CloseAndGo(int step) {
  return [step](Call&) {
    GuideUI::CloseGuideUI();
    return Go(step);
  };
}

std::function<Next(Call&)> GoOn(int step) {
  return [step](Call&) { return Go(step); };
}

// Adds up layout positions from the widget to just below the root and takes off the scrolling on
// the way. A widget at (10, 20) sized (100, 40), in a holder at (0, 300) scrolled by (0, 50),
// starts at (10, 270) and has its centre at (60, 290).
Box RestingBox(const ui::Widget& widget) {
  Vec2 topLeft = widget.TopLeft();
  for (Ptr<const ui::Component> holder = widget.Parent(); holder && holder->Parent(); holder = holder->Parent()) {
    topLeft += holder->TopLeft();
    if (const Ptr<ui::ScrollPane> pane = holder->Scroll()) topLeft -= pane->Offset();
  }
  return {topLeft + widget.Size() / 2.0f, widget.Size()};
}

void MaskOn(const ui::Widget& target, Vec2 offset, Vec2 grow) {
  const Box box = RestingBox(target);
  GuideUI::ShowGuideUIMask(box.centre, box.size, offset, grow);
}

bool MaskOnTab(int tab) {
  const Ptr<BottomUI> bar = ShownUI<BottomUI>();
  // A tab number outside the bar is refused as well, before the button is looked up.
  if (!bar || !HasIndex(bar->tabBtns, tab)) return false;
  MaskOn(*bar->tabBtns[tab]);
  return true;
}

std::function<Next(Call&)> PointAtTab(int tab, std::string_view tipKey, int step, std::string_view event) {
  return [=](Call&) {
    if (!event.empty()) Report(event);
    MaskOnTab(tab);
    PointerTip(tipKey, -200);
    return Go(step);
  };
}

bool MaskOnListItem(ui::List& list, int index, Vec2 offset, Vec2 grow) {
  // The cells have to be laid out before one is looked up and measured.
  list.EnsureLayout();
  const Ptr<ui::Widget> cell = index >= 0 ? list.CellOf(index) : nullptr;
  if (!cell) return false;
  // Scrolling goes off after the cell is found, so a false result leaves the list as it was.
  SetTouchScrolling(list, false);
  MaskOn(*cell, offset, grow);
  return true;
}

void SetTouchScrolling(ui::List& list, bool isOn) {
  if (const Ptr<ui::ScrollPane> pane = list.Scroll()) pane->touchEnabled = isOn;
}

void PointerTip(std::string_view tipKey, float belowFinger, float dimming) {
  // The finger comes before the tip, because Tip reads the finger's height.
  GuideUI::ShowGuideFinger();
  Tip(tipKey, belowFinger);
  GuideUI::SetBgAlpha(dimming);
}

void Tip(std::string_view tipKey, float belowFinger) {
  GuideUI::ShowGuideInfo(Lz().GetText(tipKey), GuideUI::FingerY() + belowFinger);
}

void Report(std::string_view event) {
  constexpr int kStep = 0;  // Lobby guides report no step of their own.
  // The step is appended to the name, so an event "x_" goes out as "x_0".
  TrackSdkUtility::guide(std::string(event) + ToText(kStep), "lobby");
}

void TopUp(std::string_view itemType, int needed) {
  const int missing = needed - UserItemData_Utility::GetItemCount(itemType);
  // With 10 needed and 4 held, the key is the item type followed by "_6"; with 10 or more held,
  // nothing is granted.
  if (missing > 0) Grant(fmt::format("{}_{}", itemType, missing));
}

void Grant(const std::string& rewardKey) {
  const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(rewardKey);
  // A key that yields no item is logged as an error, and the inventory stays untouched.
  if (!item) return Debuger::Error("A guide cannot grant " + rewardKey);
  Debuger::Log("A guide grants " + rewardKey);
  UserItemData_Utility::AddUserItemData({item});
}

}  // namespace LobbyGuides

/*
 * Shows a holiday's pop-up with the rarest prize of its draw, the time left and a box that keeps
 * the pop-up away. Filling it reads the stored state of the box, finds the prize key and then
 * draws the panel from it. Closing leads on to the pass when that is still worth offering, while
 * the other buttons lead to the hub or to the details of the prize. One template serves both
 * generations, which differ in their views, screen names and the way details are opened.
 */
#include "ui/screens/events/holiday/TimeActivityPopUpUI.h"

#include <algorithm>

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/HeroGrowth.h"
#include "views/NewYearUI/UI_TimeActivityPopUpUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoPopUpUI.h"
#include "views/UI_BigYellowBtn.h"
#include "views/UI_CheckBtn.h"

REGISTER_SCREEN(TimeActivityPopUpUI);
REGISTER_SCREEN(TimeActivityTwoPopUpUI);

using namespace UserActivity_Utility;
using namespace UserTimeActivityData_Utility;

// The folder compiles as one unit, so what is this file's own has a namespace of its own.
namespace pop_up {

constexpr int kMostPassOpenings = 2;

/// The reward key of the prize with the smallest weight; the earlier row when two share it.
std::string RarestBonus(const LotteryDataHandler::Rows& rows) {
  // The rows must not be empty, since the result is dereferenced at once; `RefreshLotteryPreview`
  // returns before this if they are. A bonus of "Hero_12" with an amount of 1 becomes the key
  // "Hero_12_1".
  const auto rarest = std::ranges::min_element(rows, {}, [](const Ptr<const LotteryData>& row) { return row->Weight; });
  return (*rarest)->Bonus + "_" + ToText((*rarest)->Amount1);
}

/// The hero or king row of a prize, or null for any other prize.
Ptr<const HeroData> UnitOf(const ItemPtr& item) {
  return item ? HeroDataHandler::Instance().Get(item->tableID, false) : nullptr;
}

template <class Panel>
void ShowRankName(Panel& panel, const HeroData& unit) {
  // The test is made at compile time, so a panel class without this field still compiles and the
  // call does nothing. A field that exists may still be null.
  if constexpr (requires { panel.m_txt_KingTitle; }) {
    if (panel.m_txt_KingTitle) panel.m_txt_KingTitle->SetText(Lz().GetText_Hero_RankName(unit.ID));
  }
}

}  // namespace pop_up

template <class V, class G>
void HolidayPopUp<V, G>::OnLoad() {
  this->PopIn(true);
  auto& panel = *this->view->m_obj_Panel;
  this->OnClick(this->view->m_btn_Touch, [this] { Leave(); });
  this->OnClick(this->view->m_closeBtn, [this] { Leave(); });
  this->OnClick(panel.m_obj_Check->m_btn_Check, [this] { ToggleCheck(); });
  this->OnClick(panel.m_btn_Go, [this] { GoToHub(); });
  panel.m_btn_Info->onClick.Add(this->whileLoaded, [this] { ShowPrizeDetails(); });

  panel.m_obj_Check->m_txt_Info->SetText(Lz().GetText("TimeActivityPopUPUI_001"));
  // This stands before `Init`, so the title asks for the initial holiday instead of relying on
  // `showTimeActivityType`.
  panel.m_txt_Title->SetText(Lz().GetText(GetTimeActivityDisplayTitleKey(this->GetInitialActivityType())));
  Cast<UI_BigYellowBtn>(panel.m_btn_Go)->m_title->SetText(Lz().GetText("TimeActivityPopUPUI_002"));
  this->Init(this->GetInitialActivityType());
}

template <class V, class G>
void HolidayPopUp<V, G>::Fill() {
  // The box starts ticked while no keep-away is stored, so leaving without touching it stores one.
  setPopUp = !GetTimeActivityUIPopUpState(this->showTimeActivityType);
  RefreshLotteryPreview();
  if (!this->view) return;  // The draw has no prizes.
  if (!bigPrize.empty()) InitUIPanel();
  UpdateTimeActivityText();
}

template <class V, class G>
std::string HolidayPopUp<V, G>::GetLotteryTableID(std::string_view activityType) {
  // The configuration is checked first, so an unknown holiday gives an empty id instead of a
  // lookup of its draw.
  return GetTimeActivityConfig(activityType) ? GetTimeActivityLotteryType(activityType) : "";
}

template <class V, class G>
void HolidayPopUp<V, G>::RefreshLotteryPreview() {
  const std::string id = GetLotteryTableID(this->showTimeActivityType);
  // Cleared before either early return, so the prize of a holiday shown before cannot remain.
  // Without an id the pop-up stays open with no prize; an id without rows hides it.
  bigPrize.clear();
  if (id.empty()) return;
  const LotteryDataHandler::Rows rows = LotteryDataHandler::Instance().GetLotteryDatasById(id);
  if (rows.empty()) return this->Hide();
  bigPrize = pop_up::RarestBonus(rows);
}

template <class V, class G>
void HolidayPopUp<V, G>::InitUIPanel() {
  auto& panel = *this->view->m_obj_Panel;
  // The box is set before the prize is examined, so it is right even when the rest of the panel is
  // left alone.
  Cast<UI_CheckBtn>(panel.m_obj_Check->m_btn_Check)->m_c1_State->SetIndex(setPopUp ? 1 : 0);
  // A prize that is neither hero nor king has no picture or names to show.
  const Ptr<const HeroData> unit = pop_up::UnitOf(UserItemData_Utility::CreatUserItemDataByKey(bigPrize));
  if (!unit) return;
  panel.m_icon->SetUrl(ResPath::GetItem_KingUnit(unit->IconRes, 1, ".png"));
  panel.m_c1_Rare->SetIndex(unit->rare);
  for (const Ptr<ui::TextField> name : {panel.m_txt_KingItemName, panel.m_txt_KingName}) {
    name->SetText(Lz().GetText_Hero_Name(unit->ID));
    UICommon_Utility::HeroRelatedColorText(name, unit->rare);
  }
  pop_up::ShowRankName(panel, *unit);
  panel.m_txt_Info->SetText(Lz().GetText("TimeActivityMainUI_007"));
}

template <class V, class G>
void HolidayPopUp<V, G>::UpdateTimeActivityText() {
  if (!this->view) return;
  // The time stands beside the draw's grand prize, so it counts to the end of the draw, not of the store after it.
  this->view->m_obj_Panel->m_txt_Time->SetText(
      HolidayScreens::TimeLeft(GetTimeActivityEndTime(this->showTimeActivityType)));
}

template <class V, class G>
void HolidayPopUp<V, G>::KeepAwayIfTicked() const {
  // Only a tick is written. Leaving with an empty box does not clear a state stored earlier.
  if (setPopUp) SetTimeActivityUIPopUpState(this->showTimeActivityType, true);
}

template <class V, class G>
void HolidayPopUp<V, G>::Leave() {
  // The holiday is copied and the decision about the pass made before `Hide`, because both are
  // used after the screen has closed.
  const std::string type = this->showTimeActivityType;
  KeepAwayIfTicked();
  const std::string pass = G::ScreenName("FunUI");
  // The pass is offered while the holiday is open, its tutorial is done and at least one of the
  // two bought lanes is still missing. Owning just one lane therefore does not stop it.
  const bool passWanted = IsTimeActivityOpen(type) && UserData_Utility::IsEndGuide("TActivityShop") &&
                          (!IsActivateTimeActivityFun(type) || !IsActivateTimeActivitySVIPFun(type)) &&
                          GetTimeActivityUIUpNumber(type, pass) <= pop_up::kMostPassOpenings;
  this->Hide();
  // The opening is counted only if the pass really opened, so a failed attempt does not use one
  // up.
  if (passWanted && HolidayScreens::Open(pass, type)) SetTimeActivityUIUpNumber(type, pass);
}

template <class V, class G>
void HolidayPopUp<V, G>::ToggleCheck() {
  setPopUp = !setPopUp;
  Cast<UI_CheckBtn>(this->view->m_obj_Panel->m_obj_Check->m_btn_Check)->m_c1_State->SetIndex(setPopUp ? 1 : 0);
}

template <class V, class G>
void HolidayPopUp<V, G>::GoToHub() {
  const std::string type = this->showTimeActivityType;
  // When the period is over the pop-up stays open and the box is not stored; the player only gets
  // the message.
  if (!IsTimeActivityUIOpen(type)) return HolidayScreens::TellPeriodIsOver();
  KeepAwayIfTicked();
  if constexpr (G::kNumber == 1) {
    ShowAndInitTimeActivityMainUI(type);
  } else {
    HolidayScreens::Open(G::HubName, type);
  }
  this->Hide();
}

template <class V, class G>
void HolidayPopUp<V, G>::ShowPrizeDetails() {
  // The item is made before `Hide`, and the details open after it, so they do not lie under this
  // pop-up. Without a prize the press just closes it.
  const ItemPtr item = bigPrize.empty() ? nullptr : UserItemData_Utility::CreatUserItemDataByKey(bigPrize);
  this->Hide();
  if (!item) return;
  // The first generation shows heroes and kings alike in the king's details. The second goes by
  // the item's type and has a separate path for heroes below.
  if (G::kNumber == 1 ? pop_up::UnitOf(item) != nullptr : item->type == UserItemType::King) {
    UICommon_Utility::ShowKingDetailsUI(item->tableID, nullptr, false);
  } else if (G::kNumber == 2 && item->type == UserItemType::Hero) {
    const bool locked = UserHeroData_Utility::IsHeroLock(item->tableID);
    // A locked hero gets an item made from a key with the amount 0, such as "Hero_12_0" for the id
    // 12. An unlocked one is shown as the player's own item.
    const ItemPtr hero = locked ? UserItemData_Utility::CreatUserItemDataByKey("Hero_" + item->tableID + "_0")
                                : UserItemData_Utility::GetItem(item->tableID);
    UICommon_Utility::ShowHeroDetailUI(hero, !locked, false);
  }
}

// The template's members are defined in this source file, so each generation has to be
// instantiated here for its screen to link.
template class HolidayPopUp<NewYearUI::UI_TimeActivityPopUpUI, HolidayOne>;
template class HolidayPopUp<TimeActivityTwoUI::UI_TimeActivityTwoPopUpUI, HolidayTwo>;

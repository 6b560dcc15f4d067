/*
 * Drives the entry screen of a holiday duel for two generations, whose view class, art and text
 * keys come in through the template parameters. OnLoad wires the buttons, hands the starting event
 * type to Init and then writes the fixed texts. After that the ticket count is redrawn when
 * rewards land or purchases are granted, and the time left once a second. Prices, currencies and
 * end time are looked up from showTimeActivityType. Challenge is the way out: it checks period,
 * rule and tickets, takes the payment, closes this screen and the hub, and starts the duel.
 */
#include "ui/screens/events/holiday/TimeActivityRiskUI.h"

#include <algorithm>
#include <array>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/HolidayLevelData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/KVkeyType.h"
#include "ecs/modes/EcsGameStarter.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/tasks/TaskCounters.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/NewYearUI/UI_TimeActivityRiskUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoRiskUI.h"

REGISTER_SCREEN(TimeActivityRiskUI);
REGISTER_SCREEN(TimeActivityTwoRiskUI);

using namespace UserActivity_Utility;

// The folder compiles as one unit, so what is this file's own has a namespace of its own.
namespace adventure {

/// The screens that may cover the adventure without hiding it.
constexpr std::array<std::string_view, 3> kOverlays{"TopMessageUI", "ShowRewardInfoUI", "ShowRewardUI"};

/// The duel's level follows the look of the duel, which is that of the preferred holiday.
int DuelLevel() {
  // The choice ignores the event type this screen was opened for, so with both holidays in play
  // the level shown can come from the other holiday's table.
  const bool second = GetPreferredOpenTimeActivityTypeOrDefault() == kSecondHoliday;
  const DuelTable& table = second ? static_cast<const DuelTable&>(Holiday2LevelDataHandler::Instance())
                                  : HolidayLevelDataHandler::Instance();
  return table.ExpToLv(UserOnoData_Utility::OnoExp());
}

/// The tickets for one duel; none without the event's rule.
Ptr<const GameRuleData> Condition(std::string_view type) {
  // The result may be null, and both callers test it: the label stays blank and Challenge refuses
  // to start.
  return GameRuleDataHandler::Instance().Get(GetTimeActivityAdventureConditionKey(type));
}

}  // namespace adventure

template <class V, class G>
void HolidayAdventure<V, G>::OnLoad() {
  this->PopIn(true);
  V& view = *this->view;
  this->HideOnClick(view.m_btn_Touch);
  this->OnClick(view.m_btn_Add3,
                [this] { HolidayScreens::OpenGiftBags(G::ScreenName("GiftBagUI"), this->showTimeActivityType); });
  view.m_obj_Panel->m_btn_Info->onClick.Add(this->whileLoaded, [this] { ShowRewardInfo(); });
  this->OnClick(view.m_obj_Panel->m_btn_Challenge, [this] { Challenge(); });
  Purchases::OnGranted().Add(this->whileLoaded, [this](const ShopData&) { InitUIPanel(); });
  // The type has to be settled before LoadLanguage, which looks up the rule and the reward's name
  // by it.
  Init(this->GetInitialActivityType());
  LoadLanguage();
}

template <class V, class G>
void HolidayAdventure<V, G>::Init(std::string_view activityType) {
  // The base goes first because the time text depends on the event type it is given.
  HolidayScreen<V, G>::Init(activityType);
  UpdateTimeText();
}

template <class V, class G>
void HolidayAdventure<V, G>::LoadLanguage() {
  auto& panel = *this->view->m_obj_Panel;
  const std::string& type = this->showTimeActivityType;
  const Ptr<const GameRuleData> condition = adventure::Condition(type);
  panel.m_txt_Title->SetText(Lz().GetText(G::Words("TimeActivityMainUI_002")));
  panel.m_btn_Challenge->m_txt_Title->SetText(Lz().GetText("EndlessUI_005"));
  // F1 is the ticket price of one duel, so a value of 2 shows as "x2".
  panel.m_btn_Challenge->m_txt_Number->SetText(condition ? "x" + ToText(condition->F1) : "");
  panel.m_txt_Info->SetText(Lz().GetText(G::Words("TimeActivityRiskUI_003")));
  panel.m_txt_AwardInfo->SetText(Lz().GetText("TimeActivityRiskUI_002"));
  panel.m_txt_AwardName->SetText(Lz().GetText_Item_Name(GetTimeActivityCurrency2Type(type)));
  panel.m_txt_LevelInfo->SetText(
      Lz().GetTextByParam(G::Words("TimeActivityRiskUI_004"), {ToText(adventure::DuelLevel())}));
  HolidayScreens::ShowArt(*panel.m_n8, G::Art("ic_cjcj_mxtop"));
  HolidayScreens::ShowArt(*panel.m_n16, G::Art("plt_mxzl"));
}

template <class V, class G>
void HolidayAdventure<V, G>::InitUIPanel() {
  // This also runs from purchase and reward callbacks, hence the test for a view before drawing.
  if (this->view)
    HolidayScreens::ShowCount(*this->view->m_txt_Holiday1Currency3,
                              GetTimeActivityCurrency3Type(this->showTimeActivityType));
}

template <class V, class G>
void HolidayAdventure<V, G>::UpdateTimeText() {
  if (this->view)
    this->view->m_obj_Panel->m_txt_Time->SetText(
        HolidayScreens::TimeLeft(GetTimeActivityEndTime(this->showTimeActivityType)));
}

template <class V, class G>
void HolidayAdventure<V, G>::Update() {
  // The view is tested after the base update rather than before it, so FollowTopScreen can rely on
  // having one.
  HolidayScreen<V, G>::Update();
  if (this->view) FollowTopScreen();
}

template <class V, class G>
void HolidayAdventure<V, G>::FollowTopScreen() {
  // With no top screen there is nothing to compare against, and the view keeps the visibility it
  // had.
  const Ptr<UILogicBase> top = UIModule::Instance()->GetNowTopUI();
  if (!top) return;
  // This is worked out anew on each update, so the view comes back by itself once the covering
  // screen closes.
  this->view->SetVisible(top.Get() == this ||
                         std::ranges::find(adventure::kOverlays, top->uiName) != adventure::kOverlays.end());
}

template <class V, class G>
void HolidayAdventure<V, G>::ShowRewardInfo() {
  auto& panel = *this->view->m_obj_Panel;
  const std::string currency = GetTimeActivityCurrency2Type(this->showTimeActivityType);
  // The anchor's position is relative to the panel, so the panel's own offset is added. The item
  // is built with a count of 0 because it serves only to describe the reward.
  UICommon_Utility::ShowRewardInfo(panel.m_n19->Position() + panel.Position(),
                                   UserItemData_Utility::CreateItem(currency, currency, 0));
}

template <class V, class G>
void HolidayAdventure<V, G>::Challenge() {
  // A copy, so the type stays valid whatever hiding the screens does to the member.
  const std::string type = this->showTimeActivityType;
  const Ptr<const GameRuleData> condition = adventure::Condition(type);
  // A missing rule is answered like a closed period, since without it there is no price to charge.
  if (!this->IsPlayPeriodOpen() || !condition) return HolidayScreens::TellPeriodIsOver();
  const std::string tickets = GetTimeActivityCurrency3Type(type);
  // Holding exactly the price is enough: with F1 at 2, one ticket brings the tip and two let the
  // duel start.
  if (condition->F1 > static_cast<float>(UserItemData_Utility::GetItemCount(tickets)))
    return UI_Utility::ShowTip(Lz().GetTextByParam("TimeActivityRiskUI_001", {}));

  // Nothing above this point changes player data, so a refused attempt costs no tickets and is not
  // counted as an entry. The duel starts last, after both screens have been told to hide.
  UserTaskData_Utility::AddSingleTaskCount(KVkeyType::EnterAdventureReset, 1);
  UserItemData_Utility::ReduceUserItemCount(tickets, ToInt(condition->F1), "");
  this->Hide();
  UIModule::Instance()->HideUI(G::HubName);
  EcsGameStarter::StarOnOGame();
}

// The member bodies stand in a .cpp file, so both versions are instantiated here for code that
// includes just the header. A further generation would need its own line.
template class HolidayAdventure<NewYearUI::UI_TimeActivityRiskUI, HolidayOne>;
template class HolidayAdventure<TimeActivityTwoUI::UI_TimeActivityTwoRiskUI, HolidayTwo>;

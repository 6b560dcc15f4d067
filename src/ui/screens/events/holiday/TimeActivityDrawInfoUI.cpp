/*
 * Shows a prize draw's odds in two lists: the chance of every prize on the next draw, and the
 * configured chances of the guaranteed draw. The two screens differ only in the widgets that
 * `Panel` hands out and the options in `Look`, so the shared template does the work for both.
 * Loading sets the fixed texts and then binds the event, which leads through `Init` to `Fill`.
 * There the chances, which come in draw order, are matched to the rows in table order.
 */
#include "ui/screens/events/holiday/TimeActivityDrawInfoUI.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "views/NewYearUI/UI_TimeActivityDrawInfoUI.h"
#include "views/TimeActivityTwoUI/UI_DrawInfoPanel.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoDrawInfoUI.h"
#include "views/UI_ProDisplayItem.h"

REGISTER_SCREEN(TimeActivityDrawInfoUI);
REGISTER_SCREEN(TimeActivityTwoDrawInfoUI);

namespace holiday_odds {

// Index into a prize's `Probability` list, so the guaranteed draw uses the second entry.
constexpr int kGuaranteedTab = 1;
constexpr char kGuaranteeCount[] = "100";

float GuaranteedChance(const LotteryData& prize) {
  // A row with fewer than two entries gives 0, which keeps it out of the guaranteed list.
  return Count(prize.Probability) > kGuaranteedTab ? prize.Probability[kGuaranteedTab] : 0;
}

struct Line {
  std::string rewardKey;
  // A fraction, not a percentage: 0.05 is shown as 5.0000%. This holds for configured chances too.
  double chance;
};

void FillList(ui::List& list, const std::vector<Line>& lines, bool logsAndFits, std::string_view logFormat) {
  // The lines are captured by value, because the list keeps the renderer after the caller's
  // vectors are gone.
  list.SetRenderer<UI_ProDisplayItem>([lines](int index, Ptr<UI_ProDisplayItem> cell) {
    const Line& line = lines.at(index);
    UICommon_Utility::FreshRewardItemAll(cell->m_ItemBtn, UserItemData_Utility::CreatUserItemDataByKey(line.rewardKey),
                                         {.isShowName = true, .isShowNumber = false});
    cell->m_proText->SetText(HolidayLottery::ToPercentText(line.chance));
  });
  list.SetItemCount(Count(lines));
  if (!logsAndFits) return;

  // The format is only known at run time, hence `fmt::runtime`. It must suit two arguments, the
  // key and then the chance.
  for (const Line& line : lines) Console::Debug(fmt::runtime(logFormat), line.rewardKey, line.chance);
  // The cells need their final places before they are measured.
  list.EnsureLayout();
  float bottom = 0;
  for (int index = 0; index < list.ItemCount(); ++index) {
    // Takes the lowest edge of any cell, which works for several columns too: cells 110 high at 0
    // and 120 give a height of 230. A place without a cell is skipped, and an empty list shrinks
    // to 0.
    if (const Ptr<ui::Widget> cell = list.CellOf(index)) bottom = std::max(bottom, cell->Y() + cell->Height());
  }
  list.SetHeight(bottom > 0 ? bottom : 0);
}

}  // namespace holiday_odds

namespace HolidayOdds {

void SetUp(const HolidayOddsPanel& panel, const HolidayOddsLook& look) {
  panel.title->SetText(Lz().GetText(look.titleKey));
  panel.chancesInfo->SetText(Lz().GetTextByParam("DivinationInfoUI_006", {holiday_odds::kGuaranteeCount}));
  panel.guaranteedInfo->SetText(Lz().GetTextByParam("DivinationInfoUI_007", {holiday_odds::kGuaranteeCount}));
}

void Fill(const HolidayOddsPanel& panel, const HolidayOddsLook& look, std::string_view activityType) {
  using holiday_odds::Line;
  // Chances and win counts go by draw order while the lists follow the table, so both orders must
  // come from the same pool. For table rows A, B, C with B guaranteed, draw order is B, A, C, and
  // A's chance is at index 1.
  const HolidayLottery::PrizeRows drawOrder = HolidayLottery::DrawOrder(activityType, look.fallbackPool);
  const std::vector<double> chances = HolidayLottery::GetRealProbabilityByWeight(activityType, drawOrder, look.weights);

  std::vector<Line> everyPrize, guaranteed;
  for (const Ptr<const LotteryData> prize : HolidayLottery::TableOrder(activityType, look.fallbackPool)) {
    const int index = IndexOf(drawOrder, prize);
    // A count of 1 just completes the key; the cells show the name and hide the number, so the
    // drawn amount does not matter here.
    const std::string key = prize->Bonus + "_1";
    everyPrize.push_back({key, chances.at(index)});
    if (holiday_odds::GuaranteedChance(*prize) <= 0) continue;
    const bool isOpen = HolidayLottery::LeftOf(activityType, drawOrder, index) >= 1;
    // A used-up prize stays listed at 0%, and the others keep their configured chances without
    // being scaled up.
    guaranteed.push_back({key, isOpen ? holiday_odds::GuaranteedChance(*prize) : 0});
  }
  holiday_odds::FillList(*panel.chances, everyPrize, look.logsAndFits, "日常----itemID:{}, realProbability:{}");
  holiday_odds::FillList(*panel.guaranteed, guaranteed, look.logsAndFits, "百抽奖----itemID:{}, pityProbability:{}");
}

}  // namespace HolidayOdds

template <class ViewClass, class Holiday>
void HolidayOddsScreen<ViewClass, Holiday>::OnLoad() {
  this->PopIn();
  this->HideOnClick(this->view->m_btn_Touch);
  this->HideOnClick(Panel().close);
  HolidayOdds::SetUp(Panel(), Look());
  // Comes last, as it fills the view. The constructor has already set an event type, so that one
  // is used and not the lobby's choice. An opener that names another event calls `Init` again and
  // fills over this.
  this->Init(this->GetInitialActivityType());
}

template <class ViewClass, class Holiday>
void HolidayOddsScreen<ViewClass, Holiday>::Fill() {
  HolidayOdds::Fill(Panel(), Look(), this->showTimeActivityType);
}

// The template's bodies live in this source file, so each view and generation pair needs its
// instantiation here; a new twin without one would fail to link.
template class HolidayOddsScreen<NewYearUI::UI_TimeActivityDrawInfoUI, HolidayOne>;
template class HolidayOddsScreen<TimeActivityTwoUI::UI_TimeActivityTwoDrawInfoUI, HolidayTwo>;

HolidayOddsPanel TimeActivityDrawInfoUI::Panel() const {
  return {view->m_List, view->m_List2, view->m_title, view->m_InfoF1, view->m_InfoF2, view->m_closeBtn};
}

HolidayOddsLook TimeActivityDrawInfoUI::Look() const {
  // With no fallback pool, an event that names no prize table gets empty lists. Whole weights are
  // the ones that `DrawOneItem` picks by.
  return {"TimeActivityDrawInfoUI_001", {}, HolidayLottery::Weights::kWhole, false};
}

HolidayOddsPanel TimeActivityTwoDrawInfoUI::Panel() const {
  // The widgets sit one level deeper here, so the view and its panel must exist before this is
  // called.
  const TimeActivityTwoUI::UI_DrawInfoPanel& panel = *view->m_obj_Panel;
  return {panel.m_List, panel.m_List2, panel.m_title, panel.m_InfoF1, panel.m_InfoF2, panel.m_closeBtn};
}

HolidayOddsLook TimeActivityTwoDrawInfoUI::Look() const {
  return {"TimeActivityDrawInfoUI_001_Abattoir", "Holiday2Lottery", HolidayLottery::Weights::kFractional, true};
}

ItemPtr TimeActivityTwoDrawInfoUI::CreateLotteryRewardItemData(const LotteryData& lotteryData) {
  const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(lotteryData.Bonus + "_1");
  if (!item) return nullptr;
  item->rare = lotteryData.RareC;
  // Takes the lower amount, or the upper one if the lower is below 1, and at least 1: amounts 3
  // and 5 give 3, 0 and 5 give 5, 0 and 0 give 1. Nothing is rolled, unlike in a real draw.
  item->count = std::max(lotteryData.Amount1 < 1 ? lotteryData.Amount2 : lotteryData.Amount1, 1);
  return item;
}

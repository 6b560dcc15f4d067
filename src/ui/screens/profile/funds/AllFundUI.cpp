/*
 * Shows one fund at a time as a scrolling ladder of rungs with three reward tracks. Init picks the
 * fund and redraws the whole screen; the list then calls FillRung for its rows. A tap on a
 * claimable cell, or on the button of a track with rewards waiting, ends in GetFundReward, which
 * claims, grants and redraws. The screen remembers only the chosen tab, entranceType, and builds a
 * new Fund from tables and save whenever it needs one, so no stale progress is kept.
 */
#include "ui/screens/profile/funds/AllFundUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/RewardKeys.h"
#include "ui/screens/lobby/endless/SeasonBadge.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/UI_AllFundUI.h"
#include "views/UI_FundTeam.h"

REGISTER_SCREEN(AllFundUI);

namespace {

// Text ids for one fund. The last is the tip TapTrack shows when a bought track has nothing to
// claim.
struct FundTexts {
  const char *title, *info, *hint, *secondTrack, *thirdTrack, *nothingToClaim;
};

// Indexed by Fund::Type, so the rows must stay in that order: level, adventure, endless. The ids
// are looked up as spelled here, odd ones included.
constexpr FundTexts kFundTexts[] = {
    {"AlIFunUI_001", "ShopUI_009", "ShopUI_011", "ShopUI_022", "ShopUI_023", "ShopUI_051"},
    {"DifficultyUI_012", "ShopUI_052", "ShopUI_056", "ShopUI_053", "ShopUI_054", "ShopUI_055"},
    {"AlIFunUI_002", "AlIFunUI_004", "AlIFunUI_005", "AlIFunUI_006", "AlIFunUI_007", "ShopUI_051"}};

/// Each fund has a header of its own, and the season's fund one for odd seasons and one for even seasons.
std::string HeaderArt(Fund::Type type) {
  // The number is the enum value: the level fund gets zl_topbg_0 and the adventure fund
  // zl_topbg_1.
  const std::string name = "zl_topbg_" + ToText(static_cast<int>(type));
  if (type != Fund::kEndless) return name;
  // Season 1 gives zl_topbg_2_0, season 2 gives zl_topbg_2_1 and season 3 is back at zl_topbg_2_0.
  // This counts on seasons starting at 1.
  return name + "_" + ToText((UserEndlessData_Utility::GetEndlessSeasonIndex() - 1) % 2);
}

/// The tabs open by count, whichever features are unlocked.
int OpenFundCount() {
  using UserData_Utility::IsUnUnlock;
  // Each true adds 1. Two of the three make 2, and ShowTabs then shows types 0 and 1, whichever
  // two they were; with none, the max still leaves the level fund's tab.
  return std::max(1, IsUnUnlock(FunName::Fun) + IsUnUnlock(FunName::Degree) + IsUnUnlock(FunName::EndLess));
}

}  // namespace

void AllFundUI::OnLoad() {
  HideOnClick(view->m_btn_Return);
  for (int type = 0; type < Fund::kTypeCount; ++type) OnClick(TabOf(type), [this, type] { Init(type); });
  view->m_FundCom->m_List0->SetRenderer<UI_FundTeam>(
      [this](int index, Ptr<UI_FundTeam> row) { FillRung(*row, index); });
  // A virtual list reuses its rows while scrolling, so FillRung has to set every state again and
  // remove the click handlers of the rung shown before.
  view->m_FundCom->m_List0->SetVirtual(true);
  Init(kLevelFund);
}

void AllFundUI::Init(int type) {
  // A type out of range falls to the nearest fund: -1 opens the level fund, 7 the endless one.
  entranceType = static_cast<Fund::Type>(Clamp(type, kLevelFund, kEndlessFund));
  const Fund fund(entranceType);
  view->m_c1_Type->SetIndex(entranceType);
  view->m_img_S->SetUrl(SeasonBadge(UserEndlessData_Utility::GetEndlessSeasonIndex()));
  view->m_n4->SetUrl(ResPath::GetItem_UIBG(HeaderArt(entranceType)));
  ShowTabs();
  ShowTexts(fund);
  view->m_FundCom->m_List0->SetItemCount(Count(fund.rungs));
  // Needs the item count set just before. LastReached is -1 before the first rung, which becomes
  // row 0.
  view->m_FundCom->m_List0->ScrollToView(std::max(fund.LastReached(), 0));
}

void AllFundUI::RefreshCurrentView() {
  // Without a view there is nothing to draw on; the next load starts with an Init of its own.
  if (view) Init(entranceType);
}

void AllFundUI::Update() {
  // The season's countdown goes to the header and to the endless fund's tab, whichever fund is
  // open.
  const std::string left = UICommon_Utility::GetTimeActivityColorRemainingTimeString(
      UserEndlessData_Utility::GetEndlessSeasonEndTime().ToSeconds(), 1, "#ffffff", "#FE3351");
  // With no time left to show, a dash takes its place.
  const std::string countDown = Lz().GetTextByParam("AlIFunUI_003", {left.empty() ? "-" : left});
  view->m_obj_Time->m_txt_GiftBagTime->SetText(countDown);
  TabOf(Fund::kEndless)->m_txt_CountDown->SetText(countDown);
}

void AllFundUI::ShowTabs() {
  for (int type = 0; type < Fund::kTypeCount; ++type) {
    UI_FundTypeBtn& tab = *TabOf(type);
    tab.SetVisible(type < OpenFundCount());
    tab.m_c1_Start->SetIndex(type == entranceType);
    tab.m_txt_Title->SetText(Lz().GetText(kFundTexts[type].title));
    // The red dot depends on that tab's own progress and claims, so each tab needs its own Fund,
    // not just the open one.
    tab.m_obj_Red->SetVisible(Fund(static_cast<Fund::Type>(type)).CanClaimAny());
  }
}

void AllFundUI::ShowTexts(const Fund& fund) {
  const FundTexts& texts = kFundTexts[entranceType];
  const GameRuleData& points = GameRule("AdventureFund");
  view->m_txt_Title->SetText(Lz().GetText(texts.title));
  // Both numbers are passed for whichever fund is open; the text itself decides whether it uses
  // them.
  view->m_txt_Info->SetText(Lz().GetTextByParam(texts.info, {ToText(points.F1), ToText(points.F2)}));
  view->m_txt_levelTwoInfo->SetText(Lz().GetText(texts.hint));
  view->m_txt_Number->SetText(ToText(fund.progress));
  view->m_FundCom->m_title2->SetText(Lz().GetText(texts.secondTrack));
  view->m_FundCom->m_title3->SetText(Lz().GetText(texts.thirdTrack));
}

void AllFundUI::FillRung(UI_FundTeam& row, int index) {
  // Pages 1 to 3 of the level marker. This kAhead is 3 and is not Fund::kAhead, which is 2 and a
  // page of the reward cells.
  enum RungPage { kCurrent = 1, kPassed, kAhead };
  // Built for each row, because the list can ask for rows while scrolling, long after the Fund
  // made in Init is gone.
  const Fund fund(entranceType);
  const Fund::Rung& rung = fund.rungs.at(index);
  const int current = std::max(fund.LastReached(), 0);  // Before the first rung, that one carries the buttons.
  row.m_c1->SetIndex(fund.progress < rung.threshold);
  row.m_c2_Max->SetIndex(index == Count(fund.rungs) - 1);
  // With thresholds 5, 10 and 15 and a progress of 12, the last rung reached is 1: row 0 is
  // passed, row 1 current and row 2 ahead.
  row.m_lv->m_lv->SetIndex(index == current ? kCurrent : index < current ? kPassed : kAhead);
  row.m_lv->m_c1_IsEnd->SetIndex(entranceType == Fund::kEndless);
  row.m_lv->m_title->SetText(ToText(rung.threshold));
  row.m_lv->m_titleEnd->SetText(ToText(rung.threshold));

  const std::array shown{row.m_Reward1, row.m_Reward2, row.m_Reward3};
  const std::array tapped{row.m_btn_Reward1, row.m_btn_Reward2, row.m_btn_Reward3};
  const std::array buttons{row.m_lv->m_Btn_vip0, row.m_lv->m_Btn_vip1, row.m_lv->m_Btn_vip2};
  for (int track = 0; track < Fund::kTrackCount; ++track) {
    // A cell shows the first item of its key, so each key must yield at least one. The flag is
    // false for display, whereas the real claim in GetFundReward passes true.
    const ItemPtr item =
        UserItemData_Utility::GetItemsByKeyList({rung.rewardKeys[track]}, /*getFnialReward=*/false).at(0);
    const bool isClaimable = fund.StateOf(index, track) == Fund::kClaimable;
    // The enum value is used as the page number, so the order of CellState must match the pages of
    // the cell.
    shown[track]->m_state->SetIndex(fund.StateOf(index, track));
    shown[track]->m_type_bonus->SetIndex(track);
    shown[track]->m_n4->SetText(Lz().GetText("Common_018"));
    UICommon_Utility::FreshRewardItemAll(shown[track]->m_rewardItemAllBtn, item, {.isAddOnClickInfo = false});
    // The item's info opens on a tap only while the cell is not claimable; otherwise the same tap
    // would both claim and open the info.
    UICommon_Utility::FreshRewardItemAll(tapped[track]->m_rewardItemAllBtn, item, {.isAddOnClickInfo = !isClaimable});
    // A reused row may still carry a claim handler from another rung.
    tapped[track]->onClick.Clear();
    // Claims everything waiting on all the tracks, not this cell alone.
    if (isClaimable) OnClick(tapped[track], [this] { GetFundReward(); });
    FillTrackButton(*buttons[track], fund, track);
  }
}

void AllFundUI::FillTrackButton(UI_VipBtn& button, const Fund& fund, int track) {
  enum TrackPage { kForSale, kHasRewards, kDone };
  button.m_c1_Money->SetIndex(track);
  button.m_c2_NewPlay->SetIndex(track > 0);
  // Not bought wins over the rest. The free track counts as bought in every fund, so it never
  // reads as for sale.
  const TrackPage page = !fund.isBought[track] ? kForSale : fund.CanClaim(track) ? kHasRewards : kDone;
  button.m_c1->SetIndex(page);
  // A track that has nothing to claim yet, and never had, would read as claimed: it keeps its place in the row, unseen.
  const bool isShown = page != kDone || fund.HasClaimed(track);
  button.SetAlpha(isShown ? 1 : 0);
  // Alpha alone only hides the button from sight; this also keeps it from taking taps.
  button.SetTouchable(isShown);
  button.m_txt_GetAll->SetText(Lz().GetText("ShopUI_050"));
  button.m_txt_GetOver->SetText(Lz().GetText("VIPUI_015"));
  button.onClick.Clear();
  OnClick(&button, [this, track] { TapTrack(track); });
  // The free track has an empty shop id, so it must stop before the shop lookups.
  if (track == 0) return;

  const ShopDataHandler& shop = ShopDataHandler::Instance();
  button.m_title->SetText(shop.GetShopItemPrice(fund.shopIds[track]));
  // Read straight from the shop row, so the ids of the paid tracks must exist in the shop table.
  button.m_txt_OnSale->SetText(ToText(shop.Get(fund.shopIds[track])->Discount_UI) + "% ");
  button.m_txt_OnSaleTxt->SetText(Lz().GetText("ShopUI_003"));
}

void AllFundUI::TapTrack(int track) {
  // Read anew at the tap, since a purchase or a claim may have changed the state since the row was
  // drawn.
  const Fund fund(entranceType);
  if (!fund.isBought[track]) {
    Purchases::Buy(fund.shopIds[track]);
  } else if (fund.CanClaim(track)) {
    GetFundReward();
  } else {
    UI_Utility::ShowTip(Lz().GetText(kFundTexts[entranceType].nothingToClaim));
  }
}

void AllFundUI::GetFundReward() {
  // ClaimAll has marked and saved the rungs before the items are granted, so a second tap gets an
  // empty list and grants nothing.
  const ItemList items =
      UserItemData_Utility::GetItemsByKeyList(Fund(entranceType).ClaimAll(), /*getFnialReward=*/true);
  if (!items.empty()) Goods::AddRewardToUser(items);
  RefreshCurrentView();
}

Ptr<UI_FundTypeBtn> AllFundUI::TabOf(int type) const {
  // Indexed by Fund::Type, and the widget names run the other way: type 0 is m_btn_Three, type 2
  // is m_btn_One.
  return std::array{view->m_btn_Three, view->m_btn_Two, view->m_btn_One}.at(type);
}

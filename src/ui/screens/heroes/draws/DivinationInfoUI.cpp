/*
 * Turns the lottery tables into a list of odds, grouped by rarity with the highest on top. The
 * caller sets the page and gear level through ToInit, OnLoad wires the tabs, and a tap on a tab
 * sets cMode and calls RefreshRenderer. That collects the rows with UnitOdds or GearOdds, and
 * FillBlock draws one rarity with its total and its prizes.
 */
#include "ui/screens/heroes/draws/DivinationInfoUI.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/RewardKeys.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/heroes/draws/UnitDraws.h"
#include "views/UI_DivinationInfoUI.h"
#include "views/UI_ProDisCube.h"
#include "views/UI_ProDisplayItem.h"

REGISTER_SCREEN(DivinationInfoUI);

namespace {

struct PrizeOdds {
  std::string rewardKey;
  double percent;
  bool isCutOff = true;  ///< Whether decimals beyond the fourth are dropped rather than rounded.
};

std::string PercentText(const PrizeOdds& prize) {
  constexpr float kFourDecimals = 10000;
  const double cutOff = std::floor(static_cast<float>(prize.percent) * kFourDecimals) / double{kFourDecimals};
  return ToFixed(prize.isCutOff ? cutOff : prize.percent, 4) + "%";
}

/// By rarity, the highest first.
using OddsBlocks = std::map<int, std::vector<PrizeOdds>, std::greater<>>;

/// The units of a pool by rarity; its splinter rows join only a rarity that lists a unit already.
OddsBlocks UnitOdds(std::string_view unitPool, std::string_view splinterPool, std::string_view splinterType, int tab,
                    double toPercent) {
  const auto rows = [](std::string_view pool) { return LotteryDataHandler::Instance().GetLotteryDatasById(pool); };
  const auto add = [&](OddsBlocks& blocks, const LotteryData& row, int rarity) {
    // The scale also decides the shortening: hero rows are used as percentages already (toPercent
    // 1) and are cut off, king rows are fractions (toPercent 100) and are not. A king row of 0.025
    // gives 2.5.
    blocks[rarity].push_back({row.Bonus, row.Probability.at(tab) * toPercent, /*isCutOff=*/toPercent == 1});
  };
  OddsBlocks blocks;
  for (const Ptr<const LotteryData> row : rows(unitPool)) {
    const Ptr<const HeroData> unit = HeroDataHandler::Instance().Find(AfterFirst(row->Bonus, '_'));
    if (unit && row->Probability.at(tab) > 0) add(blocks, *row, unit->rare);
  }
  // This loop must come second, because it asks which rarities already have a block. Here the text
  // after the underscore is the rarity itself, and an empty splinterType lets rows of all types
  // through.
  for (const Ptr<const LotteryData> row : rows(splinterPool)) {
    const bool isSplinter = splinterType.empty() || BeforeFirst(row->Bonus, '_') == splinterType;
    const int rarity = ParseInt(AfterFirst(row->Bonus, '_'));
    if (isSplinter && blocks.contains(rarity) && row->Probability.at(tab) > 0) add(blocks, *row, rarity);
  }
  return blocks;
}

/// The gears of a rarity share its odds evenly.
OddsBlocks GearOdds(int level) {
  OddsBlocks blocks;
  for (const Ptr<const LotteryData> row :
       LotteryDataHandler::Instance().GetLotteryDatasById(UnitDraws::GearPoolOf(level))) {
    if (row->Probability.at(0) <= 0) continue;
    const int rarity = ParseInt(AfterFirst(row->LotteryID, '_'));
    const auto gears = FunGearDataHandler::Instance().GetAllFunGearByRare(rarity);
    // An entry of 10 percent over four gears gives 2.5 each. The block is made inside the loop, so
    // a rarity without gears leaves no empty block and causes no division by zero.
    for (const auto& gear : gears)
      blocks[rarity].push_back({"FunGear_" + gear->ID, double{row->Probability[0]} / gears.size()});
  }
  return blocks;
}

void FillBlock(UI_ProDisCube& block, int rarity, const std::vector<PrizeOdds>& prizes, bool isGears) {
  constexpr int kPrizesPerRow = 5;
  constexpr float kRowHeight = 122;
  double total = 0;
  // The sum uses the full odds, so it can differ slightly from adding up the shortened figures in
  // the cells.
  for (const PrizeOdds& prize : prizes) total += prize.percent;

  block.m_quality->SetIndex(rarity);
  block.m_InfoF1->SetText(isGears ? UICommon_Utility::GetGearRareName(rarity) : UICommon_Utility::GetRareName(rarity));
  block.m_InfoF3->SetText((isGears ? ToFixed(total, 2) : ToDecimals(total, 4)) + "%");
  // Rounds up to whole rows: 7 prizes give (7 + 4) / 5 = 2 rows, a height of 244.
  block.m_List->SetHeight(static_cast<float>((Count(prizes) + kPrizesPerRow - 1) / kPrizesPerRow) * kRowHeight);
  block.m_List->SetRenderer<UI_ProDisplayItem>([prizes](int index, Ptr<UI_ProDisplayItem> cell) {
    const PrizeOdds& prize = prizes.at(index);
    UICommon_Utility::FreshRewardItemAll(cell->m_ItemBtn,
                                         UserItemData_Utility::CreatUserItemDataByKey(prize.rewardKey + "_1"),
                                         {.isShowName = true, .isShowNumber = false});
    cell->m_proText->SetText(PercentText(prize));
  });
  block.m_List->SetItemCount(Count(prizes));
}

/// The draw count of the guarantee that a tab after the first shows.
std::string GuaranteeOf(int mainPage, int tab) {
  // Heroes have two guarantees, 10 on tab 1 and 100 on tab 2; tab 1 of the kings shows 100.
  return mainPage == DivinationUI::kHeroDraw && tab == 1 ? "10" : "100";
}

}  // namespace

void DivinationInfoUI::ToInit(int page, int level) {
  mainPage = page;
  funGearLevel = level;
}

void DivinationInfoUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_CloseBtn);
  HideOnClick(view->m_closeBtn2);
  // A screen opened again starts on the first tab, whatever was chosen last time.
  cMode = 0;
  int tab = 0;
  for (const Ptr<UI_DivinatTabBtn> button : {view->m_tabList->m_t1, view->m_tabList->m_t2, view->m_tabList->m_t3}) {
    button->m_name->SetText(tab == 0 ? Lz().GetText("DivinationInfoUI_006")
                                     : Lz().GetTextByParam("DivinationInfoUI_007", {GuaranteeOf(mainPage, tab)}));
    // The capture takes the number before the increment, so the three buttons keep 0, 1 and 2.
    OnClick(button, [this, chosen = tab++] {
      cMode = chosen;
      RefreshRenderer();
    });
  }
  view->m_tabList->m_t3->SetVisible(mainPage == DivinationUI::kHeroDraw);
  RefreshRenderer();
}

void DivinationInfoUI::ShowTabs() {
  const bool isGears = mainPage == DivinationUI::kGearDraw;
  view->m_cisDiv->SetIndex(isGears);
  view->m_tabList->m_t1->m_choose->SetIndex(cMode == 0);
  view->m_tabList->m_t2->m_choose->SetIndex(cMode == 1);
  view->m_tabList->m_t3->m_choose->SetIndex(cMode == 2);
  view->m_title->SetText(isGears      ? Lz().GetTextByParam("DivinationInfoUI_008", {ToText(funGearLevel)})
                         : cMode == 0 ? Lz().GetText("DivinationInfoUI_001")
                                      : Lz().GetTextByParam("DivinationInfoUI_004", {GuaranteeOf(mainPage, cMode)}));
}

void DivinationInfoUI::RefreshRenderer() {
  using namespace UnitDraws;
  ShowTabs();
  const bool isGears = mainPage == DivinationUI::kGearDraw;
  // cMode is the column read from Probability, so the tabs must keep the order of the table's
  // columns. Kings pass one pool twice because units and splinters share it; gears ignore cMode
  // and read column 0.
  const OddsBlocks blocks = isGears ? GearOdds(funGearLevel)
                            : mainPage == DivinationUI::kKingDraw
                                ? UnitOdds(kKingPool, kKingPool, UserItemType::KingSplinter, cMode, 100)
                                : UnitOdds(kHeroPool, kSplinterPool, "", cMode, 1);
  view->m_List->SetRenderer<UI_ProDisCube>([blocks, isGears](int index, Ptr<UI_ProDisCube> block) {
    const auto& [rarity, prizes] = *std::next(blocks.begin(), index);
    FillBlock(*block, rarity, prizes, isGears);
  });
  view->m_List->SetItemCount(Count(blocks));
}

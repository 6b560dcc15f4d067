/*
 * Runs the three pages of the draw screen: they show costs and guarantees, take payment, draw, and
 * hand the prizes to DivinationUI::StartDraw, which grants and presents them. Load wires the
 * buttons of a fresh view, while RefreshRenderer redraws the figures and is called again and
 * again. Kings cost coupons and heroes cost gems, both taken and drawn on the spot; gears are
 * drawn by a request whose answer brings the prizes. Heroes and gears also offer a video draw and
 * a row of chests.
 */
#include "ui/screens/heroes/draws/DivinationPages.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/Shortfalls.h"
#include "playerdata/draws/UserDivinationData_Utility.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/tasks/TaskCounters.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "services/requests/GameRequests.h"
#include "ui/screens/heroes/draws/DivinationInfoUI.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/heroes/draws/UnitDraws.h"
#include "ui/screens/heroes/gears/FunGearLotteryInfoUI.h"
#include "views/UI_DivinationUI.h"

namespace {

using UserItemData_Utility::GetItemCount;

// The values are indexes into m_c1_CurrencyType, so they must match the view and need not be
// consecutive.
enum CurrencyPage { kGems = 1, kGearCoupons = 3, kKingCoupons = 5 };
constexpr int kTen = 10;

template <class Button>
void ShowCost(Button& button, CurrencyPage currency, std::string_view text, bool isShort) {
  button.m_c2->SetIndex(isShort);
  button.m_CurrencyCom->m_c1_CurrencyType->SetIndex(currency);
  button.m_CurrencyCom->m_c1_ShowRed->SetIndex(isShort);
  UICommon_Utility::CurrencyComText(button.m_CurrencyCom, text);
}

void ShowGemCost(UI_DivLotBlueBtn& button, int price) {
  ShowCost(button, kGems, ToText(price), GetItemCount(UserItemType::Gem) < price);
}

std::string DrawsText(int count) { return Lz().GetTextByParam("FunGearUI_005", {ToText(count)}); }

void WireChests(DivinationUI& ui, const VideoChests& chests, UI_ProgressReward& bar) {
  // The chests belong to a page object that outlives the view, while the listener sits on the very
  // bar it refers to. The refresh at the end shows the result of the tap at once.
  bar.m_chestList->onClickItem.Set(&bar, [&ui, &chests, &bar](const ui::TouchEvent& tap) {
    PlaySound(SoundAssetsEnum::Click);
    chests.ClickChest(bar, bar.m_chestList->IndexOf(tap.item));
    ui.RefreshRenderer();
  });
}

void ShowOdds(DivinationUI::DrawPage page) {
  // ToInit comes first, since the odds screen reads the page while it loads. The level is 0
  // because the gear page opens its own info screen and does not pass through here.
  GetUI<DivinationInfoUI>()->ToInit(page, 0);
  ShowUI<DivinationInfoUI>();
}

/// Shows the video draw, and reports its offer the first time that the page shows it.
void ReportVideoOffer(const VideoDraw& draw, UI_DivLotYellowBtn& button, bool& isReported) {
  // Show comes first in the condition, so a hidden offer does not use up the one report. The flag
  // matters because the screen refreshes about twice a second.
  if (draw.Show(button) && !std::exchange(isReported, true)) TrackSdkUtility::ad_show(draw.position);
}

// Built anew for each use, so that the day's count and the video time are current.
VideoDraw HeroVideoDraw() {
  using namespace UserDivinationData_Utility;
  return {"Divination",    ToInt(GameRule("LotteryPrice").F1), ToInt(GameRule("LotteryDailyAdLimit").F1),
          GetDayLottery(), GetDivinationByVideTime(),          SetDivinationByVideTime};
}

VideoDraw GearVideoDraw() {
  using namespace UserFunGearData_Utility;
  return {"FunGearVideoLottery",
          ToInt(GameRule("LotteryPrice").F4),
          ToInt(GameRule("LotteryDailyAdLimit").F2),
          GetDayLottery(),
          GetFunGearByVideTime(),
          SetFunGearByVideTime};
}

}  // namespace

void DivinationSonKing::Load() {
  UI_DivKingCom& page = *ui.view->m_kingCom;
  page.m_lottery1->m_title->SetText(DrawsText(1));
  ui.OnClick(page.m_lottery1, [this] { lotteryClick(1); });
  ui.OnClick(page.m_lottery10, [this] { lotteryClick(kTen); });
  ui.OnClick(ui.view->m_KingInfoBtn, [] { ShowOdds(DivinationUI::kKingDraw); });
}

void DivinationSonKing::RefreshRenderer() {
  constexpr int kGuarantee = 100;
  UI_DivKingCom& page = *ui.view->m_kingCom;
  const int coupons = GetItemCount(UserItemType::KingCoupon);
  const int drawn = ToInt(UserTaskData_Utility::GetSingleTaskCount(KVkeyType::CommonKingLottery100));
  // Shows the draws that are left: with 30 drawn, 100 - 30 = 70.
  page.m_lotteryInfo->SetText(Lz().GetTextByParam("DivinationUI_011", {ToText(kGuarantee - drawn)}));
  ui.view->m_KingCupText->SetText(ToText(coupons));
  ShowCost(*page.m_lottery1, kKingCoupons, fmt::format("{}/1", coupons), coupons < 1);
  ShowCost(*page.m_lottery10, kKingCoupons, fmt::format("{}/{}", coupons, kTen), coupons < kTen);
}

// Coupons are checked, then taken, and only then are the kings drawn, so a refused tap costs
// nothing. The draw is tracked before StartDraw, because granting there changes the records.
void DivinationSonKing::lotteryClick(int count) {
  if (GetItemCount(UserItemType::KingCoupon) < count) {
    UI_Utility::ShowTip(Lz().GetText("Tip_044"));
    return UICommon_Utility::ShowItemInfoById(UserItemType::KingCoupon);
  }
  UserItemData_Utility::ReduceUserItemCount(UserItemType::KingCoupon, count);
  const ItemList kings = UnitDraws::DrawKings(count);
  TrackSdkUtility::summon_king(kings);
  ui.StartDraw(kings);
}

DivinationSonHero::DivinationSonHero(DivinationUI& ui)
    : chests("AstDailyAdChest", UserDivinationData_Utility::GetDivinationData,
             UserDivinationData_Utility::SetDivinationChestGet),
      ui(ui) {}

void DivinationSonHero::Load() {
  UI_DivHeroCom& page = *ui.view->m_heroCom;
  page.m_videoLottery->m_n4->SetText(DrawsText(1));
  page.m_lottery1->m_n4->SetText(DrawsText(1));
  ui.OnClick(page.m_lottery1, [this] { LotteryFun(1, ToInt(GameRule("LotteryPrice").F2)); });
  ui.OnClick(page.m_lottery10, [this] { LotteryFun(kTen, ToInt(GameRule("LotteryPrice").F3)); });
  ui.OnClick(page.m_videoLottery, [this] {
    // The draw is counted first, so that the refresh inside StartDraw can already show the new
    // count. A price of 0 passes the gem check even with an empty balance, and takes nothing.
    HeroVideoDraw().Offer([this] {
      UserDivinationData_Utility::SetDayLottery();
      LotteryFun(1, 0);
    });
  });
  ui.OnClick(ui.view->m_HeroInfoBtn, [] { ShowOdds(DivinationUI::kHeroDraw); });
  WireChests(ui, chests, *page.m_objProgressReward);
  // Lets a newly opened screen report its video offer again.
  isAdShown = false;
}

void DivinationSonHero::RefreshRenderer() {
  using namespace UserDivinationData_Utility;
  UI_DivHeroCom& page = *ui.view->m_heroCom;
  // Both lines show what is left until a guarantee: a rule of 10 with a count of 4 shows 6.
  page.m_lotteryInfo1->SetText(
      Lz().GetTextByParam("DivinationUI_003", {ToText(ToInt(GameRule("LotteryFloorsN").F1) - GetDivinationNData())}));
  page.m_lotteryInfo2->SetText(Lz().GetTextByParam(
      "DivinationUI_004", {ToText(ToInt(GameRule("LotteryFloorsRareN").F2) - GetDivinationMData())}));
  ShowGemCost(*page.m_lottery1, ToInt(GameRule("LotteryPrice").F2));
  ShowGemCost(*page.m_lottery10, ToInt(GameRule("LotteryPrice").F3));
  ReportVideoOffer(HeroVideoDraw(), *page.m_videoLottery, isAdShown);
  chests.Show(*page.m_objProgressReward);
}

void DivinationSonHero::LotteryFun(int count, int price) {
  if (GetItemCount(UserItemType::Gem) < price) return UICommon_Utility::ShowDemTip();
  UserItemData_Utility::ReduceUserItemCount(UserItemType::Gem, price, "DivinationSonHero");
  const ItemList heroes = UnitDraws::DrawHeroes(count);
  TrackSdkUtility::Astro(heroes);
  // Ten draws count as ten towards the task, and a video draw as one.
  UserTaskData_Utility::AddTaskTrackingID("Horoscope", count);
  ui.StartDraw(heroes);
}

DivinationSonFunGear::DivinationSonFunGear(DivinationUI& ui)
    : chests("GearDailyAdChest", UserFunGearData_Utility::GetFunGearGetData,
             UserFunGearData_Utility::SetFunGearChestGet),
      ui(ui) {}

void DivinationSonFunGear::Load() {
  UI_DivFunGearCom& page = *ui.view->m_funGearCom;
  page.m_videoLottery->m_n4->SetText(DrawsText(2));
  ui.OnClick(page.m_lottery1, [this] { Lottery(Game_Gacha::kSingleDraw, 1); });
  ui.OnClick(page.m_lottery10, [this] { Lottery(Game_Gacha::kTenDraws, kTen); });
  // Unlike on the hero page, nothing is counted here: Lottery records the video draw once the
  // answer reports success.
  ui.OnClick(page.m_videoLottery, [this] { GearVideoDraw().Offer([this] { Lottery(Game_Gacha::kVideoDraw, 1); }); });
  ui.OnClick(ui.view->m_GearInfoBtn, [] { ShowUI<FunGearLotteryInfoUI>(); });
  WireChests(ui, chests, *page.m_objProgressReward);
  isAdShown = false;
}

void DivinationSonFunGear::RefreshRenderer() {
  UI_DivFunGearCom& page = *ui.view->m_funGearCom;
  const int coupons = GetItemCount(UserItemType::GearCoupon);
  // With 4 coupons the button offers 4 draws and reads 4/4, with 15 it offers 10 and reads 15/10.
  // With none it offers one draw for gems.
  const int draws = Clamp(coupons, 1, kTen);
  page.m_lottery1->m_n4->SetText(DrawsText(draws));
  page.m_lottery1->m_c1->SetIndex(coupons > 0);
  if (coupons > 0) {
    ShowCost(*page.m_lottery1, kGearCoupons, fmt::format("{}/{}", coupons, draws), /*isShort=*/false);
  } else {
    ShowGemCost(*page.m_lottery1, ParseInt(GameRule("LotteryPrice").F6));
  }
  ShowGemCost(*page.m_lottery10, ParseInt(GameRule("LotteryPrice").F7));
  ReportVideoOffer(GearVideoDraw(), *page.m_videoLottery, isAdShown);
  chests.Show(*page.m_objProgressReward);
  UpdateLotteryLevelDisplay();
}

// Sends the request and does the rest when the answer arrives; nothing is taken beforehand, so a
// failed call needs no refund. The page object outlives the view and StartDraw checks for a closed
// screen, so a late answer still grants its prizes.
void DivinationSonFunGear::Lottery(int lotteryType, int trackCount) {
  const auto onAnswer = [this, lotteryType, trackCount](const Gacha_ResponeData& answer) {
    // Tested before the general failure, so that a lack of gems gets its own tip.
    if (answer.code == NetCode::Notenough) return UICommon_Utility::ShowDemTip();
    if (answer.code != NetCode::Success) return UI_Utility::ShowTip(Lz().GetText("Tip_016"));

    if (lotteryType == Game_Gacha::kVideoDraw) UserFunGearData_Utility::SetDayLottery();
    if (answer.gem) UserItemData_Utility::UpdateUserItem(answer.gem);
    TrackSdkUtility::skill_card_draw(trackCount, answer);
    ui.StartDraw(answer.rewardList);
  };
  Game_Gacha::Call(lotteryType, onAnswer, {}, /*showWait=*/true);
}

/// The ring fills from a sliver to nearly its end; the needle joins it once the fill shows.
void DivinationSonFunGear::ShowDial(UI_LotteryFunGearCardBar& gauge, float share, bool isFull) {
  constexpr float kEmptyFill = 0.03f, kFillSpan = 0.44f, kNeedleShowsAbove = 0.05f;
  constexpr float kNeedleStart = -2, kNeedleSpan = -150;
  // Half a level gives a fill of 0.03 + 0.44 * 0.5 = 0.25 and a needle at -2 - 75 = -77. Share 1
  // alone would stop at 0.47, so a full gauge is set to 1 separately, without a needle.
  const float fill = isFull ? 1 : kEmptyFill + kFillSpan * share;
  gauge.m_bar->SetFillAmount(fill);
  gauge.m_followBar->SetVisible(!isFull && fill > kNeedleShowsAbove);
  gauge.m_followBar->SetRotation(kNeedleStart + kNeedleSpan * share);
}

void DivinationSonFunGear::UpdateLotteryLevelDisplay() {
  UI_LotteryFunGearCardBar& gauge = *ui.view->m_LotteryFunGearCardBar;
  const auto [index, band] = UserFunGearData_Utility::GetLotteryLevelInfo();
  const bool isTop = index + 1 >= FunGearLotteryInfoUI::kTopLevel;
  // The saved count runs across all levels, so the threshold of this level is taken off: 70 draws
  // with a threshold of 50 leave 20 in the band.
  const int drawn = UserDoc().funGear.lotteryCount - GameRuleDataHandler::Instance().GetFunGearLvList().at(index);
  gauge.m_LotteryLevelText->SetText(Lz().GetText("FunGearUI_011") + ToText(index + 1));
  gauge.m_countText->SetText(isTop ? "MAX" : fmt::format("{}/{}", drawn, band));
  // At the top level the gauge counts as full, and the band is not used as a divisor.
  const float share = isTop ? 1 : static_cast<float>(drawn) / static_cast<float>(band);
  ShowDial(gauge, share, isTop);
}

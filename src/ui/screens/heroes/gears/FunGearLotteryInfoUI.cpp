/*
 * Shows the chances of the gear draw for one level at a time, starting at the level the player has
 * reached. The arrows and the first load all go through FreshUI, which sets the level and redraws
 * the four values from that level's pool. The info button passes the level on display to the odds
 * window.
 */
#include "ui/screens/heroes/gears/FunGearLotteryInfoUI.h"

#include "config/tables/lottery/LotteryData.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "ui/screens/heroes/draws/DivinationInfoUI.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/heroes/draws/UnitDraws.h"
#include "views/UI_FunGearLotteryInfoUI.h"

REGISTER_SCREEN(FunGearLotteryInfoUI);

int FunGearLotteryInfoUI::ReachedLevel() {
  // The stored index starts at 0, so index 0 is level 1, and an index of 12 is held at level 10.
  return Clamp(UserFunGearData_Utility::GetLotteryLevelInfo().index + 1, 1, kTopLevel);
}

void FunGearLotteryInfoUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn);
  HideOnClick(view->m_closeBtn2);
  OnClick(view->m_leftBtn, [this] { FreshUI(nowLevel - 1); });
  OnClick(view->m_rightBtn, [this] { FreshUI(nowLevel + 1); });
  OnClick(view->m_infoBtn, [this] {
    GetUI<DivinationInfoUI>()->ToInit(DivinationUI::kGearDraw, nowLevel);
    ShowUI<DivinationInfoUI>();
  });
  int rarity = 0;
  for (const Ptr<ui::TextField> name : {view->m_n6, view->m_n7, view->m_n8, view->m_n9}) {
    name->SetText(UICommon_Utility::GetGearRareName(++rarity));
  }
  FreshUI(ReachedLevel());
}

void FunGearLotteryInfoUI::FreshUI(int level) {
  // The clamp keeps nowLevel within 1 to 10 whatever an arrow asks for.
  nowLevel = Clamp(level, 1, kTopLevel);
  view->m_LevelText->SetText(UICommon_Utility::LevelText(nowLevel));
  view->m_leftBtn->SetVisible(nowLevel > 1);
  view->m_rightBtn->SetVisible(nowLevel < kTopLevel);

  const auto rows = LotteryDataHandler::Instance().GetLotteryDatasById(UnitDraws::GearPoolOf(nowLevel));
  size_t index = 0;
  for (const Ptr<ui::TextField> value : {view->m_value1, view->m_value2, view->m_value3, view->m_value4}) {
    // Values are matched to the rarity names by position, so the pool's rows must run from rarity
    // 1 to 4. A missing row shows 0.00%.
    value->SetText(ToFixed(index < rows.size() ? rows[index]->Probability.at(0) : 0, 2) + "%");
    ++index;
  }
}

/*
 * Fills the rules pop-up once, when it loads: a list of fixed text lines, and five reward rows
 * built from the current season's bonus rule. ShowTier draws each row from a tier number, a wave
 * count and a comma-separated string of reward keys.
 */
#include "ui/screens/lobby/endless/EndlessRuleUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/inventory/RewardKeys.h"
#include "views/UI_EndlessRuleUI.h"
#include "views/UI_obj_RewardRuleItem.h"

REGISTER_SCREEN(EndlessRuleUI);

namespace {

constexpr std::array kRuleLines{"EndlessUI_013", "EndlessUI_014", "EndlessUI_015", "EndlessUI_016", "EndlessUI_017"};

// The keys are split with empty pieces dropped, so an empty string or a trailing comma adds no
// reward.
void ShowTier(UI_RuleRewardItem& row, int tier, float everyWaves, std::string_view rewardKeys) {
  row.m_c1->SetIndex(tier);
  row.m_txt_Number->SetText(ToText(everyWaves));
  UICommon_Utility::FreshRewardItemList(row.m_list_Reward,
                                        UserItemData_Utility::CreatUserItemListByKey(SplitNonEmpty(rewardKeys, ',')),
                                        /*isShowName=*/false, /*isShowNumber=*/false);
}

}  // namespace

void EndlessRuleUI::OnLoad() {
  PopIn();
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Hide(); });
  view->m_list_Info->SetRenderer<UI_obj_RewardRuleItem>([](int index, Ptr<UI_obj_RewardRuleItem> line) {
    line->m_txt_InfoOne->SetText(Lz().GetText(kRuleLines.at(index)));
  });
  view->m_list_Info->SetItemCount(Count(kRuleLines));

  const GameRuleData& bonus = *UserEndlessData_Utility::GetCurrentSeasonEndlessModeBonusRule();
  // The first row's wave count is a fixed 1, as the rule has no field for it. For the others, tier
  // t takes its count from field t and its rewards from field t + 5: tier 2 reads F2 and F7.
  ShowTier(*view->m_obj_RewardItemOne, 0, 1, bonus.F5);
  ShowTier(*view->m_obj_RewardItemTwo, 1, bonus.F1, bonus.F6);
  ShowTier(*view->m_obj_RewardItemThree, 2, bonus.F2, bonus.F7);
  ShowTier(*view->m_obj_RewardItemFour, 3, bonus.F3, bonus.F8);
  ShowTier(*view->m_obj_RewardItemFive, 4, bonus.F4, bonus.F9);
}

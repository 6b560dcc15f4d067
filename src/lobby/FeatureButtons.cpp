/*
 * Sets the lobby's buttons from two facts about each feature: whether its gate is open and whether
 * its unlock announcement is still pending. Arrange first handles the buttons with fixed places,
 * then stacks the two columns from one shared top and fits a backdrop to each. It keeps no state,
 * so it can run again whenever a gate or an announcement changes.
 */
#include "lobby/FeatureButtons.h"

#include "config/vocabulary/FunName.h"
#include "lobby/UnlockAnnouncements.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/stages/StageProgress.h"
#include "views/UI_CoverUI.h"

namespace FeatureButtons {
namespace {

constexpr float kPitch = 108;
constexpr float kBackdropLead = 65;
constexpr float kBackdropPadding = 30;

/// The pages of the group around the chest.
enum MiddlePage { kPatrolAndRanking, kChestOnly, kPatrolOnly, kRankingOnly };

struct Entry {
  Ptr<ui::Widget> button;
  std::string_view feature;
};

/// A button that waits for its announcement keeps its place, for that flies there.
void CompactFunBtn(std::initializer_list<Entry> column, float top, ui::Widget& backdrop,
                   const UnlockAnnouncements& announcements) {
  float height = 0;
  for (const auto& [button, feature] : column) {
    const bool isOpen = UserData_Utility::IsUnUnlock(feature);
    button->SetVisible(isOpen && !announcements.IsPending(feature));
    // A closed feature takes no slot, so the buttons after it close the gap.
    if (!isOpen) continue;
    button->SetY(top + height);
    height += kPitch;
  }
  // With three open features and a top of 200, the buttons stand at 200, 308 and 416, and the
  // backdrop starts at 135 and is 354 high. With none open the height stays 0 and the backdrop is
  // hidden.
  backdrop.SetVisible(height > 0);
  backdrop.SetY(top - kBackdropLead);
  backdrop.SetHeight(height + kBackdropPadding);
}

void FunBtnVisible(UI_CoverUI& cover, const UnlockAnnouncements& announcements) {
  const auto isReady = [&](std::string_view feature) {
    return UserData_Utility::IsUnUnlock(feature) && !announcements.IsPending(feature);
  };
  cover.m_TimeLimitedBuffBtn->SetVisible(isReady(FunName::TimeLimitBuff));
  cover.m_btn_DailyHero->SetVisible(isReady(FunName::DailyBuff));
  // These two buttons stay visible; the lock goes to page 0 when the feature is ready and to page
  // 1 otherwise.
  cover.m_btnDifficulty->m_cLock->SetIndex(!isReady(FunName::Degree));
  cover.m_btn_Endless->m_cLock->SetIndex(!isReady(FunName::EndLess));

  const bool ranking = isReady(FunName::Ranked) && !UserStageData_Utility::IsMainLevelPass();
  if (isReady(FunName::Patrol)) {
    cover.m_midFunCom->m_c1->SetIndex(ranking ? kPatrolAndRanking : kPatrolOnly);
  } else {
    cover.m_midFunCom->m_c1->SetIndex(ranking ? kRankingOnly : kChestOnly);
  }
}

}  // namespace

void Arrange(UI_CoverUI& cover, const UnlockAnnouncements& announcements) {
  FunBtnVisible(cover, announcements);
  const float top = cover.m_funBtnPos->Y();
  CompactFunBtn({{cover.m_fundBtn, FunName::Fun},
                 {cover.m_vipBtn, FunName::Vip},
                 {cover.m_CoverFirstChargePackBtn, FunName::FirstBuy},
                 {cover.m_btn_TimePack, FunName::StageGift},
                 {cover.m_CycleGiftBagBtn, FunName::CycleGiftBag}},
                top, *cover.m_leftBottom, announcements);
  CompactFunBtn({{cover.m_TaskBtn, FunName::Task},
                 {cover.m_btn_archiveUI, FunName::Archive},
                 {cover.m_btn_Sticker, FunName::Sticker},
                 {cover.m_btn_PiggyBank, FunName::PiggyBank},
                 {cover.m_CycleSprintBtn, FunName::CycleSprint},
                 {cover.m_CycleChallengerBtn, FunName::CycleChallenger},
                 {cover.m_CycleExplorationBtn, FunName::CycleExploration}},
                top, *cover.m_rightBottom, announcements);
}

}  // namespace FeatureButtons

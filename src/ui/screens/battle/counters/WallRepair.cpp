// The overlay's wall repair, which costs a video or a coupon.
#include "battle/combat/BuffUtility.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/game/SingleComponent.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/inventory/Inventory.h"
#include "services/analytics/BattleEvents.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "views/UI_InGameRestraintInfoUI.h"

namespace {

// Added before the video and taken off after it, so both places must use the same amount.
constexpr float kShieldDuringVideo = 1'000'000;
constexpr float kRepairSeconds = 10;
constexpr float kWarningReturnsAfter = 1.7f;
enum RepairPrice { kForVideo, kForCoupon, kForFree };

bool HoldsCoupon() { return UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) > 0; }

}  // namespace

void InGameRestraintInfoUI::RepairWallBtnDisplay(const FormationComponent& formation) {
  // With no repair left, the button's content is left untouched.
  if (formation.repairWallTime < 1) return;
  UI_RepairWallBtn& button = *view->m_repairWallBtn;
  button.m_countTxt->SetText(fmt::format("{}/{}", formation.repairWallTime, formation.repairWallMaxTime));
  button.m_countTxt->SetVisible(formation.repairWallMaxTime != 1);
  // The tutorial's free repair comes before a coupon, and a coupon before a video.
  button.m_isNoAdCoupon->SetIndex(wallRepairGuide ? kForFree : HoldsCoupon() ? kForCoupon : kForVideo);
}

// Offers nothing for a wall that is missing or dead. The tutorial's repair is applied at once and
// uses up its flag; otherwise the wall is shielded and time stopped until the reward flow calls
// back.
void InGameRestraintInfoUI::RepairWallHpAd() {
  const Ref<FormationComponent> board = SingleComponent<FormationComponent>();
  const Ref<UnitComponent> wall = board ? GameCore::World()->Get<UnitComponent>(board->WallID) : nullptr;
  if (!wall || wall->hp <= 0 || wall->isDead) return;
  if (std::exchange(wallRepairGuide, false)) return RepairWall(*board);

  wall->shield += kShieldDuringVideo;
  UI_Utility::ShowShortPauseWait(0.5f);
  MyTime::timeScale = 0;

  const auto resume = [wall] {
    UI_Utility::HideShortPauseWait();
    // Other shield stays, and what was absorbed meanwhile is not owed: 50 before the video and 200
    // absorbed leave 999,850, and taking off 1,000,000 stops at 0. The wall is checked again
    // because it may be gone by now.
    if (wall) wall->shield = std::max(0.0f, wall->shield - kShieldDuringVideo);
  };
  const auto onWatched = [this, board, resume] {
    // The repair buff goes on before `resume` takes the shield away.
    if (board && view) RepairWall(*board);
    resume();
    const Ptr<LevelComponent> level = SingleComponent<LevelComponent>();
    if (level && !HoldsCoupon()) TrackSdkUtility::battle_vd_down(kRepairVideo, *level);
  };
  UI_Utility::GetRewardBtnFun(onWatched, kRepairVideo, /*needNoAdCoupon=*/1, /*leftVideoCount=*/1, resume);
}

// A missing wall returns before the count drops, so no repair is spent on nothing. The count drops
// before the button is redrawn, so that it shows the new number.
void InGameRestraintInfoUI::RepairWall(FormationComponent& formation) {
  const Ptr<EcsEntity> wall = GameCore::World()->GetEntityByID(formation.WallID);
  if (!wall) return;
  --formation.repairWallTime;
  RepairWallBtnDisplay(formation);
  warnDelayShowTime = kWarningReturnsAfter;
  view->m_info->m_ShowWarn->SetIndex(0);
  BuffUtility::AddBuffToTarget(wall, "WallAdsRepair", /*isOnLyBuff=*/true, kRepairSeconds);
}

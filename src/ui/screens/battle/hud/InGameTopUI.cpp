/*
 * Controls how fast the battle runs. The clock's `speedScale` is the speed in force, while the
 * player's saved choice is kept apart and restored on loading. A press changes speed under a card
 * or an open time window, and otherwise has to open a window first. A check about once a second
 * drops the speed when the window has lapsed, and endless fast-forward runs beside all this
 * without a window.
 */
#include "ui/screens/battle/hud/InGameTopUI.h"

#include "battle/ai/endless/InftUtility.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/TimeComponent.h"
#include "ecs/game/SingleComponent.h"
#include "kernel/MyTime.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserSpeedTimeData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "services/analytics/SimTrackUtility.h"
#include "ui/screens/battle/hud/PieceInfo.h"
#include "ui/screens/battle/hud/WaveRewardBox.h"
#include "ui/screens/battle/pause/GameInftPausedUI.h"
#include "ui/screens/battle/pause/GamePausedUI.h"
#include "views/UI_InGameTopUI.h"

REGISTER_SCREEN(InGameTopUI);

namespace {

constexpr std::string_view kSpeedVideo = "inGameSpeed";

bool IsSpeedWindowOpen() { return UserSpeedTimeData_Utility::GetSpeedTime() >= MyTime::SystemTime(); }

float CurrentSpeed() {
  const Ptr<TimeComponent> clock = SingleComponent<TimeComponent>();
  return clock ? clock->speedScale : 1;
}

void RunAtSpeed(float speed) {
  if (const Ptr<TimeComponent> clock = SingleComponent<TimeComponent>()) clock->speedScale = speed;
}

/// Later battles start at this speed too.
void ChooseSpeed(float speed) {
  RunAtSpeed(speed);
  UserSpeedTimeData_Utility::SetSpeedScale(speed);
}

bool IsFastForwarding() {
  const Ptr<MainInGameUIComponent> hud = SingleComponent<MainInGameUIComponent>();
  return hud && hud->isInftSpeed;
}

}  // namespace

void InGameTopUI::OnLoad() {
  // Read first, because the refresh below and every press depend on these speeds.
  speeds = BattleSpeeds::Read();
  RunAtSpeed(UserSpeedTimeData_Utility::GetSpeedScale());
  if (InftUtility::IsAbleInftSpeed()) {
    view->m_cInftSpeed->SetIndex(1);
    // Comes after the saved speed is restored, so that fast-forward replaces it on the clock.
    SetFastForward(true);
  }
  RefreshSpeedBtn();

  OnClick(view->m_StopBtn, ShowPauseMenu);
  OnClick(view->m_speedBtn, [this] { PressSpeed(); });
  view->m_speedInftBtn->onClick.Set(whileLoaded, [this] { SetFastForward(!IsFastForwarding()); });
}

void InGameTopUI::OnUnLoad() { isGuideSpeed = false; }

void InGameTopUI::Update() {
  if (const Ptr<FormationComponent> board = SingleComponent<FormationComponent>())
    view->m_SkillPos->SetPage(board->isEditorMode ? "Center" : "Bottom");

  const bool hasRoom = !IsPieceInfoOpen();
  view->m_StopBtn->SetVisible(hasRoom);
  view->m_speedBtn->SetVisible(hasRoom);
  view->m_speedInftBtn->SetVisible(hasRoom);

  // Only the text is kept current here; whether it is visible is decided in `RefreshSpeedBtn`.
  if (const int64_t end = UserSpeedTimeData_Utility::GetSpeedTime(); end > MyTime::SystemTime())
    view->m_speedBtn->m_leftTimeText->SetText(Timestamp_Utility::GetRemainingTimeString(end));

  time += MyTime::deltaTime();
  if (time <= 1) return;
  time = 0;
  EndLapsedSpeed();
}

// Tries the ways in order: a free or already open window steps to the next speed, the tutorial
// opens a window without a video, and anyone else goes through the reward flow. Any press ends the
// tutorial's offer.
void InGameTopUI::PressSpeed() {
  if (speeds.IsFree() || IsSpeedWindowOpen()) {
    ChooseSpeed(speeds.After(CurrentSpeed()));
  } else if (isGuideSpeed) {
    OpenSpeedWindow();
  } else {
    const auto onWatched = [this] {
      OpenSpeedWindow();
      // The refresh at the end of `PressSpeed` may run before the reward arrives, so the callback
      // needs its own.
      RefreshSpeedBtn();
      SimTrackUtility::InGameVideo_SpeedUp();
    };
    UI_Utility::GetRewardBtnFun(onWatched, kSpeedVideo, /*needNoAdCoupon=*/1);
  }
  RefreshSpeedBtn();
  isGuideSpeed = false;
}

void InGameTopUI::OpenSpeedWindow() {
  UserSpeedTimeData_Utility::SetSpeedTime();
  // From normal speed a new window goes straight to the vip speed; from any other it returns to 1.
  ChooseSpeed(CurrentSpeed() == 1 ? speeds.vip.factor : 1);
}

// Switching on changes only the clock and leaves the saved choice alone. Switching off goes
// through `ChooseSpeed`, so 1 is saved too and later battles start with it.
void InGameTopUI::SetFastForward(bool isOn) {
  const Ptr<MainInGameUIComponent> hud = SingleComponent<MainInGameUIComponent>();
  if (!hud) return;
  hud->isInftSpeed = isOn;
  view->m_speedInftBtn->m_speedType->SetIndex(isOn);
  if (isOn)
    RunAtSpeed(InftUtility::RealityInftSpeed());
  else
    ChooseSpeed(1);
}

/// The saved choice stays, and returns with the next window or card.
void InGameTopUI::EndLapsedSpeed() {
  // Fast-forward is exempt because it needs neither card nor window; without this test it would be
  // reset within about a second.
  if (speeds.IsFree() || IsSpeedWindowOpen() || IsFastForwarding()) return;
  RunAtSpeed(1);
  RefreshSpeedBtn();
}

void InGameTopUI::RefreshSpeedBtn() {
  // The reward callback can arrive after the screen has closed.
  if (!view) return;
  UI_SpeedUpBtn& button = *view->m_speedBtn;
  const bool isLocked = !speeds.IsFree() && !IsSpeedWindowOpen();
  const bool takesCoupon = isLocked && UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) > 0;
  // Coupon and video exclude each other, and the coupon goes first. The tutorial suppresses only
  // the video icon.
  const bool takesVideo = isLocked && !takesCoupon && !isGuideSpeed;

  button.m_info->SetText(speeds.LabelOf(CurrentSpeed()));
  button.m_isVip->SetIndex(UserVipData_Utility::IsAnyVipActive());
  button.m_isNoAdCoupon->SetIndex(takesCoupon);
  button.m_videoIcon->SetVisible(takesVideo);
  // The countdown belongs to a window, so players who speed up for free do not see it.
  button.m_leftTimeText->SetVisible(!speeds.IsFree() && !isLocked);

  // The flag is exchanged only once the video is really on offer and visible, so repeated
  // refreshes report it a single time until the flag is cleared below.
  if (takesVideo && button.IsVisible() && !std::exchange(isOneAd_Show, true)) TrackSdkUtility::ad_show(kSpeedVideo);
  if (takesCoupon && !button.IsVisible()) isOneAd_Show = false;
}

void InGameTopUI::InftWaveBox_Show(const std::vector<std::shared_ptr<UserItemData>>& rwList) {
  if (!view) return;
  view->m_InftWaveBox->SetVisible(true);
  view->m_tWaveBox->Play();
  FillWaveRewardBox(*view->m_InftWaveBox, rwList);
}

void InGameTopUI::InftWaveBox_Hide() {
  if (view) view->m_InftWaveBox->SetVisible(false);
}

/*
 * Gives a reward in return for coupons, a watched video or, in no-ad mode, a short pretended one.
 * GetRewardBtnFun tests the videos left, then the coupons, then the cooldown, and the first that
 * applies ends the flow. Coupons and videos share GrantAndCount, but only videos are reported as
 * watched. The place is kept in GameKnowledgeData::videoPosCache from the request on and cleared
 * after a watched video.
 */
#include "kernel/ui/common/RewardedVideo.h"

#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "services/analytics/SimTrackUtility.h"
#include "services/analytics/SystemEvents.h"
#include "services/platform/PlatformModule.h"

namespace UI_Utility {
namespace {

// The reward comes before the counters. Paying with coupons also counts as a watched ad for tasks
// and statistics.
void GrantAndCount(const Action& succee) {
  CallIfSet(succee);
  UserTaskData_Utility::AddTaskTrackingID("WatchAD", 1);
  UserStatisticsData_Utility::SetAdNumber();
}

void ReportWatchedVideo(std::string_view pos) {
  constexpr std::string_view kFirstAdKey = "first_ad_time";
  const std::int64_t now = MyTime::SystemTimewithUtcOffset();
  const std::string nowText = Timestamp_Utility::UnixTimestampToDateTime(now);
  TrackSdkUtility::ad_end(pos);
  SimTrackUtility::VideoWatch(pos);
  TrackSdkUtility::user_add("total_ad_cnt", 1);
  TrackSdkUtility::user_set("last_open_time_1", nowText);
  UserTaskData_Utility::AddSingleTaskCount(KVkeyType::WatchAdTime, 1);
  TrackSdkUtility::gt_adshow();
  // A stored 0 means that no video has been reported yet. The time written below ends that state,
  // so this branch runs once per save; here the value serves only as a flag.
  if (GetUserKVData(kFirstAdKey)->v == 0) {
    TrackSdkUtility::user_setOnce("first_ad_time_1", nowText);
    SetUserKVData(kFirstAdKey, static_cast<float>(now));
  }
}

// All or nothing: with 2 needed and 1 owned, none is spent and the flow goes on to the video. A
// count of 0 means that coupons are not accepted.
bool TrySpendCoupons(int count) {
  if (count == 0 || UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) < count) return false;
  Debuger::Log("免广告券");
  UserItemData_Utility::ReduceUserItemCount(UserItemType::NoAdCoupon, count);
  return true;
}

void PlayVideo(const std::string& pos, Action succee, Action failFun) {
  constexpr float kPretendSeconds = 2;
  // Holds its own copies of the place and the reward, because it runs after the caller has
  // returned.
  const Action onWatched = [pos, succee = std::move(succee)] {
    GrantAndCount(succee);
    ReportWatchedVideo(pos);
    if (Settings().noAd) HideShortPauseWait();
    GameKnowledgeData::videoPosCache.clear();
  };
  // `failFun` goes to the platform only; the pretended video has no way to fail.
  if (!Settings().noAd) return PlatformModule::Instance()->WatchVideo(onWatched, pos, std::move(failFun));
  Debuger::Log("免广告模式");
  ShowShortWait("假装看广告...", kPretendSeconds, 0, onWatched);
}

}  // namespace

void GetRewardBtnFun(Action succee, std::string_view pos, int needNoAdCoupon, int leftVideoCount, Action failFun,
                     std::int64_t time) {
  Debuger::Log("看视频");
  if (leftVideoCount < 1) return ShowTip(Lz().GetText("Tip_026"));

  const std::string place = pos.empty() ? UIModule::Instance()->GetNowTopUIName() : std::string(pos);
  GameKnowledgeData::videoPosCache = place;
  TrackSdkUtility::ad_click(place);
  // Comes before the cooldown test, so coupons work during a cooldown as well. With kNoCooldown,
  // which is -1, that test does not stop anyone.
  if (TrySpendCoupons(needNoAdCoupon)) return GrantAndCount(succee);
  if (MyTime::SystemTime() < time) return ShowTip(Lz().GetText("Tip_027"));
  PlayVideo(place, std::move(succee), std::move(failFun));
}

}  // namespace UI_Utility

/*
 * Finds stored times that cannot be right, judged against `now`, and replaces them with plausible
 * ones. AdapterDeal_TimeCheck runs most of the repairs together, and the migration steps also call
 * some singly. All work on the document passed in and look up records in it by key, creating
 * absent ones. The caller passes `now`, so that one run measures everything against the same
 * moment.
 */
#include "playerdata/migration/UserTimeOneCheck_Utility.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/Energy.h"
#include "playerdata/perks/Membership.h"
#include "playerdata/perks/UserSpeedTimeData_Utility.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserSpStoreData_Utility.h"
#include "playerdata/time/DayRollover.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/TrackSdkUtility.h"

namespace UserTimeOneCheck_Utility {
namespace {

constexpr int kLongestCardDays = 41;
constexpr int64_t kLongestPatrol = 36 * kSecondsPerHour;

// An hour of leeway lets small clock differences pass: 3600 seconds ahead is accepted, 3601 is
// not.
bool IsFarAhead(int64_t time, int64_t now) { return time > now + kSecondsPerHour; }

bool IsWithin(int64_t time, int64_t distance, int64_t of) { return time >= of - distance && time <= of + distance; }

/// Logs the repair, and reports it to analytics if it has a label.
void Repair(int64_t& time, int64_t repaired, int64_t now, std::string_view logKey, std::string_view label) {
  // `time` refers to the stored value, and both reports need the old one, so it is overwritten
  // last.
  LogTimeFix(logKey, ToText(time), ToText(repaired), now);
  if (!label.empty()) TrackSdkUtility::calibration_time(label, time, repaired);
  time = repaired;
}

// The test looks at the stored time alone; `repaired` may itself lie in the future, as the end of
// a boost that starts now. The record's key names it in the log and in analytics.
void RepairIfFarAhead(UserKVData& record, int64_t repaired, int64_t now) {
  if (IsFarAhead(record.l, now)) Repair(record.l, repaired, now, record.key, record.key);
}

/// The days that a card ending at `end` should have left, or nothing if that end is plausible.
std::optional<int> RepairedCardDays(const Membership& card, int64_t end, int64_t now) {
  if (end > now + kLongestCardDays * kSecondsPerDay) return kLongestCardDays;

  // The card was dated by a device clock that is behind the server's, and would lose the difference.
  const int64_t deviceTime = Timestamp_Utility::GetNowLocalTp();
  if (deviceTime < now && deviceTime < end) {
    // Counts the days from the device's date and grants them from `now`. If the server is at day
    // 100, the device at day 90 and the end at day 120, the card gets 30 days rather than the
    // remaining 20.
    const int days = std::min(Timestamp_Utility::GetDaysBetweenTimestamps(end, deviceTime), kLongestCardDays);
    if (days == 0) return std::nullopt;
    Debuger::Warn(fmt::format("测试打点 {}少时间修复:{}", card.endKey, days));
    return days;
  }

  // The card was started before the clock was set, so it ended thirty days into 1970.
  if (!IsWithin(end, kSecondsPerDay - 1, 30 * kSecondsPerDay)) return std::nullopt;
  Debuger::Warn(fmt::format("打点 {} 1970 奖励修复", card.tableType));
  return kLongestCardDays;
}

}  // namespace

void AdapterDeal_TimeCheck(UserData& doc) {
  const KVRecord mark = GetUserKVData(doc, "UserTimeOneCheck");
  // A save that has not unlocked this stage is left unrepaired, and its mark stays unset.
  if (!Contains(doc.levelProgress.unLockLevels, "10008")) return;

  const int64_t now = MyTime::SystemTime();
  FixEnergy(doc, now);
  FixPatrolTime(doc, now);
  FixLimitedTime(doc, now);
  FixSpeedTime(doc, now);
  FixVipAndSvipTimeData(doc, now);
  FixShopAndDivnationTime(doc, now);
  const KVRecord lastRollover = GetUserKVData(doc, UserData_Utility::kLastRolloverKey);
  // No leeway here: a rollover dated after `now` is moved back to `now`, and an earlier one stays.
  lastRollover->l = std::min(lastRollover->l, now);

  // Written after all repairs as a record of when they ran. Nothing here reads it, so it does not
  // prevent another run.
  mark->l = now;
  mark->v = 1;
  Debuger::Log("AdapterDeal_TimeCheck  nowTp:" + Timestamp_Utility::TimestampToDateTime(now));
}

void FixEnergy(UserData& doc, int64_t now) {
  if (!IsFarAhead(doc.energy.lastTime, now)) return;
  // The timer restarts one recovery period from now. The empty label keeps this repair out of
  // analytics.
  Repair(doc.energy.lastTime, now + UserItemData_Utility::GetStaminaRecoveryTime(), now, "EnergyRecover", "");
}

void FixPatrolTime(UserData& doc, int64_t now) {
  int64_t& start = doc.pratolData.startMsTs;
  // Checked in both directions: a start more than 36 hours ago is also reset to `now`. Despite the
  // field's name, it is compared in seconds.
  if (!IsWithin(start, kLongestPatrol, now)) Repair(start, now, now, "PatrolStart", "Patrol");
}

void FixLimitedTime(UserData& doc, int64_t now) {
  using namespace UserTimeLimitedBuffData_Utility;
  for (const Boost& boost : kBoosts) RepairIfFarAhead(*GetUserKVData(doc, boost.recordKey), now + kBoostSeconds, now);

  const KVRecord cooldown = GetUserKVData(doc, KVkeyType::PowerBuff);
  // This end is stored as text. Empty or unreadable text counts as 0, which is not ahead, and so
  // stays as it is.
  int64_t end = TryParseInt64(cooldown->s).value_or(0);
  if (!IsFarAhead(end, now)) return;
  Repair(end, UserStatisticsData_Utility::AdCooldownEndFrom(now), now, "PowerBuff_AdCD", "PowerBuff_AdCD");
  // `end` is a local copy, so the repaired value has to be written back.
  cooldown->s = ToText(end);
}

void FixSpeedTime(UserData& doc, int64_t now) {
  RepairIfFarAhead(*GetUserKVData(doc, KVkeyType::SpeedTime), now + UserSpeedTimeData_Utility::kSpeedUpSeconds, now);
}

void FixVipAndSvipTimeData(UserData& doc, int64_t now) {
  // Without the server's time, the device clock cannot be compared with it, so the cards are left
  // for a later run.
  if (Timestamp_Utility::GetServerTp() == 0) {
    return Debuger::Log("FixVipAndSvipTimeData 服务器时间未获取到，FixVipAndSvipTimeData：");
  }
  for (const Membership& card : {kVipMembership, kSVipMembership}) {
    const KVRecord end = GetUserKVData(doc, card.endKey);
    const std::optional<int> days = RepairedCardDays(card, end->l, now);
    if (!days) continue;
    Repair(end->l, UserVipData_Utility::GetVipEndOfDayTimestamp(*days, now), now, card.endKey, card.endKey);
    // These two dates move to `now` together with the new end; a card whose end was plausible
    // keeps its own.
    GetUserKVData(doc, card.daysKey)->l = now;
    GetUserKVData(doc, card.claimKey)->l = now;
  }
}

void FixShopAndDivnationTime(UserData& doc, int64_t now) {
  for (const char* key : {"Divination_AdCD", "FunGear_AdCD", KVkeyType::EnergyStore}) {
    // A cooldown that is too far ahead is ended outright by setting it to 0, not shortened.
    RepairIfFarAhead(*GetUserKVData(doc, key), 0, now);
  }
  // The copied list shares its records with the document, so the repairs still reach the save.
  for (const KVRecord& record : std::vector(doc.kvDatas)) {  // Analytics may add records meanwhile.
    if (Contains(record->key, kSpecialStore.itemCooldownPrefix)) RepairIfFarAhead(*record, 0, now);
  }
}

void FixEndlessTime(UserData& doc, int64_t now) {
  // At least one day, so that a rule value of 0 cannot give a season without length.
  const int seasonDays = std::max(ToInt(GameRule("EndlessModeUnlock").F2), 1);
  const KVRecord season = GetUserKVData(doc, "EndlessSeasonTime");
  const std::optional<int64_t> end = TryParseEndlessSeasonTime(season->s);
  // With a 7-day season, an end 5 days past or 6 days ahead stays. One 8 days away, or text that
  // is no date, is replaced by a full season from now.
  if (end && IsWithin(*end, seasonDays * kSecondsPerDay, now)) return;

  const int64_t repaired = Timestamp_Utility::GetTargetAddDayTimestamp(now, seasonDays);
  // Stores the new text and hands back the old one for the log.
  const std::string old = std::exchange(season->s, Timestamp_Utility::TimestampToDateTime(repaired));
  LogTimeFix(season->key, old, season->s, now);
}

std::optional<int64_t> TryParseEndlessSeasonTime(std::string_view text) {
  return Timestamp_Utility::TryParseDateTime(text);
}

void LogTimeFix(std::string_view key, std::string_view oldValue, std::string_view newValue, int64_t now) {
  Debuger::Log(fmt::format("[UserTimeOneCheck] fix {} old:{} new:{} now:{}", key, oldValue, newValue, now));
}

KVRecord GetUserKVData(UserData& doc, std::string_view key) {
  const auto found = std::ranges::find(doc.kvDatas, key, &UserKVData::key);
  // Looking up an absent key adds a record, which can move the list's storage. The shared pointer
  // returned stays valid regardless.
  return found != doc.kvDatas.end() ? *found : doc.kvDatas.emplace_back(std::make_shared<UserKVData>(std::string(key)));
}

}  // namespace UserTimeOneCheck_Utility

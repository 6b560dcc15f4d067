/*
 * Schedules the rating prompt and remembers how the player's day stands. SetRatingTime must run in
 * each session before IsCanShowRating can be true, since the due time and the shown flag live in
 * memory only; the answers, last check and day state are in the save.
 */
#include "playerdata/features/RatingPrompt.h"

#include "config/tables/rules/GameRuleData.h"
#include "engine/core/Resettable.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/time/Timestamp_Utility.h"

namespace UserData_Utility {
namespace {

/// `v` sums the answers, `l` is the last check, and `s` is one of the day states below.
constexpr std::string_view kRatingKey = "RatingCount";
constexpr std::string_view kFirstDay = "1";
constexpr std::string_view kLaterDay = "2";
constexpr std::string_view kAnsweredToday = "HasShow";

constexpr int64_t kNotScheduled = -1;
/// From when the prompt may show.
Resettable<int64_t> rareTime{kNotScheduled};
Resettable<bool> israteShow{true};

/// The seconds of play before the prompt.
int PromptDelay(const GameRuleData& rule, bool isFirstDay, bool dayChangedInPlay) {
  if (isFirstDay) {
    Debuger::Log("首日评价" + ToText(rule.F1));
    return ToInt(rule.F1);
  }
  Debuger::Log("次日评价" + ToText(rule.F2));
  if (!dayChangedInPlay) return ToInt(rule.F2);
  Debuger::Log("在线跨天次日评价" + ToText(ToInt(rule.F4)));
  return ToInt(rule.F4);
}

}  // namespace

void SetRatingTime(bool addTime) {
  const GameRuleData& rule = GameRule("ReviewConfig");
  const int limit = ToInt(rule.F3);
  Debuger::Log("评价关闭上限:" + ToText(limit));
  const KVRecord rating = GetUserKVData(kRatingKey);
  // Tested before the day change, so once the summed answers reach F3 no later day schedules a
  // prompt.
  if (rating->v >= limit) return Debuger::Log("已经不需要显示评价");

  const int64_t now = MyTime::SystemTime();
  if (Timestamp_Utility::IsJumpDay(now, rating->l)) {
    Debuger::Log("评价跨天:True");
    // On a new day an empty state becomes "1"; "1", "2" and "HasShow" all become "2", which lifts
    // yesterday's block.
    rating->s = rating->s.empty() ? kFirstDay : kLaterDay;
  }
  if (rating->s == kAnsweredToday) return Debuger::Log("今天已经显示过评价");

  // The delay counts from this call, so calling again the same day restarts it.
  if (!rating->s.empty()) rareTime = now + PromptDelay(rule, rating->s == kFirstDay, addTime);
  israteShow = false;
  EditUserKVData(kRatingKey)->l = now;
}

bool IsCanShowRating() { return *rareTime != kNotScheduled && !*israteShow && MyTime::SystemTime() >= *rareTime; }

void SetRateCount(int count) {
  const KVRecord rating = EditUserKVData(kRatingKey);
  rating->s = kAnsweredToday;
  rating->v += count;
  // Hides the prompt at once, while the stored state blocks rescheduling until the day changes.
  israteShow = true;
}

}  // namespace UserData_Utility

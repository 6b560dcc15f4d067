/*
 * Turns what happens in the holiday and cycle events into named analytics records, one function
 * for each event. A function builds its property list and hands it to Send, or to SendAndLog when
 * a console line is wanted too. Both drop the event while analytics is off, but the arguments are
 * built before that check runs. Nothing is kept between calls, so a record is only as current as
 * the values passed in or read from the save at that moment. Items in a reward list must not be
 * null, since their fields are read to make the texts.
 */
#include "services/analytics/ActivityEvents.h"

#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "services/analytics/Analytics.h"

namespace TrackSdkUtility {
using namespace Analytics;

void holiday1_lottery(const ItemList& rewardList) {
  // ItemsById keeps type and table id and leaves amounts out, so drawing the same hero twice gives
  // two equal entries.
  Send("holiday1_lottery", {{"lottery_times", Count(rewardList)}, {"lottery_result", Texts(ItemsById(rewardList))}});
}

void holiday1_adventure_end(int adventure_lev, int battle_time, int wave_num) {
  Send("holiday1_adventure_end",
       {{"adventure_lev", adventure_lev}, {"battle_time", battle_time}, {"wave_num", wave_num}});
}

void holiday1_task(const std::vector<std::string>& taskIDList) {
  // The points are read from the save at the time of the call, so calling before or after the
  // task's points are granted changes the total that is reported.
  Send("holiday1_task", {{"task_id", Texts(taskIDList)},
                         {"holiday1_task_ap", UserItemData_Utility::GetItemCount(UserItemType::Holiday1TaskAp)}});
}

void holiday1_fund() {
  // Send makes this check as well, but the queries below read the save before Send is entered, so
  // the check has to come first.
  if (!IsOn()) return;
  constexpr std::string_view kHoliday = "Holiday1OpenRule";
  const bool vip = UserTimeActivityData_Utility::IsActivateTimeActivityFun(kHoliday);
  const bool svip = UserTimeActivityData_Utility::IsActivateTimeActivitySVIPFun(kHoliday);
  // "free_True" is a fixed entry. With `vip` true and `svip` false the list is free_True,
  // vip_True, svip_False, so its length and order stay the same for each player.
  Send("holiday1_fund",
       {{"fund_bonus", Texts({"free_True", vip ? "vip_True" : "vip_False", svip ? "svip_True" : "svip_False"})},
        {"holiday1_pass_pts", UserItemData_Utility::GetItemCount(UserItemType::Holiday1PassPts)}});
}

void holiday1_Store(std::string_view holiday1_Store_ID, std::string_view holiday1_Store_Reward, int holiday1_Store_Num,
                    int holiday1_Store_Cost, int holiday1_Store_Remaining) {
  // The last argument only replaces the event name at the start of the console line; the record is
  // still sent as holiday1_Store.
  SendAndLog("holiday1_Store",
             {{"holiday1_Store_ID", holiday1_Store_ID},
              {"holiday1_Store_Reward", holiday1_Store_Reward},
              {"holiday1_Store_Num", holiday1_Store_Num},
              {"holiday1_Store_Cost", holiday1_Store_Cost},
              {"holiday1_Store_Remaining", holiday1_Store_Remaining}},
             "活动holiday1_Store");
}

void limit_giftpack_show(int giftpack_from, std::string_view giftpack_type, float pay_segment) {
  SendAndLog("limit_giftpack_show",
             {{"giftpack_from", giftpack_from}, {"giftpack_type", giftpack_type}, {"pay_segment", pay_segment}});
}

void limit_giftpack_end(std::string_view activity_round, int giftpack_index) {
  // For round "3" and index 1 the console line reads "limit_giftpack_end activity_round:3
  // giftpack_index:1".
  SendAndLog("limit_giftpack_end", {{"activity_round", activity_round}, {"giftpack_index", giftpack_index}});
}

void limit_giftpack_purchase(std::string_view giftpack_id, float pay_segment, std::string_view giftpack_type,
                             int giftpack_index) {
  // The properties are in another order than the parameters. That is harmless because each value
  // is tied to its name, but check the pairs when adding one.
  SendAndLog("limit_giftpack_purchase", {{"giftpack_id", giftpack_id},
                                         {"giftpack_type", giftpack_type},
                                         {"pay_segment", pay_segment},
                                         {"giftpack_index", giftpack_index}});
}

void limit_giftpack_claim(std::string_view giftpack_id, const ItemList& reward_list, int giftpack_index) {
  // ItemsByCount writes type and amount without the table id: 50 of type Gem become "Gem_50", and
  // two items that differ only in their id look alike.
  SendAndLog("limit_giftpack_claim", {{"giftpack_id", giftpack_id},
                                      {"reward_list", Texts(ItemsByCount(reward_list))},
                                      {"giftpack_index", giftpack_index}});
}

void theme_challenge_show(int giftpack_from, int theme_id, int activity_round) {
  SendAndLog("theme_challenge_show",
             {{"giftpack_from", giftpack_from}, {"theme_id", theme_id}, {"activity_round", activity_round}});
}

void theme_challenge_end(int activity_round) {
  // The opening ends in a space and each property brings its own, so the line shows two spaces
  // before "activity_round".
  SendAndLog("theme_challenge_end", {{"activity_round", activity_round}}, "theme_challenge_end ");
}

void theme_task_unlock(int player_stage, int theme_id, int task_group, int activity_round) {
  SendAndLog("theme_task_unlock", {{"player_stage", player_stage},
                                   {"theme_id", theme_id},
                                   {"task_group", task_group},
                                   {"activity_round", activity_round}});
}

// `theme_id` is text here but a number in theme_challenge_show and theme_task_unlock, so the value
// goes out with a different JSON type.
void theme_group_complete(std::string_view theme_id, int task_group, int activity_round) {
  SendAndLog("theme_group_complete",
             {{"theme_id", theme_id}, {"task_group", task_group}, {"activity_round", activity_round}});
}

// `point_reward` is sent as given; nothing here adds it to a running total.
void theme_task_finish(std::string_view task_id, int point_reward, int activity_round) {
  SendAndLog("theme_task_finish",
             {{"task_id", task_id}, {"point_reward", point_reward}, {"activity_round", activity_round}});
}

// Unlike holiday1_task, this doesn't look up the points itself: the caller decides whether
// `current_points` includes the reward.
void theme_task_reward(std::string_view task_id, const ItemList& reward_list, int current_points, int activity_round) {
  SendAndLog("theme_task_reward", {{"task_id", task_id},
                                   {"reward_list", Texts(ItemsByCount(reward_list))},
                                   {"current_points", current_points},
                                   {"activity_round", activity_round}});
}

void theme_chest_claim(std::string_view chest_id, int point_need, int current_points, const ItemList& reward_list,
                       int activity_round) {
  // Nothing compares `current_points` with `point_need`; the caller must have settled that the
  // chest may be claimed.
  SendAndLog("theme_chest_claim", {{"chest_id", chest_id},
                                   {"point_need", point_need},
                                   {"current_points", current_points},
                                   {"reward_list", Texts(ItemsByCount(reward_list))},
                                   {"activity_round", activity_round}});
}

// `player_power` arrives as text, so its formatting is the caller's choice and is sent unchanged.
void sprint_show(int giftpack_from, std::string_view player_power, int activity_round) {
  SendAndLog("sprint_show",
             {{"giftpack_from", giftpack_from}, {"player_power", player_power}, {"activity_round", activity_round}});
}

void sprint_start(std::string_view task_id, int challenge_duration, int64_t start_time, int activity_round) {
  // `start_time` is passed on without conversion. It can be compared with the `finish_time` of
  // sprint_progress only if callers use the same clock and unit for both.
  SendAndLog("sprint_start", {{"task_id", task_id},
                              {"challenge_duration", challenge_duration},
                              {"start_time", start_time},
                              {"activity_round", activity_round}});
}

void sprint_progress(std::string_view task_id, int progress, int rank, int64_t finish_time, int activity_round) {
  SendAndLog("sprint_progress", {{"task_id", task_id},
                                 {"progress", progress},
                                 {"rank", rank},
                                 {"finish_time", finish_time},
                                 {"activity_round", activity_round}});
}

// `is_complete` is an int, so the record carries a number and not true or false.
void sprint_finish(int final_rank, int is_complete, int activity_round) {
  SendAndLog("sprint_finish",
             {{"final_rank", final_rank}, {"is_complete", is_complete}, {"activity_round", activity_round}});
}

void sprint_reward_claim(int rank, const ItemList& reward_list, int auto_send, int activity_round) {
  // The rank, the rewards and the `auto_send` number describe one claim together, so all of them
  // must come from the same settlement.
  SendAndLog("sprint_reward_claim", {{"rank", rank},
                                     {"reward_list", Texts(ItemsByCount(reward_list))},
                                     {"auto_send", auto_send},
                                     {"activity_round", activity_round}});
}

void sprint_end(int final_rank, int activity_round) {
  SendAndLog("sprint_end", {{"final_rank", final_rank}, {"activity_round", activity_round}});
}

void exploration_show(int giftpack_from, int activity_round) {
  SendAndLog("exploration_show", {{"giftpack_from", giftpack_from}, {"activity_round", activity_round}});
}

void exploration_choose_bonus(std::string_view bonus_id, int layer_id, int activity_round) {
  SendAndLog("exploration_choose_bonus",
             {{"bonus_id", bonus_id}, {"layer_id", layer_id}, {"activity_round", activity_round}});
}

// `dig_result` is a single text, not a list as in holiday1_lottery; several finds would have to be
// joined by the caller.
void exploration_dig(int layer_id, int dig_num, std::string_view dig_result, int activity_round) {
  SendAndLog(
      "exploration_dig",
      {{"layer_id", layer_id}, {"dig_num", dig_num}, {"dig_result", dig_result}, {"activity_round", activity_round}});
}

// Neither number is derived from the other: `pickaxe_num` and `total_pickaxe` are both sent as
// passed.
void exploration_pickaxe_get(std::string_view get_type, int pickaxe_num, int total_pickaxe, int activity_round) {
  SendAndLog("exploration_pickaxe_get", {{"get_type", get_type},
                                         {"pickaxe_num", pickaxe_num},
                                         {"total_pickaxe", total_pickaxe},
                                         {"activity_round", activity_round}});
}

void exploration_end(int remain_pickaxe, int max_layer, int activity_round) {
  SendAndLog("exploration_end",
             {{"remain_pickaxe", remain_pickaxe}, {"max_layer", max_layer}, {"activity_round", activity_round}});
}

}  // namespace TrackSdkUtility

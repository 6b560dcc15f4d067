// Analytics of the holiday events and the four cycle events. `activity_round` is a cycle event's turn number, and
// `giftpack_from` the way its screen was opened.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

namespace TrackSdkUtility {

/// Both holiday generations send these; points and funds are always the first one's.
void holiday1_lottery(const ItemList& rewardList);
void holiday1_adventure_end(int adventure_lev, int battle_time, int wave_num);
// Several tasks go out as one event with a list of ids, not as one event for each task.
void holiday1_task(const std::vector<std::string>& taskIDList);
// Takes no arguments because it reads the fund's state and points from the save. Call it once a
// change has been stored, or the old state is reported.
void holiday1_fund();
void holiday1_Store(std::string_view holiday1_Store_ID, std::string_view holiday1_Store_Reward, int holiday1_Store_Num,
                    int holiday1_Store_Cost, int holiday1_Store_Remaining);

/// Limited-time gift packs. `giftpack_index` counts from 1.
void limit_giftpack_show(int giftpack_from, std::string_view giftpack_type, float pay_segment);
// The round is text here, while the other cycle events take a number.
void limit_giftpack_end(std::string_view activity_round, int giftpack_index);
// The two texts have the same type, so the compiler won't notice if id and type are swapped.
void limit_giftpack_purchase(std::string_view giftpack_id, float pay_segment, std::string_view giftpack_type,
                             int giftpack_index);
void limit_giftpack_claim(std::string_view giftpack_id, const ItemList& reward_list, int giftpack_index);

void theme_challenge_show(int giftpack_from, int theme_id, int activity_round);
void theme_challenge_end(int activity_round);
void theme_task_unlock(int player_stage, int theme_id, int task_group, int activity_round);
void theme_group_complete(std::string_view theme_id, int task_group, int activity_round);
void theme_task_finish(std::string_view task_id, int point_reward, int activity_round);
void theme_task_reward(std::string_view task_id, const ItemList& reward_list, int current_points, int activity_round);
// `point_need` and `current_points` are neighbouring ints; keep the threshold first.
void theme_chest_claim(std::string_view chest_id, int point_need, int current_points, const ItemList& reward_list,
                       int activity_round);

void sprint_show(int giftpack_from, std::string_view player_power, int activity_round);
void sprint_start(std::string_view task_id, int challenge_duration, int64_t start_time, int activity_round);
// `progress` comes before `rank`, and both are ints, so a swap still compiles.
void sprint_progress(std::string_view task_id, int progress, int rank, int64_t finish_time, int activity_round);
void sprint_finish(int final_rank, int is_complete, int activity_round);
// `auto_send` is a number, sent as it is passed; `reward_list` is shortened to type and amount.
void sprint_reward_claim(int rank, const ItemList& reward_list, int auto_send, int activity_round);
void sprint_end(int final_rank, int activity_round);

void exploration_show(int giftpack_from, int activity_round);
void exploration_choose_bonus(std::string_view bonus_id, int layer_id, int activity_round);
void exploration_dig(int layer_id, int dig_num, std::string_view dig_result, int activity_round);
// The amount of this gain comes first, then the total; neither is checked against the other.
void exploration_pickaxe_get(std::string_view get_type, int pickaxe_num, int total_pickaxe, int activity_round);
void exploration_end(int remain_pickaxe, int max_layer, int activity_round);

}  // namespace TrackSdkUtility

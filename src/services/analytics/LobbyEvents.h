// Analytics of the lobby: tutorials, rewarded videos, progression, draws, currency and offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

struct Gacha_ResponeData;
struct HeroData;
struct ShopData;
struct UpgradeFunGear_ResponeData;

namespace TrackSdkUtility {

/// A tutorial step was reached. `type` is "lobby", or "lv1" to "lv4".
void guide(std::string_view key, std::string_view type);

/// A rewarded video was offered, asked for, and watched to its end.
void ad_show(std::string_view pos);
void ad_click(std::string_view pos);
void ad_end(std::string_view pos);

/// Upgrades, each sent with the values after it.
void castle();
void soldier_levup(const UserItemData& itemData, const HeroData& heroData);
void soldier_starup(const UserItemData& itemData, const HeroData& heroData);
void skill_card_up(const UpgradeFunGear_ResponeData& responData);
void king_fragment(const HeroData& heroData, int cardNum);

/// The hero, gear, king and sticker draws.
void Astro(const ItemList& rewardList);
void skill_card_draw(int count, const Gacha_ResponeData& responData);
void summon_king(const ItemList& rewardList);
void stricker_draw(std::string_view stickerpack_type, std::string_view use_type, int draw_times,
                   const std::vector<std::string>& draw_result, const std::vector<std::string>& repeat_stricker,
                   int reward_coin);

/// Gems came or went. `key` is "add" or "reduce"; `pos` is the spender's tag, if any.
void diamond_change(std::string_view key, int count, std::string_view pos = {});

void patrol(std::string_view battle_id);
void patrol_claim(std::string_view battle_id, std::string_view time);
void patrol_quick_claim(std::string_view battle_id);
void rank(std::string_view battle_id);
void piggy_claim(std::string_view task_id);
void monsterbook_reward(std::string_view monster_id, std::string_view reward_type, int point_need, int current_points,
                        const ItemList& reward_list);

/// A gift pack was presented, and its buy button pressed.
void gift_show(const ShopData& data);
void gift_click(const ShopData& data);

}  // namespace TrackSdkUtility

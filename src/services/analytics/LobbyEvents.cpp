/*
 * Reports what the player does outside battle: guide steps, videos, upgrades, draws, patrols,
 * diamonds and gift packs. A function usually maps its arguments straight to properties and leaves
 * the on/off check to Send. Where a name must be looked up, a console line is written or the
 * platform is called directly, IsOn is asked first. Draws report their items by type and table id,
 * while the monster book reports type and amount. Items that are passed in must not be null.
 */
#include "services/analytics/LobbyEvents.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "services/analytics/Analytics.h"
#include "services/platform/PlatformModule.h"
#include "services/requests/GameRequests.h"

namespace TrackSdkUtility {
using namespace Analytics;
namespace {

// The name depends on the occupation alone, so heroes that share one are reported under the same
// soldier name; `soldier_id` or `king_id` tells them apart.
std::string SoldierName(const HeroData& hero) { return Lz().GetText_ZH_CH("Occupation_" + hero.Occupation); }

/// No store is attached, so there are no product keys and no prices to report.
void SendGiftEvent(std::string_view event, const ShopData& pack) {
  // All three properties are sent even when they have no value: a pack without an `IDMapping` gets
  // an empty `gift_id`, and the price is empty text.
  Send(event, {{"gift_id", pack.IDMapping.empty() ? "" : pack.ID}, {"gift_name", pack.Info}, {"gift_price", ""}});
}

}  // namespace

void guide(std::string_view key, std::string_view type) {
  // The check covers only the console line; Send below makes its own.
  if (IsOn()) Console::Debug("上报引导:{}", key);
  Send("guide", {{"guide_id", key}, {"guide_type", type}});
}

void ad_show(std::string_view pos) { Send("ad_show", {{"ad_position", pos}}); }
void ad_click(std::string_view pos) { Send("ad_click", {{"ad_position", pos}}); }

void ad_end(std::string_view pos) {
  // Send would drop the event by itself, but the counter below goes directly to the platform and
  // has no check in this function.
  if (!IsOn()) return;
  Send("ad_end", {{"ad_position", pos}, {"ad_type", "video"}});
  // Adds 1 to a running total on the user, beside the single event, so calling this twice for one
  // video would count it twice.
  PlatformModule::SendThinkingData_user_add("total_ad_times", 1);
}

void castle() { Send("castle", {{"castle_levup", UserDoc().castle.level}, {"castle_life", UserDoc().castle.hpLevel}}); }

// `target_level` is the item's current level, so call this after the upgrade has been applied to
// `itemData`.
void soldier_levup(const UserItemData& itemData, const HeroData& heroData) {
  if (!IsOn()) return;
  Send("soldier_levup",
       {{"soldier_id", itemData.tableID}, {"soldier_name", SoldierName(heroData)}, {"target_level", itemData.level}});
}

void soldier_starup(const UserItemData& itemData, const HeroData& heroData) {
  if (!IsOn()) return;
  // The star is taken from the item's `rare` field, which must already hold the new value.
  Send("soldier_starup",
       {{"soldier_id", itemData.tableID}, {"soldier_name", SoldierName(heroData)}, {"target_star", itemData.rare}});
}

void skill_card_up(const UpgradeFunGear_ResponeData& responData) {
  // The gear is read before Send checks anything, so the response must carry an item even with
  // analytics off.
  const Ptr<UserItemData> gear = responData.itemData;
  Send("skill_card_up", {{"card_id", gear->tableID}, {"card_levup", gear->level}});
}

void king_fragment(const HeroData& heroData, int cardNum) {
  if (!IsOn()) return;
  Console::Debug("king_fragment {}", heroData.ID);
  // `king_num` is the number that the caller passes; it isn't looked up in the inventory.
  Send("king_fragment", {{"king_id", heroData.ID}, {"soldier_name", SoldierName(heroData)}, {"king_num", cardNum}});
}

void Astro(const ItemList& rewardList) {
  Send("Astro", {{"astro_times", Count(rewardList)}, {"astro_result", Texts(ItemsById(rewardList))}});
}

void skill_card_draw(int count, const Gacha_ResponeData& responData) {
  // Filled in the order of the rewards, so entry n of `draw_lev` belongs to entry n of
  // `draw_result`.
  json::Value rarities = json::Value::Array();
  for (const Ptr<UserItemData> item : responData.rewardList) rarities.Push(item->rare);
  // `draw_times` is the caller's count and may differ from the length of the two lists.
  Send("skill_card_draw",
       {{"draw_times", count}, {"draw_result", Texts(ItemsById(responData.rewardList))}, {"draw_lev", rarities}});
}

void summon_king(const ItemList& rewardList) {
  if (!IsOn()) return;
  // Kept in a variable because the console line and the record both need it.
  const std::vector<std::string> drawn = ItemsById(rewardList);
  Console::Debug("打点测试 summon_king  summon_times:{} summon_result:{}", drawn.size(), Join(drawn, ","));
  Send("summon_king", {{"summon_times", Count(drawn)}, {"summon_result", Texts(drawn)}});
}

void stricker_draw(std::string_view stickerpack_type, std::string_view use_type, int draw_times,
                   const std::vector<std::string>& draw_result, const std::vector<std::string>& repeat_stricker,
                   int reward_coin) {
  // New and repeated stickers come as two finished lists; nothing here checks whether they
  // overlap.
  SendAndLog("stricker_draw", {{"stickerpack_type", stickerpack_type},
                               {"use_type", use_type},
                               {"draw_times", draw_times},
                               {"draw_result", Texts(draw_result)},
                               {"repeat_stricker", Texts(repeat_stricker)},
                               {"reward_coin", reward_coin}});
}

void diamond_change(std::string_view key, int count, std::string_view pos) {
  if (!IsOn()) return;
  // With a top screen "Shop" and a `pos` of "Daily" the way is "Shop_Daily", and without a `pos`
  // just "Shop". Before there are screens, "Daily" gives "_Daily".
  const std::string way = pos.empty() ? TopScreen() : fmt::format("{}_{}", TopScreen(), pos);
  Console::Debug("diamond_change 钻石变动 key:{} count:{} pos: {}", key, count, way);
  // The record is named diamond_change_new, unlike the function and the console line, so search
  // for that name in the analytics data.
  Send("diamond_change_new", {{"change_type", key}, {"change_num", count}, {"change_way", way}});
}

void patrol(std::string_view battle_id) { Send("patrol", {{"battle_id", battle_id}}); }

// `time` is text and is sent as it comes, so its unit and format are up to the caller.
void patrol_claim(std::string_view battle_id, std::string_view time) {
  Send("patrol_claim", {{"battle_id", battle_id}, {"time", time}});
}

void patrol_quick_claim(std::string_view battle_id) { Send("patrol_quick_claim", {{"battle_id", battle_id}}); }
void rank(std::string_view battle_id) { Send("rank", {{"battle_id", battle_id}}); }
void piggy_claim(std::string_view task_id) { Send("piggy_claim", {{"task_id", task_id}}); }

void monsterbook_reward(std::string_view monster_id, std::string_view reward_type, int point_need, int current_points,
                        const ItemList& reward_list) {
  // The rewards are listed as type and amount, and both point values are sent as passed, without a
  // check that the goal was reached.
  SendAndLog("monsterbook_reward", {{"monster_id", monster_id},
                                    {"reward_type", reward_type},
                                    {"point_need", point_need},
                                    {"current_points", current_points},
                                    {"reward_list", Texts(ItemsByCount(reward_list))}});
}

// Showing and tapping a pack share SendGiftEvent, so the two records differ only in the event
// name.
void gift_show(const ShopData& data) { SendGiftEvent("gift_show", data); }
void gift_click(const ShopData& data) { SendGiftEvent("gift_click", data); }

}  // namespace TrackSdkUtility

// Openers of the reward, item, hero, king, combat-power and save-choice pop-ups.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct UserData;
struct UserItemData;

namespace UICommon_Utility {

/// Shows items that are granted already. Without `showList` they only fly to their counters.
/// An empty `newItemList` lets the pop-up find the new heroes, kings and gears itself.
void ShowReward(const std::vector<std::shared_ptr<UserItemData>>& list, bool showList = true,
                const std::vector<std::shared_ptr<UserItemData>>& newItemList = {}, bool flyBanTouch = false,
                bool showUIAnimation = true, float startPosX = -1, float startPosY = -1, bool soundOn = true);

// Bubbles, at a point of the UI root.
void ShowRewardListBar(Vec2 pos, const std::vector<std::shared_ptr<UserItemData>>& list);
void ShowRewardInfo(Vec2 pos, std::shared_ptr<UserItemData> itemData);
void ShowBubbleInfo(Vec2 pos, std::string_view info);

void ShowItemInfo(std::shared_ptr<UserItemData> itemData, int number = 0, std::string_view info = {},
                  bool isShowGet = true, bool isShowNumber = true);
/// For the inventory entry with that uuid, owned or not.
void ShowItemInfoById(std::string_view id);

void ShowHeroDetailUI(std::shared_ptr<UserItemData> hero, bool isUnlock, bool refresUI = false);
/// `froceKingItem` is shown in place of the player's own entry.
void ShowKingDetailsUI(std::string_view kingId, std::shared_ptr<UserItemData> froceKingItem = nullptr,
                       bool onlyRefeshUI = false);

/// A change of one unit's combat power and of the total, together.
void ShowCombatEffectUI(std::string_view uiName, int combatValueAlone, int oldCombatValueAlone, int combatValueAll,
                        int oldAllCombatAll, float y1, float y2);
/// One change: of a unit in mode 0, of the total in mode 1.
void ShowCombatEffectUI(std::string_view uiName, int combatValue, int oldCombatValue, int mode, float y1);

void ShowSignSaveSelectUI(std::shared_ptr<UserData> localData, std::shared_ptr<UserData> clondData);

}  // namespace UICommon_Utility

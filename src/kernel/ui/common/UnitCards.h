// Fills the cards and icons of heroes, kings and function gears.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class UI_BattleGearBtn;
class UI_BattleGearDetailBtn;
class UI_HeroCardType2;
class UI_HeroCardType3;
class UI_HeroItemIcon;
class UI_TeamHeroBtn;
struct UserItemData;

namespace UICommon_Utility {

/// The card of the hero list. Only with `isHeroUI` does it show the "new" badge.
void FreshHeroCard(Ptr<UI_HeroCardType3> item, std::string_view heroID, int level, int rare, bool islock,
                   bool isHeroUI = false);
/// The card of the detail, level-up and new-hero pop-ups.
void FreshHeroCard(Ptr<UI_HeroCardType2> item, std::string_view heroID, int level, int rare, bool islock,
                   bool isShowLvUp = true, bool showDailyBuff = true);
/// A seat of the battle line-up.
void FreshTeamHeroBtn(Ptr<UI_TeamHeroBtn> item, std::string_view heroID, int level, bool islock);
void RefreshUI_HeroItemIcon(Ptr<UI_HeroItemIcon> item, std::string_view userItemType, int rare, std::string_view icon,
                            std::string_view heroID);

/// With `isChange` the card shows its progress as it was before `changeData` was granted.
void FreshBattleGearBtn(Ptr<UI_BattleGearBtn> item, Ptr<const UserItemData> data, bool isChange = false,
                        const std::vector<std::shared_ptr<UserItemData>>& changeData = {}, bool openAnim = false);
void FreshBattleGearDetailBtn(Ptr<UI_BattleGearDetailBtn> item, Ptr<const UserItemData> data);

}  // namespace UICommon_Utility

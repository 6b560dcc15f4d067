/*
 * Opens pop-up screens and passes them what they should show. A function uses ShowUI when the
 * screen opens at once and is filled afterwards, or GetUI when it has to be filled before it is
 * shown. The lookups by item or king id create an item when the player owns none, so that its
 * details can still be opened. Nothing is kept here between calls.
 */
#include "kernel/ui/common/PopUps.h"

#include "kernel/Debuger.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/king/KingDetailsUI.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/rewards/ItemInfoUI.h"
#include "ui/screens/profile/account/SignSaveSelectUI.h"
#include "ui/screens/profile/announcements/CombatEffectUI.h"
#include "ui/screens/rewards/ShowRewardInfoUI.h"
#include "ui/screens/rewards/ShowRewardListBarUI.h"
#include "ui/screens/rewards/ShowRewardUI.h"

namespace UICommon_Utility {

void ShowReward(const ItemList& list, bool showList, const ItemList& newItemList, bool flyBanTouch,
                bool showUIAnimation, float startPosX, float startPosY, bool soundOn) {
  // The animation needs BottomUI on display; without it the request is dropped.
  const bool animates = showUIAnimation && ShownUI<BottomUI>();
  if (const Ptr<ShowRewardUI> popUp = ShowUI<ShowRewardUI>()) {
    popUp->ShowReward(list, showList, newItemList, flyBanTouch, animates, startPosX, startPosY, soundOn);
  }
}

void ShowRewardListBar(Vec2 pos, const ItemList& list) {
  if (const Ptr<ShowRewardListBarUI> bubble = ShowUI<ShowRewardListBarUI>()) bubble->InitBar(pos, list);
}

void ShowRewardInfo(Vec2 pos, ItemPtr itemData) {
  if (const Ptr<ShowRewardInfoUI> bubble = ShowUI<ShowRewardInfoUI>()) bubble->InitBar(pos, std::move(itemData));
}

void ShowBubbleInfo(Vec2 pos, std::string_view info) {
  // Plain text uses the same screen as ShowRewardInfo, so the two share one bubble and differ only
  // in how it is filled.
  if (const Ptr<ShowRewardInfoUI> bubble = ShowUI<ShowRewardInfoUI>()) bubble->InitBar2(pos, info);
}

void ShowItemInfo(ItemPtr itemData, int number, std::string_view info, bool isShowGet, bool isShowNumber) {
  ShowUI<ItemInfoUI>()->Init(std::move(itemData), number, info, isShowGet, isShowNumber);
}

void ShowItemInfoById(std::string_view id) {
  ItemPtr item = UserItemData_Utility::GetItem(id);
  // An item that isn't owned is created from its id with _0 added, as in 12_0 for 12. If that
  // gives nothing either, no screen opens.
  if (!item) item = UserItemData_Utility::CreatUserItemDataByKey(fmt::format("{}_0", id));
  if (item) ShowItemInfo(std::move(item));
}

void ShowHeroDetailUI(ItemPtr hero, bool isUnlock, bool refresUI) {
  const Ptr<HeroDetailUI> details = GetUI<HeroDetailUI>();
  if (!details) return;
  // The screen gets its hero before it is shown, and the optional refresh comes after both.
  details->ToInit(std::move(hero), isUnlock);
  details->Show();
  if (refresUI) details->RendererFresh();
}

void ShowKingDetailsUI(std::string_view kingId, ItemPtr froceKingItem, bool onlyRefeshUI) {
  const Ptr<KingDetailsUI> details = GetUI<KingDetailsUI>();
  if (!details) return;
  const ItemPtr owned = UserItemData_Utility::GetItem(kingId);
  // A forced item wins over the owned one, and a new one is made only when both are missing. The
  // unlock state still comes from `owned`, so a forced king that the player lacks is passed on as
  // not unlocked.
  ItemPtr king = froceKingItem ? std::move(froceKingItem) : owned;
  if (!king) king = UserItemData_Utility::CreatUserItemDataByKey(fmt::format("King_{}_0", kingId));
  details->ToInit(std::move(king), /*isUnlock=*/owned != nullptr, onlyRefeshUI);
  details->Show();
}

void ShowCombatEffectUI(std::string_view uiName, int combatValueAlone, int oldCombatValueAlone, int combatValueAll,
                        int oldAllCombatAll, float y1, float y2) {
  Debuger::Log(fmt::format("ShowCombatEffectUI {} |{} |{} |{} |{}", uiName, combatValueAlone, oldCombatValueAlone,
                           combatValueAll, oldAllCombatAll));
  ShowUI<CombatEffectUI>()->ToInit(uiName, combatValueAlone, oldCombatValueAlone, combatValueAll, oldAllCombatAll, y1,
                                   y2);
}

// Here the fourth number is a mode, not a total combat value as in the longer overload, so
// arguments can't be carried over from one to the other by position.
void ShowCombatEffectUI(std::string_view uiName, int combatValue, int oldCombatValue, int mode, float y1) {
  Debuger::Log(fmt::format("ShowCombatEffectUI {} |{} |{} |{} |{}", uiName, combatValue, oldCombatValue, mode, y1));
  ShowUI<CombatEffectUI>()->ToInit(uiName, combatValue, oldCombatValue, mode, y1);
}

void ShowSignSaveSelectUI(std::shared_ptr<UserData> localData, std::shared_ptr<UserData> clondData) {
  const Ptr<SignSaveSelectUI> choice = GetUI<SignSaveSelectUI>();
  if (!choice) return;
  // Both saves are handed over before the screen shows, so it opens with the two sides of the
  // choice in place.
  choice->ToInit(std::move(localData), std::move(clondData));
  choice->Show();
}

}  // namespace UICommon_Utility

// The pop-up that lists what was just granted. It leads on to the new cards or the VIP card among the rewards, and
// lets them fly to their counters when it closes. Open it through UICommon_Utility::ShowReward.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_ShowRewardUI;

class ShowRewardUI : public GameScreen<UI_ShowRewardUI> {
 public:
  static constexpr std::string_view UIName = "ShowRewardUI";

  /// Without `showList` it leads on at once. `showUIAnimation` switches the flight.
  void ShowReward(const ItemList& list, bool showList, const ItemList& newItemList, bool flyBanTouch,
                  bool showUIAnimation, float startPosX, float startPosY, bool soundOn);
  /// What a tap does.
  void DealClick();
  /// The first record of each card.
  static ItemList InitNewHeroList(const ItemList& cards);

 private:
  void OnLoad() override;
  void Update() override;
  void OnUnLoad() override;

  void NoteCards();
  void ShowCells();
  void LeadToVipCard();
  void LeadToNewCards();

  ItemList list;
  ItemList newHeroList;
  ItemPtr vipCard;
  float waitTime = 0;  // Until the hint to tap appears.
  bool flyBanTouch = false;
  bool showUIAnimation = false;
  Vec2 startPos{-1, -1};
};

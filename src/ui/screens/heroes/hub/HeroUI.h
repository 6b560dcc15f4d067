// The lobby's hero tab: the formation, the castle, all heroes, and the storage of cards and splinters.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/growth/RewardWatcher.h"

class UI_HeroAddBuffInfo;
class UI_HeroCardType3;
class UI_HeroUI;
class UI_TeamHeroBtn;

class HeroUI : public GameScreen<UI_HeroUI> {
 public:
  static constexpr std::string_view UIName = "HeroUI";

  /// Fills the line about the army's bonus (`isAllBuff`), or about one hero's share in it.
  static void refresh_UI_HeroAddBuffInfo(UI_HeroAddBuffInfo& panel, std::string_view info, bool isAllBuff,
                                         bool isAction, int showStar);

  // All of these need the screen to be shown.
  void RendererFresh();
  /// The formation and both lists.
  void FreshCollection();
  void FreshBattleGroup();
  void FreshHeroList();
  void FreshItemList();
  void refreshCastleInfo();
  void refreshCombetValue();
  /// Lets the player pick a seat for the hero on the details screen, which is hidden when that is over.
  void BeginEditing();

  /// For the tutorials: scrolls to the hero and returns its place in the list, or -1.
  int GuideSideByHero(std::string_view id);
  /// For the tutorials: the place of the first king fragments in the storage, or 0.
  int GetGuideFragmentIndex() const;

  /// The hero page's ids, in order.
  std::vector<std::string> heroList;
  /// The next change of combat value passes without its pop-up, as another screen presents it.
  bool nextShowSkik = false;

 private:
  enum ListPage { kHeroes, kStorage };

  void OnLoad() override;
  void OnShow() override;
  void OnUnLoad() override;
  void Update() override;
  void WireButtons();
  void ChoosePage(ListPage chosen);
  void FreshPageSwitch();
  void OpenHero(int index);
  void OpenStorageEntry(Ptr<ui::Widget> cell);

  // The formation.
  void WireSeats();
  Ptr<UI_TeamHeroBtn> SeatButton(int seat) const;
  void FreshKingSeat();
  void OnSeatTapped(int seat);
  void OpenKing();
  void SetEditing(bool isOn);
  void EndEditing();

  bool isEditor = false;
  ListPage pageInd = kHeroes;
  int oldAllCombatValue = 0;
  ItemList itemList;
  RewardWatcher rewards;
};

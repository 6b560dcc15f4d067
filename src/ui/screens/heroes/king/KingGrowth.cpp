/*
 * Takes a king's level or rarity one step up, working directly on the inventory entry. Both paths
 * work out the price from the king's present state, change the entry, then bring tasks, combat
 * values and tracking up to date before any presentation opens. They share the CombatValueWatch,
 * whose flag is set once a presentation has been given the combat change. The tabs behind are
 * redrawn last, so they draw the finished state.
 */
#include "ui/screens/heroes/king/KingGrowth.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/heroes/growth/ShowSkinChangeUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/heroes/king/KingPanel.h"
#include "ui/screens/heroes/king/KingUI.h"

// Prices the step from king.level to the next level, so it has to be built before the level goes
// up.
KingLevelCost::KingLevelCost(const UserItemData& king)
    : splinters(KingLvUpDataHandler::Instance().GetNeedMaterialCount(king.level)),
      splintersHeld(UserItemData_Utility::GetSplinterKingItemCountById(king.tableID)),
      fragments(KingLvUpDataHandler::Instance().GetNeedFragment(king.level)),
      fragmentsHeld(UserItemData_Utility::GetFragmentKingItemCountById(king.tableID)) {}

void RaiseKingLevel(UserItemData& king, CombatValueWatch& combat) {
  const HeroData& row = UnitLooks::RowOf(king.tableID);
  const KingLevelCost cost(king);
  ++king.level;
  // Fragments are kept per king, by row.ID, while splinters are shared by all kings of the same
  // row.rare. A fragment price of 0 leaves the fragments alone.
  if (cost.fragments > 0) UserItemData_Utility::ReduceUserItemCount("Kingfragment_" + row.ID, cost.fragments);
  UserItemData_Utility::ReduceUserItemCount(fmt::format("KingSplinter_{}", row.rare), cost.splinters);
  UserTaskData_Utility::AddTaskTrackingID("UseKingLevelUpItem", cost.splinters);
  UserTaskData_Utility::AddTaskTrackingID("AnyKingLvUp", cost.splinters);
  UserKingData_Utility::UpdateAllCombatValue();
  UserDailyBuffData_Utility::SetKingBuffHeroData();
  TrackSdkUtility::soldier_levup(king, row);

  // F5 is a comma-separated list of levels compared as text: with "5,10", reaching level 10 opens
  // the presentation and reaching 11 does not.
  if (Contains(Split(GameRule("KingAbilityShow").F5, ','), ToText(king.level))) {
    const Ptr<const RogueData> ability = RogueDataHandler::Instance().GetKingUpGradeRogue(row.ID, king.level);
    ShowUI<ShowSkinChangeUI>()->ShowKingLevelUp({row.ID, ability, combat.ChangeOf(king)}, king.rare);
    combat.nextShowSkik = true;
  }
  RefreshKingHubs();
}

void RaiseKingRarity(UserItemData& king, CombatValueWatch& combat) {
  const HeroData& row = UnitLooks::RowOf(king.tableID);
  // Read before the rise, as it can only be compared with the new form if it is kept from here.
  const int formBefore = UserKingData_Utility::GetKingSkinChanges(row.ID);
  // Has to come before UpHeroRare: CardsNeeded goes by the current rarity and would otherwise give
  // the price of the following step.
  UserItemData_Utility::ReduceUserItemCount(king.uuid, KingPanel::CardsNeeded(king));
  UserHeroData_Utility::UpHeroRare(king.uuid);
  UserKingData_Utility::UpdateAllCombatValue();
  UserTaskData_Utility::AddTaskTrackingID("KingRareUp", 1);
  // The rarity has already risen here, so the head carries the number just left: a rise from 2 to
  // 3 adds the one ending in "_2".
  UserHeadData_Utility::AddHaveHead(fmt::format("Head{}_{}", row.ID, king.rare - 1));
  TrackSdkUtility::soldier_starup(king, row);

  const int form = UserKingData_Utility::GetKingSkinChanges(row.ID);
  const ShowSkinChangeUI::Upgrade upgrade{row.ID, RogueDataHandler::Instance().GetKingRareUpRogue(row.ID, king.rare),
                                          combat.ChangeOf(king)};
  const Ptr<ShowSkinChangeUI> presentation = ShowUI<ShowSkinChangeUI>();
  // An unchanged form gets the plain rarity presentation; a changed one goes through LoadKing,
  // which is also given the new form.
  form == formBefore ? presentation->ShowKingRareUp(upgrade, king.rare)
                     : presentation->LoadKing(upgrade, form, king.rare);
  combat.nextShowSkik = true;
  RefreshKingHubs();
}

void RefreshKingHubs() {
  if (const Ptr<KingUI> hub = ShownUI<KingUI>()) hub->RendererFresh();
  if (const Ptr<HeroUI> hub = ShownUI<HeroUI>()) {
    // Set before the redraw, so that the hero tab already has the flag when it draws.
    hub->nextShowSkik = true;
    hub->RendererFresh();
  }
}

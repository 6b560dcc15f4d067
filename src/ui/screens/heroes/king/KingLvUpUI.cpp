/*
 * Shows what a king's next star costs and brings, and takes that step when the player confirms.
 * refreshHeroLv draws both states: the step ahead, and, straight after RaiseRarity, the step just
 * taken. The king is looked up again by id on each refresh, so the pop-up closes itself if there
 * is no such item.
 */
#include "ui/screens/heroes/king/KingLvUpUI.h"

#include "config/tables/upgrades/RogueData.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/heroes/growth/ShowSkinChangeUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/heroes/king/KingPanel.h"
#include "views/UI_KingLvUpUI.h"

REGISTER_SCREEN(KingLvUpUI);

void KingLvUpUI::OnLoad() { SetUp("KingLvUpUI_001"); }

void KingLvUpUI::refreshHeroLv(std::string_view id, bool isLevelUpShow) {
  const KingRareDataHandler& rarities = KingRareDataHandler::Instance();
  const ItemPtr king = UserItemData_Utility::GetItem(id);
  if (!king) return Hide();
  const Ptr<const KingRareData> now = rarities.GetRareDataByRare(king->rare);
  if (!now) return Hide();  // A rarity past the table has nothing to rise to.
  // At the top rarity there is no next row, which is expected and so is not logged. ShowStep then
  // gets a null `next`, and the effect text is left as it was.
  const Ptr<const KingRareData> next = rarities.GetRareDataByRare(king->rare + 1, /*showLog=*/false);
  ShowStep(*king, *now, next, KingPanel::CardsNeeded(*king), isLevelUpShow);
  view->m_heroCard->m_icon->SetUrl(UnitLooks::KingPicture(king->tableID));
  if (next) {
    // Both cases name the same upgrade: at rarity 3 the step ahead describes 4, and after the rise
    // king->rare is itself 4.
    const int describedRarity = isLevelUpShow ? king->rare : king->rare + 1;
    view->m_effectText->SetText(UserKingData_Utility::GetKingEntryInfo(
        RogueDataHandler::Instance().GetKingRareUpRogue(king->tableID, describedRarity)));
  }
  UserDailyBuffData_Utility::SetKingBuffHeroData();
}

void KingLvUpUI::RaiseRarity(const ItemPtr& king) {
  // Kept before the rise, since CardsNeeded follows king->rare. Asking again after UpHeroRare
  // would charge the price of the next star.
  const int needCard = KingPanel::CardsNeeded(*king);
  if (king->count < needCard) return GetHeroUI::ShowForLackOf(king->tableID);
  UserHeroData_Utility::UpHeroRare(heroId);
  UserItemData_Utility::ReduceUserItemCount(king->uuid, needCard);
  // Comes after the rise and the payment, so the pop-up shows the new rarity and the cards that
  // are left.
  refreshHeroLv(heroId, /*isLevelUpShow=*/true);
  if (const Ptr<HeroUI> heroes = ShownUI<HeroUI>()) heroes->RendererFresh();
  Celebrate();
  UserTaskData_Utility::AddTaskTrackingID("KingRareUp", 1);
  ShowUI<ShowSkinChangeUI>();  // This pop-up hands the presentation nothing to show.
  TrackSdkUtility::soldier_starup(*king, UnitLooks::RowOf(king->tableID));
}

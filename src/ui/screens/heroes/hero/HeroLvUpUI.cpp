/*
 * Shows what a hero's next star brings and costs, and carries out the rise. refreshHeroLv fills
 * the page from the hero's present star, and RaiseRarity checks the price, raises the star, pays
 * and updates combat value and tasks. It then presents the result, refreshes the screens behind
 * and redraws this page to describe the step just taken. The old form and both prices must be read
 * before the star changes, as they are looked up by it.
 */
#include "ui/screens/heroes/hero/HeroLvUpUI.h"

#include "config/tables/units/RareData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameLogicalValue.h"
#include "kernel/ui/common/Shortfalls.h"
#include "kernel/ui/common/UpgradeTexts.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/heroes/growth/ShowSkinChangeUI.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hero/HeroForms.h"
#include "ui/screens/heroes/hero/HeroMilestones.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "views/UI_HeroLvUpUI.h"

REGISTER_SCREEN(HeroLvUpUI);

namespace {

void ShowStatsAtStar(std::string_view id, int star, ui::TextField& attack, ui::TextField& health) {
  attack.SetText(Lz().GetText("SkillsUI_001") + " " +
                 ToText(RoundToInt(UserHeroData_Utility::GetHeroAtkByRare(id, star))));
  health.SetText(Lz().GetText("HeroLvUpUI_009") + ToText(RoundToInt(UserHeroData_Utility::GetHeroHpByRare(id, star))));
}

/// What rising from that star unlocks.
std::string StarUpgradeText(std::string_view id, int star) {
  const Ptr<const RogueData> upgrade = UserHeroData_Utility::GetHeroStarRougue(id, star);
  // A star without an upgrade of its own gets a fixed text instead.
  if (!upgrade) return Lz().GetText("HeroLvUpUI_005");
  const std::string info = UI_Utility::SetBuffExEntryInfo(upgrade, Lz().GetText_RogueData_Info(*upgrade), false, false);
  return Lz().GetText("HeroLvUpUI_003") + std::string(Trim(info));
}

/// The screens behind stay quiet about the new combat value.
void RefreshBehindStarUp(std::string_view id) {
  if (const Ptr<HeroDetailUI> details = ShownUI<HeroDetailUI>()) {
    // The flag has to be set before Open, which shows the hero anew.
    details->combat.nextShowSkik = true;
    HeroDetailUI::Open(id);
  }
  if (const Ptr<HeroUI> hub = ShownUI<HeroUI>()) {
    hub->nextShowSkik = true;
    hub->RendererFresh();
  }
}

}  // namespace

void HeroLvUpUI::OnLoad() {
  SetUp("HeroUI_007");
  OnClick(view->m_n20, [this] {
    UICommon_Utility::ShowBubbleInfo(UnitLooks::BubblePoint(*view->m_n20), Lz().GetText_Item_Info(UserItemType::Coin));
  });
}

void HeroLvUpUI::refreshHeroLv(std::string_view id, bool isLevelUpShow) {
  const RareDataHandler& rarities = RareDataHandler::Instance();
  const ItemPtr hero = UserItemData_Utility::GetItem(id);
  if (!hero) return Hide();
  const HeroData& row = UnitLooks::RowOf(id);
  const int star = hero->rare;
  // The star from which the described step starts. After a rise from 2 to 3 it is 2, so the page
  // tells what that rise brought; before the next rise it is 3. It never falls below 1 after a
  // rise.
  const int leftStar = isLevelUpShow ? std::max(star - 1, 1) : star;
  const Ptr<const RareData> now = rarities.GetRareDataByRare(star);
  if (!now) return Hide();  // A rarity past the table has nothing to rise to.
  const Ptr<const RareData> next = rarities.GetRareDataByRare(star + 1, /*showLog=*/false);

  ShowStep(*hero, *now, next, rarities.NeedCard(star, row.rare), isLevelUpShow);
  // The present stats are written to two pairs of fields, the first and the third; the second pair
  // is for the star to come.
  ShowStatsAtStar(row.ID, star, *view->m_atkInfo1, *view->m_hpInfo1);
  ShowStatsAtStar(row.ID, star, *view->m_atkInfo3, *view->m_hpInfo3);
  // At the last star these fields are not rewritten and keep their former text.
  if (next) {
    ShowStatsAtStar(row.ID, star + 1, *view->m_atkInfo2, *view->m_hpInfo2);
    view->m_effectText->SetText(StarUpgradeText(row.ID, leftStar));
  }
  view->m_costText->SetText(UnitLooks::HeldOfNeeded(UserItemData_Utility::GetItemCount(UserItemType::Coin),
                                                    rarities.NeedCoin(star, row.rare)));
  // The bonus belongs to the star at which the described step ends: star 3 for the rise from 2 to
  // 3.
  const std::string bonus = UnitLooks::ArmyBonusText(UserHeroData_Utility::BuffAddByHeroRare(row.ID, leftStar + 1));
  HeroUI::refresh_UI_HeroAddBuffInfo(*view->m_buffAdd, bonus, /*isAllBuff=*/false, /*isAction=*/true, leftStar);
  view->m_buffAdd->SetVisible(!bonus.empty());
}

void HeroLvUpUI::RaiseRarity(const ItemPtr& hero) {
  const HeroData& row = UnitLooks::RowOf(hero->tableID);
  const int cards = RareDataHandler::Instance().NeedCard(hero->rare, row.rare);
  const int coins = RareDataHandler::Instance().NeedCoin(hero->rare, row.rare);
  const int missingCoins = coins - UserItemData_Utility::GetItemCount(UserItemType::Coin);
  // Cards are checked before coins, so the player is not offered coins for a rise that the cards
  // would still prevent.
  if (hero->count < cards) return GetHeroUI::ShowForLackOf(row.ID);
  if (missingCoins > 0) return OfferMissingCoins(missingCoins);

  const int formBefore = UserHeroData_Utility::GetHeroUltimateChanges(row.ID);
  // From here on the hero counts as risen, so cards and coins above keep the price of the old
  // star.
  UserHeroData_Utility::UpHeroRare(row.ID);
  UserItemData_Utility::ReduceUserItemCount(UserItemType::Coin, coins);
  UserItemData_Utility::ReduceUserItemCount(hero->uuid, cards);
  UserKingData_Utility::UpdateAllCombatValue();
  UserTaskData_Utility::AddTaskTrackingID("RareUpHero", 1);
  if (row.rare == GameLogicalValue::heroMaxRare) UserTaskData_Utility::AddTaskTrackingID("RareUpHeroRank5", 1);
  TrackSdkUtility::soldier_starup(*hero, row);

  Celebrate();
  // Needs the raised star and the updated combat value, and runs before the screens behind are
  // redrawn.
  PresentNewStar(*hero, formBefore);
  RefreshBehindStarUp(row.ID);
  refreshHeroLv(row.ID, /*isLevelUpShow=*/true);
}

void HeroLvUpUI::OfferMissingCoins(int missing) {
  const auto onBought = [this] {
    // The view may be gone by the time the purchase ends. The page is redrawn for the next step,
    // and the rise itself needs another press.
    if (view) refreshHeroLv(heroId, /*isLevelUpShow=*/false);
  };
  const auto onShort = [] {
    UICommon_Utility::ShowItemInfoById(UserItemType::Coin);
    UI_Utility::ShowTip(Lz().GetText("Tip_003"));
  };
  UICommon_Utility::ShowGemConvertCoinTip(missing, onBought, {}, onShort, /*showCoin=*/true, UIName);
}

void HeroLvUpUI::PresentNewStar(const UserItemData& hero, int formBefore) {
  using namespace UserHeroData_Utility;
  const std::string& id = hero.tableID;
  // The hero already has its new star here. The upgrade is filed under the star it rose from, but
  // its kind under the star reached: after a rise from 2 to 3, the lookups use 2 and 3.
  const ShowSkinChangeUI::Upgrade upgrade{id, GetHeroStarRougue(id, hero.rare - 1), combat.ChangeOf(hero)};
  const int form = GetHeroUltimateChanges(id);
  const int kind = GetHeroStarRougueType(id, hero.rare);
  // A new form takes precedence over a skill or effect gained at the same star. A star with none
  // of the three opens no presentation.
  if (form != formBefore) {
    ShowUI<ShowSkinChangeUI>()->LoadHero(upgrade, form);
    HeroForms::SetSkinRedPointData(id, hero.rare, /*isLevel=*/false);
  } else if (kind == HeroMilestones::kSkill) {
    ShowUI<ShowSkinChangeUI>()->ShowSkill(upgrade, GetHeroNormalChanges(id));
  } else if (kind == HeroMilestones::kEffect) {
    ShowUI<ShowSkinChangeUI>()->ShowEffectUp(upgrade, form);
  }
}

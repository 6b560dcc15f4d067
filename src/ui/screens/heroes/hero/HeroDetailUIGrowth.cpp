// The hero details' costs, its level-up, and the way to a rise in rarity.
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/units/RareData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameLogicalValue.h"
#include "kernel/Debuger.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/Shortfalls.h"
#include "kernel/ui/common/UnitCards.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/stages/PlayerRanking.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/heroes/growth/ShowSkinChangeUI.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hero/HeroForms.h"
#include "ui/screens/heroes/hero/HeroLvUpUI.h"
#include "ui/screens/heroes/hero/HeroMilestones.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "views/UI_HeroDetailUI.h"

namespace {

// Prices the step up from the hero's present level and reads the balances at the same moment. It
// is a snapshot, so after a level-up or a purchase a new one has to be built.
struct HeroLevelCost {
  explicit HeroLevelCost(const UserItemData& hero)
      : quality(UnitLooks::RowOf(hero.tableID).rare),
        coins(HeroLvUpDataHandler::Instance().GetNeedCoinCount(hero.level, quality)),
        splinters(HeroLvUpDataHandler::Instance().GetNeedMaterialCount(hero.level, quality)),
        splintersHeld(UserItemData_Utility::GetSplinterItemCountById(hero.tableID)) {}

  bool IsCovered() const { return coinsHeld >= coins && splintersHeld >= splinters; }

  // The order of declaration matters: members are initialised in this order, and the initialisers
  // of coins and splinters both read quality.
  int quality, coins, splinters, splintersHeld;
  int coinsHeld = UserItemData_Utility::GetItemCount(UserItemType::Coin);
};

// Splinters are spent from a pool per quality, not per hero: quality 3 gives the HeroSplinter id
// followed by "_3".
std::string SplintersOf(int quality) { return fmt::format("{}_{}", UserItemType::HeroSplinter, quality); }

/// The page of the button bar.
int ButtonsFor(bool isSeated, bool hasNextStar, bool isFullyGrown) {
  // A further star outranks full growth, so a seated hero with a next star gets page 2 whatever
  // its level. Without a next star, an unseated hero gets page 4 once fully grown and page 1
  // before that.
  if (hasNextStar) return isSeated ? 2 : 0;
  if (isFullyGrown) return isSeated ? 5 : 4;
  return isSeated ? 3 : 1;
}

/// A hero that no seated unit outranks stands for the player.
void TakeAsAvatarIfBest(const UserItemData& hero) {
  for (const std::string& seated : UserHeroData_Utility::GetGroupList(false, false)) {
    // Only a strictly higher level stops the change. A tie lets this hero through, as does finding
    // the hero itself among the seated, and so does an empty group.
    if (UserHeroData_Utility::GetHeroLevel(seated) > hero.level) return;
  }
  Debuger::Log("设置头像为" + hero.tableID);
  UserStageData_Utility::SetPlayerIiconDatas(hero.tableID);
  UserStageData_Utility::SetPlayerDataIcon(UnitLooks::RowOf(hero.tableID).IconRes);
}

}  // namespace

bool HeroDetailUI::IsAtLevelCap() const {
  // The cap is looked up by the hero's current star, not by the quality in its table row, so a new
  // star can lift it.
  return showHero->level >= RareDataHandler::Instance().LevelCap(showHero->rare);
}

void HeroDetailUI::ShowStarUp() {
  const RareDataHandler& rarities = RareDataHandler::Instance();
  const int star = showHero->rare;
  const int quality = UnitLooks::RowOf(showHero->tableID).rare;
  const bool isAtCap = IsAtLevelCap();
  // Being at the cap of the present star is not enough: the level must also reach the cap that
  // belongs to the highest rarity.
  const bool isAtTop = isAtCap && showHero->level >= rarities.LevelCap(GameLogicalValue::heroMaxRare);
  // At the last star it is normal to find no next row, hence the lookup without a log entry.
  const bool hasNextStar = rarities.GetRareDataByRare(star + 1, /*showLog=*/false) != nullptr;
  // The cards are copies of this very hero, held in its own count, while the coins come from the
  // shared balance. Both prices depend on the star and the quality.
  const bool canPay = showHero->count >= rarities.NeedCard(star, quality) &&
                      UserItemData_Utility::GetItemCount(UserItemType::Coin) >= rarities.NeedCoin(star, quality);

  UI_HeroDGroupBt& buttons = *view->m_btnGroup;
  view->m_lvState->SetIndex(isAtTop ? kAtTop : isAtCap ? kAtCap : kGrowing);
  view->m_starUpTip->SetText(Lz().GetTextByParam("HeroDetailUI_010", {ToText(star)}));
  // The button turns grey for the level cap alone. A lack of cards or coins leaves it lit and just
  // takes away the red dot, which needs the cap, a next star and the full price.
  buttons.m_StartUpBtn->SetGrey(!isAtCap);
  buttons.m_redPoint1->SetVisible(isAtCap && hasNextStar && canPay);
  buttons.m_useHero->SetIndex(ButtonsFor(UserHeroData_Utility::IsHeroInGroup(showHero->tableID), hasNextStar, isAtTop));
}

void HeroDetailUI::ShowLevelUp() {
  // The cap is tested first, so no cost is worked out for a hero that cannot level.
  const bool canLevel = !IsAtLevelCap() && HeroLevelCost(*showHero).IsCovered();
  UI_HeroDGroupBt& buttons = *view->m_btnGroup;
  buttons.m_lvUpBtn->SetGrey(!canLevel);
  buttons.m_lvUpBtn2->SetGrey(!canLevel);
  buttons.m_redPoint->SetVisible(canLevel);
  buttons.m_redPoint2->SetVisible(canLevel);
  // At the cap there is no next level to price, so the icon and both texts keep what they last
  // showed.
  if (IsAtLevelCap()) return;

  const HeroLevelCost cost(*showHero);
  UICommon_Utility::RefreshUI_HeroItemIcon(view->m_HeroItemIcon, UserItemType::HeroSplinter, cost.quality, {}, {});
  view->m_itemText->SetText(UnitLooks::HeldOfNeeded(cost.splintersHeld, cost.splinters, "#FFFFFF"));
  view->m_costText->SetText(UnitLooks::HeldOfNeeded(cost.coinsHeld, cost.coins, "#FFFFFF"));
}

void HeroDetailUI::OpenStarUp() {
  if (!isUnLock) return;
  if (!IsAtLevelCap()) return UI_Utility::ShowTip(Lz().GetText("Tip_017"));
  // The screen has to be shown before it is filled, because refreshHeroLv writes straight into its
  // view.
  ShowUI<HeroLvUpUI>()->refreshHeroLv(showHero->uuid, /*isLevelUpShow=*/false);
}

// Checks run from the hero's state to its price, and each refusal ends the click with its own
// message. Splinters come before coins because a lack of splinters ends the attempt, whereas a
// lack of coins leads to an offer to convert gems.
void HeroDetailUI::LvUpBtnOnClick() {
  if (!showHero || !isUnLock) return;
  if (!RareDataHandler::Instance().GetRareDataByRare(showHero->rare))
    return UI_Utility::ShowTip(Lz().GetText("Tip_018"));
  if (IsAtLevelCap()) return UI_Utility::ShowTip(Lz().GetText("Tip_019"));

  const HeroLevelCost cost(*showHero);
  if (cost.splintersHeld < cost.splinters) return RefuseForLackOf(SplintersOf(cost.quality), "Tip_011");
  // The offer covers just the shortfall: with 500 needed and 320 held, it asks for 180.
  if (cost.coinsHeld < cost.coins) return OfferMissingCoins(cost.coins - cost.coinsHeld);
  LevelUp(cost.coins, cost.splinters);
}

void HeroDetailUI::OfferMissingCoins(int missing) {
  const auto onBought = [this] {
    // The answer may come after this screen has lost its view. A purchase only redraws the costs;
    // the player has to press the level button again.
    if (view) RendererFresh();
  };
  UICommon_Utility::ShowGemConvertCoinTip(
      missing, onBought, {}, [this] { RefuseForLackOf(UserItemType::Coin, "Tip_003"); }, /*showCoin=*/true, UIName);
}

void HeroDetailUI::RefuseForLackOf(std::string_view itemUuid, std::string_view tipKey) {
  UICommon_Utility::ShowItemInfoById(itemUuid);
  UI_Utility::ShowTip(Lz().GetText(tipKey));
  if (view) view->m_LackCard->Play();
}

// Both prices are passed in because they belong to the old level; a cost built after the increment
// would price the following step.
void HeroDetailUI::LevelUp(int coins, int splinters) {
  const HeroData& row = UnitLooks::RowOf(showHero->tableID);
  // Read before the level rises, since PresentNewLevel detects a new form by comparing the two.
  const int formBefore = UserHeroData_Utility::GetHeroNormalChanges(row.ID);
  ++showHero->level;
  UserItemData_Utility::ReduceUserItemCount(SplintersOf(row.rare), splinters);
  UserItemData_Utility::ReduceUserItemCount(UserItemType::Coin, coins);
  // Runs after the level has changed and before PresentNewLevel asks for the change in combat
  // value.
  UserKingData_Utility::UpdateAllCombatValue();
  UserTaskData_Utility::AddTaskTrackingID("LevelUpHero", 1);
  // This second task looks at the quality in the hero's table row, not at the star it has reached.
  if (row.rare == GameLogicalValue::heroMaxRare) UserTaskData_Utility::AddTaskTrackingID("LevelUpHeroRank5", 1);
  TakeAsAvatarIfBest(*showHero);

  PresentNewLevel(formBefore);
  if (const Ptr<HeroUI> hub = ShownUI<HeroUI>()) {
    TrackSdkUtility::soldier_levup(*showHero, row);  // Reported from the hero list only.
    hub->nextShowSkik = true;                        // This screen covers it, and shows the change itself.
    hub->RendererFresh();
  }
  PlaySound(SoundAssetsEnum::LevelUp);
  view->m_LevelUp->Play();
  // Comes last, so that the costs, buttons and red dots follow the new level and the reduced
  // balances.
  RendererFresh();
}

void HeroDetailUI::PresentNewLevel(int formBefore) {
  using namespace UserHeroData_Utility;
  const std::string& id = showHero->tableID;
  const int form = GetHeroNormalChanges(id);
  const int kind = GetHeroLevelRougueType(id, showHero->level);
  // Most levels may pass without a presentation: it takes a new form, or a step marked as a skill
  // or an effect.
  if (form == formBefore && kind != HeroMilestones::kSkill && kind != HeroMilestones::kEffect) return;

  const ShowSkinChangeUI::Upgrade upgrade{id, GetHeroLevelRougue(id, showHero->level), combat.ChangeOf(*showHero)};
  const Ptr<ShowSkinChangeUI> presentation = ShowUI<ShowSkinChangeUI>();
  // Set before the RendererFresh that ends LevelUp, so the flag is in place when this screen
  // redraws.
  combat.nextShowSkik = true;
  if (form != formBefore) {
    presentation->LoadHero(upgrade, form);
    // The mark carries the level just reached. HeroForms::ShowPage finds it by the level a form
    // needs, so the two must be equal for the card to flash.
    HeroForms::SetSkinRedPointData(id, showHero->level, /*isLevel=*/true);
  } else if (kind == HeroMilestones::kSkill) {
    presentation->ShowSkill(upgrade, form);
  } else {
    presentation->ShowEffectUp(upgrade, form);
  }
}

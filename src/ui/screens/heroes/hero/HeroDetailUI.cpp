/*
 * Draws one hero from the record in `showHero`, with `isUnLock` telling an owned hero from a
 * locked one. ToInit stores both before the screen loads, and OnLoad notes the layout and wires
 * the buttons. RendererFresh then redraws everything, and it does so again after a switch of page.
 * The arrows and a closed reward pop-up go through Open, which fetches the record anew. On
 * unloading, the length of the visit feeds the decision about a gift pack.
 */
#include "ui/screens/heroes/hero/HeroDetailUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/units/RareData.h"
#include "config/vocabulary/HeroType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameLogicalValue.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/UnitCards.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/hero/HeroDegreeUI.h"
#include "ui/screens/heroes/hero/HeroForms.h"
#include "ui/screens/heroes/hero/HeroMilestones.h"
#include "ui/screens/heroes/hero/HeroRestrainedUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/heroes/sources/GetHeroUI.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"
#include "views/UI_HeroDetailUI.h"

REGISTER_SCREEN(HeroDetailUI);

namespace {

/// What the hero gives the army, or else what it will give first.
std::string ArmyBonusOf(const UserItemData& hero) {
  using namespace UserHeroData_Utility;
  const std::vector<std::string> given = AllBuffAddByHero(&hero, /*getFrist=*/false);
  if (!given.empty()) return UnitLooks::ArmyBonusText(given);
  // Reached while the hero gives nothing yet. The first entry must exist, since at() throws on an
  // empty list.
  return Lz().GetTextByParam("HeroDetailUI_015", {AllBuffAddEntryCanvetValue(AllBuffAddByHero(&hero, true).at(0))});
}

std::string CardCountOf(const UserItemData& hero, int quality) {
  // At the highest rarity there is no further step to collect for, so the count stands alone.
  // Below it the text reads like "3/20".
  if (hero.rare >= GameLogicalValue::heroMaxRare) return ToText(hero.count);
  return fmt::format("{}/{}", hero.count, RareDataHandler::Instance().NeedCard(hero.rare, quality));
}

}  // namespace

void HeroDetailUI::Open(std::string_view id) {
  // Without an inventory entry, a record is made from a key such as "Hero_<id>_0", so that a
  // locked hero can be drawn by the same code.
  const ItemPtr owned = UserItemData_Utility::GetItem(id);
  // Asked before the call below, which itself brings the screen up.
  const bool wasShown = ShownUI<HeroDetailUI>() != nullptr;
  UICommon_Utility::ShowHeroDetailUI(
      owned ? owned : UserItemData_Utility::CreatUserItemDataByKey(fmt::format("Hero_{}_0", id)), owned != nullptr,
      /*refresUI=*/wasShown);
}

void HeroDetailUI::ToInit(ItemPtr hero, bool isUnlock) {
  // The difference between two heroes is no gain or loss.
  if (!showHero || showHero->tableID != hero->tableID) combat.Remember(*hero);
  // The move empties `hero`, so the comparison and Remember above have to come first.
  showHero = std::move(hero);
  isUnLock = isUnlock;
}

void HeroDetailUI::OnLoad() {
  // Without a record from ToInit there is nothing to draw. OnUnLoad allows for this with its own
  // null check.
  if (!showHero) return Hide();
  // Both heights are read before the first RendererFresh, because FitMilestones moves the strip
  // and computes from these original places.
  originalY = view->m_StretchFollowSign->Y();
  originalY1 = view->m_upSlide->Y();
  isAbilityShow = true;
  // A fresh watcher, so that a pop-up seen during an earlier opening does not count as one that
  // has just closed.
  rewards = {};
  openTIme = MyTime::SystemTime();
  combat.Remember(*showHero);
  WireButtons();
  RendererFresh();
}

void HeroDetailUI::WireButtons() {
  const auto describeOnClick = [this](Ptr<ui::Widget> icon, std::string_view itemType) {
    // The handler runs after this method has returned, so it holds copies. `itemType` is a view,
    // and its text must outlive the handler.
    OnClick(icon, [icon, itemType] {
      UICommon_Utility::ShowBubbleInfo(UnitLooks::BubblePoint(*icon), Lz().GetText_Item_Info(itemType));
    });
  };
  describeOnClick(view->m_HeroItemIcon, UserItemType::HeroSplinter);
  describeOnClick(view->m_coinIcon, UserItemType::Coin);
  HideOnClick(view->m_CloseBtn);
  OnClick(view->m_restraintInfoBtn, [] { ShowUI<HeroRestrainedUI>(); });
  // Handlers capture the screen and read `showHero` at the click, so they follow a switch to
  // another hero.
  OnClick(view->m_getCardBtn, [this] { ShowUI<GetHeroUI>()->ShowGetHero(showHero->tableID); });
  OnClick(view->m_skinCom->m_baseSkillInfoBtn,
          [this] { ShowUI<HeroDegreeUI>()->ShowHeroDegreeInfo(showHero->tableID); });
  OnClick(view->m_btnGroup->m_lvUpBtn, [this] { LvUpBtnOnClick(); });
  OnClick(view->m_btnGroup->m_lvUpBtn2, [this] { LvUpBtnOnClick(); });
  OnClick(view->m_btnGroup->m_StartUpBtn, [this] { OpenStarUp(); });
  OnClick(view->m_btnGroup->m_HeroUseBtn, [this] { SendToFormation(); });
  OnClick(view->m_chooseBtn1, [this] { ChoosePage(/*abilities=*/true); });
  OnClick(view->m_chooseBtn2, [this] { ChoosePage(/*abilities=*/false); });
  OnClick(view->m_toLeftBtn, [this] { StepThroughHeroes(-1); });
  OnClick(view->m_toRightBtn, [this] { StepThroughHeroes(1); });
}

void HeroDetailUI::OnUnLoad() {
  // Has to come before the reset, as the gift pack needs the hero's id. Visits to locked heroes
  // are not counted.
  if (showHero && isUnLock) PushGiftPack();
  showHero = nullptr;
}

void HeroDetailUI::Update() {
  // The watcher is asked first, since it must see every frame to notice a closing. The inventory
  // test then leaves out a hero that is still locked after the reward.
  if (!rewards.HasJustClosed() || !UserItemData_Utility::GetItem(showHero->tableID)) return;
  // A hero that was locked until now is shown with its real inventory record instead of the
  // made-up one.
  Open(showHero->tableID);
  if (const Ptr<HeroUI> hub = ShownUI<HeroUI>()) hub->FreshCollection();
}

void HeroDetailUI::RendererFresh() {
  HeroForms::ShowPage(*view->m_skinCom, *showHero, /*isOpen=*/!isAbilityShow);
  view->m_redPoin2->SetVisible(HeroForms::HasUnseen(showHero->tableID));
  // Page 0 is the abilities and page 1 the forms. The two tab buttons get opposite values, so the
  // open one has index 0.
  view->m_cMode->SetIndex(!isAbilityShow);
  view->m_chooseBtn1->m_cChooseing->SetIndex(!isAbilityShow);
  view->m_chooseBtn2->m_cChooseing->SetIndex(isAbilityShow);
  view->m_cUnlock->SetIndex(!isUnLock);
  ShowIdentity();
  ShowStats();
  ShowStarUp();
  ShowLevelUp();
  // Comes after the growth parts, as it reads the page of m_lvState, and before the list is
  // filled, so that the list has its height by then.
  FitMilestones();
  HeroMilestones::FreshInfoList(*view->m_LevelInfoList, *showHero, isUnLock);
  view->m_combat->m_combatValue->SetText(UserKingData_Utility::CombatValueAcronym(CombatValueOf(*showHero)));
  // Last, because it compares with the remembered values and then replaces them.
  combat.Announce(*showHero, uiName, view->m_midLan->Y());
}

void HeroDetailUI::ShowIdentity() {
  const HeroData& row = UnitLooks::RowOf(showHero->tableID);
  // Two rarities are in play: `star` is what the player has raised this hero to, while `row.rare`
  // is the fixed one from the table.
  const int star = showHero->rare;
  view->m_heroName->SetText(Lz().GetText_Hero_Name(row.ID));
  view->m_skillInfoText->SetText(Lz().GetText_Hero_Info(row.ID));
  view->m_heroTypeText->SetText(UnitLooks::OccupationName(row.Occupation));
  view->m_icon->SetUrl(UnitLooks::HeroPicture(row.ID));
  view->m_quality->SetIndex(row.rare);
  view->m_LuxBg->m_quality->SetIndex(row.rare);
  view->m_Start->SetPage(ToText(star));
  view->m_starCom->m_c1->SetIndex(star - 1);
  view->m_c1_DailyBuff->SetIndex(UserDailyBuffData_Utility::GetIsDailyBuffHero(false, row.ID, true, false) != nullptr);
  // A locked hero shows 0 whatever the count in its record.
  view->m_cardNumText->SetText(isUnLock ? CardCountOf(*showHero, row.rare) : "0");
  view->m_lvText->SetText(
      UICommon_Utility::LevelOfCapText(ToText(showHero->level), RareDataHandler::Instance().LevelCap(star)));
  UnitLooks::ShowOccupation(*view->m_zyiicon, row.Occupation, row.rare);
  UICommon_Utility::RefreshUI_HeroItemIcon(view->m_HeroItemIconTop, UserItemType::Hero, row.rare, row.IconRes, row.ID);
  UnitLooks::ShowCounter(*view->m_restraintCom, row);
  // One star means no raised bonus: star 1 passes false and 0, star 3 passes true and 2.
  HeroUI::refresh_UI_HeroAddBuffInfo(*view->m_buffAdd, ArmyBonusOf(*showHero), /*isAllBuff=*/false, star > 1, star - 1);
}

void HeroDetailUI::ShowStats() {
  using namespace UserHeroData_Utility;
  const HeroData& row = UnitLooks::RowOf(showHero->tableID);
  // The gain of the next level is shown for an owned hero of type Unit below the table's last
  // level. The level cap of the present rarity plays no part here.
  const bool canGrow =
      isUnLock && row.Type == HeroType::Unit && showHero->level < HeroLvUpDataHandler::Instance().GetMaxLevel();
  const auto withGain = [canGrow](float value, float gain) {
    return ToText(RoundToInt(value)) + (canGrow ? fmt::format("[color=#5BE478] +{}[/color]", RoundToInt(gain)) : "");
  };
  // Both parts are fractions and are added before rounding: 0.15 and 0.05 become "20%".
  const float crit = GetHeroCrit(row.ID, 1, -1) * 100 + HeroRougeExCtit(row.ID, 0, 0) * 100;
  view->m_atkAtt->m_value->SetText(withGain(GetHeroAtk(row.ID, 1, -1, -1), GetHeroAtkLevelGain(row.ID)));
  view->m_hpAtt->m_value->SetText(withGain(GetHeroHp(row.ID, 1, -1, -1), GetHeroHpLevelGain(row.ID)));
  view->m_critAtt->m_value->SetText(ToText(RoundToInt(crit)) + "%");
  view->m_manpowerAtt->m_value->SetText(UICommon_Utility::RateText(row.CreatSpeed));
}

/// The list takes the room of the buttons that a locked hero, or a seated and fully grown one, does not have.
void HeroDetailUI::FitMilestones() {
  constexpr float kStripHeight = 48;
  const float bottom = view->m_StretchToSign->Y();
  const bool isDone = view->m_lvState->Index() == kAtTop && UserHeroData_Utility::IsHeroInGroup(showHero->tableID);
  // A finished hero needs no buttons, so the strip drops to 48 above the bottom. With the bottom
  // at 1000 that is 952.
  const float stripY = isDone ? bottom - kStripHeight : originalY1;
  // The list's end moves as far as the strip does, which keeps the gap between them. With
  // originalY 700 and originalY1 760, a strip at 952 gives 892. A locked hero's list runs to the
  // very bottom.
  const float listEnd = isUnLock ? originalY + stripY - originalY1 : bottom;
  view->m_upSlide->SetY(stripY);
  view->m_LevelInfoList->SetHeight(listEnd - view->m_LevelInfoList->Y());
}

void HeroDetailUI::ChoosePage(bool abilities) {
  isAbilityShow = abilities;
  RendererFresh();
}

void HeroDetailUI::StepThroughHeroes(int step) {
  const Ptr<HeroUI> hub = ShownUI<HeroUI>();
  if (!hub || hub->heroList.empty()) return;
  const int count = Count(hub->heroList);
  // A hero that the hub does not list counts as the first one.
  const int index = std::max(IndexOf(hub->heroList, showHero->tableID), 0);
  // Adding `count` keeps the sum from going negative, so the steps wrap at both ends: among 5
  // heroes, -1 from index 0 gives 4.
  Open(hub->heroList[(index + step + count) % count]);
}

void HeroDetailUI::SendToFormation() {
  const Ptr<HeroUI> hub = ShownUI<HeroUI>();
  // The seat is chosen in the hub, so without it nothing can happen; a locked or already seated
  // hero is turned away too.
  if (!hub || !isUnLock || UserHeroData_Utility::IsHeroInGroup(showHero->tableID)) return;
  UICommon_Utility::FreshHeroCard(view->m_lightHeroCard, showHero->uuid, showHero->level, showHero->rare, false);
  view->m_comState->SetPage("hide");
  // This screen takes no more touches while the hub is in its editing mode.
  view->SetTouchable(false);
  hub->BeginEditing();
}

/// A player who keeps coming back to a hero is offered a pack for it.
void HeroDetailUI::PushGiftPack() const {
  using namespace UserGiftBagData_Utility;
  const std::string id = showHero->tableID;
  // The visit is recorded before the totals are read, so the present one counts towards the offer.
  SetHeroGiftBagShow(id, MyTime::SystemTime() - openTIme, 1);
  const HeroViews views = GetHeroGiftBagShow(id);
  const GameRuleData& rule = GameRule("GiftPushRule");
  // Reaching either limit is enough. If F3 were 3, a third visit would lead on to the offer
  // however short the visits were.
  if (static_cast<float>(views.count) < rule.F3 && static_cast<float>(views.time) < rule.F2) return;

  const auto [shopID, heroID] = GetGiftBagID(id);
  // Without a pack for this hero the totals are kept, as they are cleared further down.
  if (shopID.empty() || heroID.empty()) return;
  // A pack with a duration is registered as time-limited before it is offered.
  if (ShopDataHandler::Instance().Get(shopID)->Duration != 0)
    AddUnpurchasedTimeLimitedGiftBag(shopID, heroID, 0, "true");
  // The count starts afresh, so the next offer for this hero has to be earned by new visits.
  ClearHeroGiftBagShow(id);
  if (const Ptr<SpecialPacksUI> offer = ShowUI<SpecialPacksUI>()) {
    offer->SetGiftBgaType(SpecialPacksUI::kNamedPack, shopID, /*isReferral=*/true, heroID, /*isShowTime=*/false);
  }
}

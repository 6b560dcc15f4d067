/*
 * Presents a queue of cards one at a time, each as a hero, a gear or a king. SetShowNewList stores
 * the queue and the mode, and RefreshCard takes the front card, fills the matching part of the
 * view and plays its animation. A tap on the close button moves on to the next card. When the
 * queue is empty, the screen hides itself and the reward screen.
 */
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UnitCards.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/rewards/ShowRewardUI.h"
#include "views/UI_ShowGetNewHeroUI.h"

REGISTER_SCREEN(ShowGetNewHeroUI);

void ShowGetNewHeroUI::OnLoad() {
  view->m_n237->SetUrl(UnitLooks::NewBadge());
  view->m_CloseBtn->onClick.Add(whileLoaded, [this] {
    // A tap is ignored until the wait has run down. The same button therefore serves both to go on
    // and, after the last card, to close.
    if (waitTime <= 0) RefreshCard();
  });
}

void ShowGetNewHeroUI::OnUnLoad() {
  newHeroList.clear();
  portrait.Clear();
}

// Unscaled time keeps the countdown running while the game's time scale is zero. The value simply
// goes on below zero.
void ShowGetNewHeroUI::Update() { waitTime -= Time::UnscaledDelta(); }

void ShowGetNewHeroUI::SetShowNewList(const ItemList& list, bool isInGame) {
  newHeroList = list;
  // The mode must be set before RefreshCard, which reads it back from this controller for every
  // card.
  view->m_InGame->SetIndex(isInGame);
  RefreshCard();
}

void ShowGetNewHeroUI::RefreshCard() {
  // Reached after the last card, and at once if the list was empty from the start.
  if (newHeroList.empty()) {
    Hide();
    return HideUI<ShowRewardUI>();
  }
  // The pointer is copied before the erase, so the card outlives its place in the queue.
  const ItemPtr card = newHeroList.front();
  newHeroList.erase(newHeroList.begin());

  const bool isInGame = view->m_InGame->Index() == 1;
  PlaySound(isInGame ? SoundAssetsEnum::KZ : SoundAssetsEnum::GetNewHero);
  if (!isInGame) UnitLooks::ShowEffect(*view->m_effectpoint, "UI_CardEffect");
  // The card's type is also the page name, so the layout needs a page for each type shown.
  view->m_c1->SetPage(card->type);
  ShowTitles(isInGame);
  if (card->type == UserItemType::FunGear) {
    ShowGear(*card);
  } else if (card->type == UserItemType::King) {
    ShowKing(*card);
  } else {
    // Whatever is neither gear nor king is treated as a hero, so its id must have a row in the
    // hero table.
    ShowHero(*card);
  }
  view->m_ShowHeroCard->Play();
}

/// In battle the card is no new one: it is a hero or gear that the player owns, put on the board for the first time.
void ShowGetNewHeroUI::ShowTitles(bool isInGame) {
  const auto title = [isInGame](const char* key) { return Lz().GetText(isInGame ? "ShowGetNewHeroUI_InBattle" : key); };
  view->m_Tittle->SetText(title("ShowGetNewHeroUI_Hero"));
  view->m_Tittle1->SetText(title("ShowGetNewHeroUI_Gear"));
  // The king's title is the same in both modes, unlike those of heroes and gear.
  view->m_Tittle2->SetText(Lz().GetText("ShowGetNewHeroUI_King"));
  view->m_n237->SetVisible(!isInGame);  // The "new" badge.
}

void ShowGetNewHeroUI::ShowRarity(int rare, std::string_view name) {
  // Rarities count from 1 and controller pages from 0, so rarity 1 selects page 0.
  view->m_rare->SetIndex(rare - 1);
  view->m_n233->SetText(fmt::format("{} {}", Lz().GetText("Common_029"), name));
}

void ShowGetNewHeroUI::ShowGear(const UserItemData& card) {
  const Ptr<const FunGearData> gear = FunGearDataHandler::Instance().Get(card.tableID);
  ShowRarity(gear->rare, UICommon_Utility::GetGearRareName(gear->rare));
  UICommon_Utility::FreshBattleGearDetailBtn(view->m_BattleGearBtn, &card);
  view->m_BattleGearBtn->m_HideBars->SetIndex(1);  // A card just found has nothing to grow towards yet.
  view->m_name2Text->SetText(Lz().GetText_FunGear_Name(gear->ID));
  view->m_info2Text->SetText(UserFunGearData_Utility::GetFunGearsInfo(gear->ID, /*isShowLvUpInfo=*/false));
}

void ShowGetNewHeroUI::ShowHero(const UserItemData& card) {
  const HeroData& hero = UnitLooks::RowOf(card.tableID);
  ShowRarity(hero.rare, UICommon_Utility::GetRareName(hero.rare));
  UICommon_Utility::FreshHeroCard(view->m_HeroCard, hero.ID, card.level, card.rare, /*islock=*/false,
                                  /*isShowLvUp=*/true, /*showDailyBuff=*/false);
  view->m_HeroCard->m_HideBars->SetIndex(1);
  UnitLooks::ShowOccupation(*view->m_zyiicon, hero.Occupation, hero.rare);
  view->m_nameText->SetText(UnitLooks::OccupationName(hero.Occupation));
  view->m_infoText->SetText(Lz().GetText_Hero_Info(hero.ID));
  view->m_RestraintCom->SetVisible(UnitLooks::CountersAClass(hero));
  // For a hero that counters no class the group is already hidden, so its name and icon can keep
  // their old content.
  if (!UnitLooks::CountersAClass(hero)) return;
  view->m_kzzyText->SetText(UnitLooks::OccupationName(hero.Restraint));
  view->m_kzzyiicon->SetUrl(UnitLooks::CounteredIcon(hero));
}

void ShowGetNewHeroUI::ShowKing(const UserItemData& card) {
  const HeroData& king = UnitLooks::RowOf(card.tableID);
  ShowRarity(king.rare, UICommon_Utility::GetRareName(king.rare));
  // The portrait belongs to the screen rather than to this card, and OnUnLoad clears it.
  portrait.Show(view->m_img_King, king.ID, /*glows=*/false);
  view->m_n275->SetUrl(ResPath::GetItem_UIBG(fmt::format("get_Hero{}", king.rare)));
  view->m_txt_KingName->SetText(Lz().GetText_Hero_Name(king.ID));
  UICommon_Utility::HeroRelatedColorText(view->m_txt_KingName, king.rare);
  view->m_txt_KingTag->SetText(Lz().GetText_Hero_RankName(king.ID));
  view->m_info2Text->SetText(UserKingData_Utility::KingSkillInfo(king.ID, card.level, card.rare));
  // A king's row must list at least two classes, since at() throws otherwise. Any beyond the
  // second are not shown.
  UnitLooks::ShowOccupation(*view->m_king_zyiicon1, king.OccupationPlural.at(0), king.rare);
  UnitLooks::ShowOccupation(*view->m_king_zyiicon2, king.OccupationPlural.at(1), king.rare);
  view->m_king_nameText1->SetText(UnitLooks::OccupationName(king.OccupationPlural.at(0)));
  view->m_king_nameText2->SetText(UnitLooks::OccupationName(king.OccupationPlural.at(1)));
}

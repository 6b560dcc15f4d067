// The upper half of the king tab and of the king details, whose views name their members alike.
#pragma once

#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/KingRareData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UnitCards.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/growth/CombatValueWatch.h"
#include "ui/screens/heroes/growth/KingPortrait.h"
#include "ui/screens/heroes/growth/UnitLooks.h"

namespace ui {
class List;
}

namespace KingPanel {

/// A record without cards, which stands for a king that the player may not own.
ItemPtr BlankKing(std::string_view id);
// Opens the reward bubble at the icon. It builds a blank record from the id, so the king need not
// be in the inventory.
void DescribeCard(const ui::Widget& icon, std::string_view id);
/// For the next rarity.
int CardsNeeded(const UserItemData& king);
// One cell for each occupation in the king's table row, coloured by the row's quality rather than
// by the star reached.
void ShowOccupations(ui::List& list, const HeroData& king);
// Lists all heroes that the king can ever help and marks those helped at its present level and
// rarity.
void ShowHelpedHeroes(ui::List& list, const UserItemData& king);

// Fills the view from the record alone, so a blank record for a king not owned works as well as an
// inventory entry. It can be called again after each change of level or rarity.
template <class View>
void upperRenderer(View& view, const UserItemData& king, KingPortrait& portrait) {
  using namespace UserKingData_Utility;
  const HeroData& row = UnitLooks::RowOf(king.tableID);
  // At the top rarity there is no further price to show, so the card text is the plain count.
  // Below it, 12 cards held of 20 needed read "12/20".
  const bool isAtTop = king.rare >= KingRareDataHandler::Instance().MaxRare();
  view.m_bg_pull->SetUrl(ResPath::GetItem_UIBG(fmt::format("KingBg{}", row.rare)));
  view.m_heroName->SetText(Lz().GetText_Hero_Name(row.ID));
  view.m_kingRank->SetText(Lz().GetText_Hero_RankName(row.ID));
  view.m_kingLevel->SetText(UICommon_Utility::LevelText(king.level));
  // Rarities count from 1 and pages from 0, so rarity 1 shows page 0.
  view.m_starCom->m_c1->SetIndex(king.rare - 1);
  view.m_cardNumText->SetText(isAtTop ? ToText(king.count) : fmt::format("{}/{}", king.count, CardsNeeded(king)));
  view.m_combat->m_combatValue->SetText(CombatValueAcronym(CombatValueOf(king)));
  view.m_skillIcon->SetUrl(ResPath::GetItem_KingSkill(row.IconRes));
  view.m_skillNameText->SetText(Lz().GetText_Hero_SkillName(row.ID));
  view.m_skillInfoText->SetText(KingSkillInfo(row.ID, king.level, king.rare));
  view.m_skillCdText->SetText(fmt::format("CD {}", ToInt(KingSkillCD(row.ID, king.level, king.rare))));
  UICommon_Utility::RefreshUI_HeroItemIcon(view.m_HeroItemIcon, UserItemType::King, row.rare, row.IconRes, row.ID);
  ShowOccupations(*view.m_kingOccList, row);
  ShowHelpedHeroes(*view.m_helpHeroList, king);
  // m_idle is stopped only if Show returns true; otherwise it is left as it is.
  if (portrait.Show(view.m_icon, row.ID)) view.m_idle->Stop();
}

}  // namespace KingPanel

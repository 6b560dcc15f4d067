#include "ui/screens/heroes/king/KingPanel.h"

#include "engine/core/List.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/RewardKeys.h"
#include "toolkit/List.h"
#include "views/UI_KingAddBuffBtn.h"
#include "views/UI_KingTypeInfo.h"

namespace KingPanel {

ItemPtr BlankKing(std::string_view id) {
  return UserItemData_Utility::CreatUserItemDataByKey(fmt::format("King_{}_0", id));
}

void DescribeCard(const ui::Widget& icon, std::string_view id) {
  UICommon_Utility::ShowRewardInfo(UnitLooks::BubblePoint(icon), BlankKing(id));
}

// Two rarities decide the price: king.rare is the star that the king has reached, the row's rare
// is its fixed quality from the table.
int CardsNeeded(const UserItemData& king) {
  return KingRareDataHandler::Instance().NeedCard(king.rare, UnitLooks::RowOf(king.tableID).rare);
}

void ShowOccupations(ui::List& list, const HeroData& king) {
  list.SetRenderer<UI_KingTypeInfo>(
      [names = king.OccupationPlural, rare = king.rare](int index, Ptr<UI_KingTypeInfo> cell) {
        cell->m_heroTypeText->SetText(UnitLooks::OccupationName(names.at(index)));
        UnitLooks::ShowOccupation(*cell->m_zyiicon, names.at(index), rare);
      });
  list.SetItemCount(Count(king.OccupationPlural));
}

void ShowHelpedHeroes(ui::List& list, const UserItemData& king) {
  const std::vector<std::string> all = UserKingData_Utility::GetKingHelpHeroAllIDs(king.tableID);
  const std::vector<std::string> now = UserKingData_Utility::GetKingHelpHeroIDs(king.tableID, king.level, king.rare);
  list.SetRenderer<UI_KingAddBuffBtn>([all, now](int index, Ptr<UI_KingAddBuffBtn> cell) {
    cell->m_icon->SetUrl(UnitLooks::HeroPicture(all.at(index)));
    // Page 1 marks a hero helped at the present level and rarity, page 0 one that the king can
    // help only later.
    cell->m_buffOk->SetIndex(Contains(now, all.at(index)));
  });
  list.SetItemCount(Count(all));
}

}  // namespace KingPanel

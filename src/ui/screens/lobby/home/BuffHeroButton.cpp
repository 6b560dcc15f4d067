/*
 * Shows up to two boosted heroes on a button by joining the week's list with the day's and taking
 * the first two entries.
 */
#include "ui/screens/lobby/home/BuffHeroButton.h"

#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "views/UI_btn_BuffHero.h"

void InitDailyBuffHeroBtn(Ptr<UI_btn_BuffHero> button, bool isEndless) {
  using namespace UserDailyBuffData_Utility;
  ItemList heroes = isEndless ? GetWeekBuffEndlessHero() : GetWeekBuffHero();
  // The week's heroes come first: one of the week and one of the day are both shown, but two of
  // the week leave no room for the day's.
  Append(heroes, isEndless ? GetDailyBuffEndlessHero() : GetDailyBuffHero());
  const auto heroAt = [&](int index) { return HasIndex(heroes, index) ? heroes[index]->uuid : ""; };
  SetHeroItem(heroAt(0), button->m_obj_HeroOne, isEndless);
  SetHeroItem(heroAt(1), button->m_obj_HeroTwo, isEndless);
}

void SetHeroItem(std::string_view heroID, Ptr<UI_UI_HeroItem> item, bool isEndless) {
  // An empty id marks a place without a hero and skips the table. An id that the table does not
  // know hides the item as well.
  const Ptr<const HeroData> hero = heroID.empty() ? nullptr : HeroDataHandler::Instance().Get(heroID);
  item->SetTouchable(false);
  item->SetVisible(hero != nullptr);
  if (!hero) return;

  item->m_c1_Hero->SetPage(heroID);
  item->m_c1_HideType->SetIndex(1);
  item->m_img_Icon->SetUrl(
      ResPath::GetItem_HeroUnit(hero->IconRes, UserHeroData_Utility::GetHeroNormalChanges(heroID)));
  item->m_c1_quality_->SetIndex(hero->rare);
  item->m_c1_Occupation->SetPage(hero->Occupation);
  // This controller counts from 0, while m_c1_quality_ takes the rarity as it is: rarity 3 gives
  // page 2 here and page 3 there.
  item->m_n2->m_cRare->SetIndex(hero->rare - 1);
  item->m_n2->m_cType->SetPage(hero->Occupation);
  item->m_c1_IsEnd->SetIndex(isEndless);
}

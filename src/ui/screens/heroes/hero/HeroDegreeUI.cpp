/*
 * Puts the hero's normal form into eight pictures and the ultimate form into a ninth, and closes
 * at a touch.
 */
#include "ui/screens/heroes/hero/HeroDegreeUI.h"

#include "playerdata/progression/HeroUpgrades.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "views/UI_HeroDegreeUI.h"

REGISTER_SCREEN(HeroDegreeUI);

void HeroDegreeUI::OnLoad() {
  PopIn();
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Hide(); });
}

void HeroDegreeUI::ShowHeroDegreeInfo(std::string_view heroID) {
  const std::string normal = UnitLooks::HeroPicture(heroID);
  for (const Ref<ui::Loader>& picture :
       {view->m_img_FunOne_1, view->m_img_FunOne_2, view->m_img_FunOne_3, view->m_img_FunOne_4, view->m_img_FunTwo_1,
        view->m_img_FunTwo_2, view->m_img_FunTwo_3, view->m_img_FunTwo_4}) {
    picture->SetUrl(normal);
  }
  // The ultimate form has to be above 0, or HeroPicture would fall back to the normal one.
  view->m_img_FunThree->SetUrl(UnitLooks::HeroPicture(heroID, UserHeroData_Utility::GetHeroUltimateChanges(heroID)));
}

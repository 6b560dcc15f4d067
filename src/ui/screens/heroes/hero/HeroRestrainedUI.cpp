/*
 * Fills a five-cornered chart of hero classes once, when the screen loads. Each corner's icon and
 * name come from the same entry of kChartOrder, so the two cannot disagree.
 */
#include "ui/screens/heroes/hero/HeroRestrainedUI.h"

#include "config/tables/text/LocalizationData.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "views/UI_HeroOccSign.h"
#include "views/UI_HeroOccType.h"
#include "views/UI_HeroRestrainedUI.h"

REGISTER_SCREEN(HeroRestrainedUI);

void HeroRestrainedUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
  UI_HeroRestrainedPanel& chart = *view->m_obj_Panel;
  // The order here must match kChartOrder, because the loop pairs them by index. Both hold five
  // entries; a sixth corner would need a sixth class.
  const std::pair<Ptr<UI_HeroOccType>, Ptr<ui::TextField>> corners[] = {{chart.m_obj_One, chart.m_txt_ObjOne},
                                                                        {chart.m_obj_Two, chart.m_txt_ObjTwo},
                                                                        {chart.m_obj_Three, chart.m_txt_ObjThree},
                                                                        {chart.m_obj_Four, chart.m_txt_ObjFour},
                                                                        {chart.m_obj_Five, chart.m_txt_ObjFive}};
  for (size_t index = 0; index < std::size(corners); ++index) {
    const std::string_view occupation = kChartOrder[index];
    // The class string doubles as the page name in the icon's controller, so a renamed class needs
    // a page of the same name.
    corners[index].first->m_obj_Type->m_cType->SetPage(occupation);
    corners[index].second->SetText(UnitLooks::OccupationName(occupation));
  }
  chart.m_txt_Title->SetText(Lz().GetText("HeroRestrainedUI_001"));
  chart.m_txt_Info->SetText(Lz().GetText("HeroRestrainedUI_008"));
  view->m_continueText->SetText(Lz().GetText("Common_016"));
}

/*
 * Turns a tap on one of five areas into a rating, which sets the texts and where Submit leads.
 * Submitting without a tap counts as fewer than five stars, since OnLoad resets is5Star.
 */
#include "ui/screens/profile/announcements/RatingUI.h"

#include "config/tables/text/LocalizationData.h"
#include "playerdata/features/RatingPrompt.h"
#include "services/platform/PlatformModule.h"
#include "views/UI_RatingUI.h"

REGISTER_SCREEN(RatingUI);

void RatingUI::OnLoad() {
  PopIn();
  is5Star = false;
  int stars = 0;
  // The counter rises as each handler is made, so the areas carry 1 to 5 in this order.
  for (const auto& area : {view->m_p1, view->m_p2, view->m_p3, view->m_p4, view->m_p5})
    area->onClick.Set(whileLoaded, [this, chosen = ++stars] { ChooseStars(chosen); });
  OnClick(view->m_useBtn, [this] { Submit(); });
  OnClick(view->m_exitBtn, [this] {
    UserData_Utility::SetRateCount(1);
    Hide();
  });
}

void RatingUI::ChooseStars(int stars) {
  is5Star = stars == 5;
  view->m_star->SetIndex(stars);
  view->m_useBtn->SetText(Lz().GetText(is5Star ? "ReviewUI_005" : "ReviewUI_006"));
  view->m_info->SetText(Lz().GetText(is5Star ? "ReviewUI_003" : "ReviewUI_004"));
}

void RatingUI::Submit() {
  constexpr int kNeverAskAgain = 1000;
  UserData_Utility::SetRateCount(kNeverAskAgain);
  is5Star ? PlatformModule::requestUserRating() : PlatformModule::jumpToFansPage();
  Hide();
}

/*
 * Hosts the four task pages behind their tabs and runs the open one. OnLoad builds the pages on
 * parts of the view and opens the sign-in tab; ChooseTab switches visibility and has the new page
 * draw itself; Update passes frames to that page and renews the red dots about once a second.
 * OnUnLoad closes the pages before the view goes, so that late answers draw nothing.
 */
#include "ui/screens/profile/tasks/TaskUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/TaskType.h"
#include "engine/core/Time.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/tasks/TaskBoards.h"
#include "ui/screens/lobby/home/BuffHeroButton.h"
#include "views/UI_TaskUI.h"

REGISTER_SCREEN(TaskUI);

void TaskUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn);
  HideOnClick(view->m_closeBtn2);
  OnClick(view->m_btn_DailyBuff, [] { UIModule::Instance()->ShowUI("DailyBuffUI"); });
  view->m_btn_DailyBuff->SetVisible(UserData_Utility::IsUnUnlock(FunName::DailyBuff));
  if (view->m_btn_DailyBuff->IsVisible()) InitDailyBuffHeroBtn(view->m_btn_DailyBuff);

  // F1 is the daily and F2 the weekly number of coins for a spare point.
  const GameRuleData& spareRates = GameRule("DailyWeeklyAward");
  pages[kSignInTab] = std::make_unique<TaskUISignInView>(*view->m_SignInView);
  pages[kDailyTab] = std::make_unique<TaskUIDailyTaskView>(
      *view->m_DailyTaskView,
      PeriodBoard{TaskType::Daily, 1, spareRates.F1, Game_GetDailyTask::Call, Game_DailyTaskChest::Call});
  pages[kWeeklyTab] = std::make_unique<TaskUIDailyTaskView>(
      *view->m_WeekTaskView,
      PeriodBoard{TaskType::Weekly, 7, spareRates.F2, Game_GetWeekTask::Call, Game_WeekTaskChest::Call});
  pages[kAchievementTab] = std::make_unique<TaskUIAchievementsTaskView>(*view->m_AchievementsTaskView);

  for (int tab = 0; tab < kTabCount; ++tab) OnClick(TabButton(tab), [this, tab] { ChooseTab(tab); });
  // No tab has this number, so the call below is not taken for a tap on the open tab, even when
  // the screen is loaded again.
  nowTabIndex = -1;
  ChooseTab(kSignInTab);
}

void TaskUI::OnUnLoad() {
  for (std::unique_ptr<TaskPage>& page : pages) {
    // Closing comes first, as an answer could still arrive before the page is freed at the end of
    // the frame.
    page->Close();
    FreeAtFrameEnd(std::move(page));
  }
}

void TaskUI::ChooseTab(int index) {
  if (!view || index == nowTabIndex) return;
  nowTabIndex = index;
  // This order, that of tabNames and that of TabButton must agree with the tab numbers used for
  // `pages`.
  const Ptr<ui::Widget> pageViews[] = {view->m_SignInView, view->m_DailyTaskView, view->m_WeekTaskView,
                                       view->m_AchievementsTaskView};
  for (int tab = 0; tab < kTabCount; ++tab) {
    TabButton(tab)->m_choose->SetIndex(tab == index);
    pageViews[tab]->SetVisible(tab == index);
  }
  view->m_tabList->m_c1->SetIndex(index);
  pages.at(index)->Show();
  RedPointUpDate();
}

void TaskUI::Update() {
  constexpr float kRedDotSeconds = 1;
  pages.at(nowTabIndex)->Update();
  if ((flashRedPointTime += Time::Delta()) > kRedDotSeconds) RedPointUpDate();
}

void TaskUI::RedPointUpDate() {
  constexpr const char* tabNames[] = {TaskType::SignIn, TaskType::Daily, TaskType::Weekly, TaskType::Achievement};
  // Restarts the second here, so a change of tab also puts off the next timed check.
  flashRedPointTime = 0;
  for (int tab = 0; tab < kTabCount; ++tab)
    TabButton(tab)->m_RedPoint->SetVisible(UserTaskData_Utility::RedPointTask(tabNames[tab]));
}

Ptr<UI_TaskTabBtn> TaskUI::TabButton(int index) const {
  const UI_TaskTabList& tabs = *view->m_tabList;
  return std::array{tabs.m_t1, tabs.m_t2, tabs.m_t3, tabs.m_t4}.at(index);
}

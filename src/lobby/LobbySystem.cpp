#include "lobby/LobbySystem.h"

#include <utility>

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "ecs/components/LobbyUIComponent.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "lobby/FeatureButtons.h"
#include "lobby/LobbyRedDots.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/features/UserData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/DayRollover.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/CoverUI.h"

REGISTER_SYSTEM(LobbySystem);

namespace {

constexpr float kRedDotPeriod = 0.5f;
constexpr float kEventCheckPeriod = 1;

constexpr std::string_view kBars[] = {"TopUI", "BottomUI", "ResFlyEffectUI"};
constexpr std::string_view kPageOfTab[LobbyTab::kCount] = {"ShopUI", "DivinationUI", "CoverUI", "HeroUI", "KingUI"};

void HidePages() {
  for (const std::string_view page : kPageOfTab) UIModule::Instance()->HideUI(page);
}

std::vector<int> LockedTabs() {
  std::vector<int> tabs;
  if (!UserData_Utility::IsUnUnlock(FunName::King)) tabs.push_back(LobbyTab::kKing);
  if (!UserData_Utility::IsUnUnlock(FunName::Divination)) tabs.push_back(LobbyTab::kDivination);
  if (!UserData_Utility::IsUnUnlock(FunName::Hero)) tabs.push_back(LobbyTab::kHero);
  return tabs;
}

/// The only tab that can open during a visit: the first king is drawn in the lobby.
void ReleaseKingTab(LobbyUIComponent& lobby) {
  if (!Contains(lobby.nowLockTabList, LobbyTab::kKing) || !UserData_Utility::IsUnUnlock(FunName::King)) return;
  RemoveFirst(lobby.nowLockTabList, LobbyTab::kKing);
  if (const Ptr<BottomUI> bar = ShownUI<BottomUI>()) bar->LockPage(lobby.nowLockTabList);
}

}  // namespace

void LobbySystem::OnAddComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<LobbyUIComponent> lobby = component->As<LobbyUIComponent>();
  if (!lobby) return;
  for (const std::string_view bar : kBars) UIModule::Instance()->ShowUI(bar);
  InitUI(*lobby);
}

void LobbySystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  if (!component->As<LobbyUIComponent>()) return;
  HidePages();  // First: some pages bring the top bar back as they close.
  UIModule::Instance()->HideUI("FunGearUI");
  for (const std::string_view bar : kBars) UIModule::Instance()->HideUI(bar);
}

void LobbySystem::InitUI(LobbyUIComponent& lobby) {
  UserTaskData_Utility::TaskTrackingCheckOver();
  lobby.nowChooseTabIndex = LobbyTab::kNone;
  lobby.nowLockTabList = LockedTabs();
  showChain.QueueForArrival();

  GetUI<BottomUI>()->LockPage(lobby.nowLockTabList);
  BottomUI::RequestTab(LobbyTab::kMain);
  DealTabAndPage(lobby);
}

void LobbySystem::Update() {
  const Ptr<LobbyUIComponent> lobby = world->GetSingleCompoent<LobbyUIComponent>();
  if (!lobby) return;

  // A jump's screen comes first, in this frame: nothing may pop up over it, and no tutorial point at what it covers.
  jumps.Update();
  DealTabAndPage(*lobby);
  showChain.DealShowUIList();
  DealTabAndPage(*lobby);  // The heroes' page that the queue may ask for.

  time += MyTime::deltaTime();
  if (time > kRedDotPeriod) InitRedPoin();
  secondTime += MyTime::deltaTime();
  if (secondTime >= kEventCheckPeriod) {
    secondTime = 0;
    showChain.CheckEvents();
  }

  if (const Ptr<CoverUI> cover = ShownUI<CoverUI>()) {
    FeatureButtons::Arrange(*cover->view, showChain.Announcements());
    ReleaseKingTab(*lobby);
  }
  showChain.CycleActivityUIUp();
}

void LobbySystem::DealTabAndPage(LobbyUIComponent& lobby) {
  const int tab = std::exchange(GetUI<BottomUI>()->nowTouchTabIndex, LobbyTab::kNone);
  if (tab == LobbyTab::kNone || tab == lobby.nowChooseTabIndex) return;
  if (Contains(lobby.nowLockTabList, tab) || !UIModule::Instance()->GetUI(kPageOfTab[tab])) {
    return UI_Utility::ShowTip(Lz().GetText(tab == LobbyTab::kKing ? "Tip_043" : "Tip_001"));
  }
  lobby.nowChooseTabIndex = tab;
  ShowPage(tab);
}

void LobbySystem::ShowPage(int tab) {
  GetUI<BottomUI>()->SetPage(tab);
  HidePages();
  UIModule::Instance()->ShowUI(kPageOfTab[tab]);
  if (tab != LobbyTab::kMain) return;
  FeatureButtons::Arrange(*GetUI<CoverUI>()->view, showChain.Announcements());
  InitRedPoin();
}

void LobbySystem::InitRedPoin() {
  time = 0;
  LobbyRedDots::Refresh();
  OnlineAcrossSky();
}

void LobbySystem::OnlineAcrossSky() {
  if (*loginTime == 0) loginTime = GetUserKVData(UserData_Utility::kLastRolloverKey)->l;  // The save's load.
  if (!Timestamp_Utility::IsJumpDay(MyTime::SystemTime(), *loginTime)) return;

  loginTime = MyTime::SystemTime();
  UserActivity_Utility::TimeActivityOpenState();
  UserTaskData_Utility::LoginSetData();  // First, as at a launch: the day's login counts in the week that it begins.
  // What a launch on the new day would reset: the day's login count, the holidays' pop-ups and stores, the limits.
  UserData_Utility::DealJumpDay();
  UserTaskData_Utility::AddTaskTrackingID("Login", 1);
  UserData_Utility::SetRatingTime(true);
  UserVipData_Utility::ReSetToDayVIPReward();
  UserVipData_Utility::ReSetToDaySVIPReward();

  UIModule::Instance()->HideUI("TaskUI");
  UIModule::Instance()->HideUI("VipUI");
  BottomUI::RequestTab(LobbyTab::kMain);
}

/*
 * Runs the duel's screens for as long as an OnoInGameUIComponent exists. Adding that component
 * stores it in hud, opens the screens and wires the touch handlers; removing it clears hud, which
 * is what stops the per-frame work. Update carries the duel's state to the view, while the
 * handlers carry the player's choices back into OnoComponent and hud. The three ways into the
 * super form check their own condition or price and then meet in StarUp.
 */
#include "battle/hud/OnoInGameUISystem.h"

#include "battle/combat/duel/DuelHero.h"
#include "battle/hud/DuelHeroPanel.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/OnoInGameUIComponent.h"
#include "ecs/components/TimeComponent.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/inventory/Inventory.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/duel/InGameOnoMainUI.h"
#include "ui/screens/battle/hud/ChooseRuneUI.h"
#include "ui/screens/battle/pause/GamePausedUI.h"
#include "ui/screens/battle/pause/PauseWaitUI.h"
#include "views/UI_InGameOnoMainUI.h"
#include "views/UI_InGameRestraintInfoUI.h"
#include "views/UI_OnoChooseHeroBtn.h"
#include "views/UI_PauseWaitUI.h"

REGISTER_SYSTEM(OnoInGameUISystem);

namespace {

constexpr int kHeroesOnOffer = 3;
constexpr int kNoChoice = -1;
constexpr float kWaitOverlayDelay = 0.5f;

}  // namespace

// Dereferences the component without a test, so call it only while the duel exists. Update does
// its own lookup because it may run without one.
OnoComponent& OnoInGameUISystem::Duel() const { return *world->GetSingleCompoent<OnoComponent>(); }

// The order matters: hud and its screens must be set before SetDoubleSpeed and InitUI, which both
// reach the view through hud. A duel therefore starts at double speed.
void OnoInGameUISystem::OnAddComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  if (!component->Is<OnoInGameUIComponent>()) return;
  hud = component->As<OnoInGameUIComponent>();
  hud->ui = ShowUI<InGameOnoMainUI>();
  hud->restraintInfoUI = ShowUI<InGameRestraintInfoUI>();
  SetDoubleSpeed(true);
  InitUI();
}

// With hud null, Update and LateUpdate return early, and a video or dialog callback that arrives
// late does not star up.
void OnoInGameUISystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  if (!component->Is<OnoInGameUIComponent>()) return;
  component->As<OnoInGameUIComponent>()->ui = nullptr;
  hud = nullptr;
  HideUI<InGameOnoMainUI>();
  HideUI<ChooseRuneUI>();
  HideUI<InGameRestraintInfoUI>();
}

void OnoInGameUISystem::Update() {
  const Ptr<OnoComponent> duel = world->GetSingleCompoent<OnoComponent>();
  if (!duel || !hud || !hud->ui->view) return;
  UI_InGameOnoMainUI& view = *hud->ui->view;

  view.m_WaveBar->SetVisible(!duel->waves.empty());
  // The index counts from zero, so index 0 of 10 waves reads "1/10".
  view.m_ProgressText->SetText(fmt::format("{}/{}", duel->nowEnemyIndex + 1, duel->waves.size()));
  view.m_degreeInfo->SetText(Lz().GetText("HolidayAdventureUI_01") + ToText(duel->nowLevel));
  view.m_leftApText->SetText(ToText(hud->ui->apEffect.GetTotalCount(duel->apcount)));
  // Reads the request and clears it in one step, so one request drops the choice once and a later
  // pick stays lit.
  if (std::exchange(hud->resetChoose, false)) LightOne(kNoChoice);
  if (view.m_State->Index() == InGameOnoMainUI::kFighting) DuelHeroPanel::RefreshFight(*hud, *duel);
  DuelHeroPanel::RefreshCard(*hud, *duel);
}

// Unlike the other two updates, this one does not depend on hud.
void OnoInGameUISystem::FixedUpdate() { DuelHero::FixedUpdate(); }

// Hides the two widgets again on each frame, so they stay off even if something else shows them.
// The overlay's info gives way while the hero info is open, which is any index but 0.
void OnoInGameUISystem::LateUpdate() {
  if (!hud || !hud->restraintInfoUI->view) return;
  InGameRestraintInfoUI& overlay = *hud->restraintInfoUI;
  overlay.view->m_repairWallBtn->SetVisible(false);
  overlay.view->m_TimeLimitedBuff->SetVisible(false);
  overlay.view->m_info->SetVisible(hud->ui->view->m_isShowHeroInfo->Index() == 0);
  overlay.FollowWall();
}

void OnoInGameUISystem::InitUI() {
  UI_InGameOnoMainUI& view = *hud->ui->view;
  view.m_State->SetIndex(InGameOnoMainUI::kBanner);
  WireHeroChoice();
  WireHeroPanel();
  UI_Utility::OnClick(view.m_StopBtn, this, ShowPauseMenu);
  // The toggle reads the clock, not the button: a scale of 1 goes to 2, and any other value goes
  // back to 1.
  view.m_speedInftBtn->onClick.Set(
      this, [this] { SetDoubleSpeed(world->GetSingleCompoent<TimeComponent>()->speedScale == 1); });
  // Ending a touch on the view closes the hero info that Describe opened.
  view.onTouchEnd.Set(this, [this] { hud->ui->view->m_isShowHeroInfo->SetIndex(0); });
}

void OnoInGameUISystem::WireHeroChoice() {
  UI_OnoChooseHeroCom& choice = *hud->ui->view->m_chooseHero;
  choice.m_list->SetItemCount(kHeroesOnOffer);
  hud->chooseHeroDone = false;
  LightOne(kNoChoice);

  // Each handler captures its own copy of index, and looks the hero up at the time of the touch.
  for (int index = 0; index < kHeroesOnOffer; ++index) {
    choice.m_list->CellOf(index)->onTouchBegin.Set(this, [this, index] {
      // The list may hold fewer heroes than there are cells: with two heroes, a touch on cell 2
      // does nothing.
      if (!HasIndex(Duel().heroIDList, index)) return;
      Duel().chooseHeroID = Duel().heroIDList[index];
      LightOne(index);
      Describe(1);
    });
  }
  // The button still answers when it is grey, with a tip. With a hero picked it just raises
  // chooseHeroDone and starts nothing itself.
  UI_Utility::OnClick(choice.m_FightBtn, this, [this] {
    if (hud->chooseHeroIndex == kNoChoice) return UI_Utility::ShowTip(Lz().GetText("Tip_047"), false);
    hud->chooseHeroDone = true;
  });
}

void OnoInGameUISystem::WireHeroPanel() {
  UI_OnoHeroInfoCom& panel = *hud->ui->view->m_heroState;
  panel.m_changeByGemBtn->m_needCount->SetText(ToText(Duel().changePowerNeedGem));
  // The star is read when the card is touched, so the text follows a change of form. The icon
  // below describes the super form whatever the present star is.
  panel.m_HeroCard->onTouchBegin.Set(this, [this] { Describe(Duel().star); });
  panel.m_icon->onTouchBegin.Set(this, [this] { Describe(OnoComponent::kSuperStar); });
  UI_Utility::OnClick(panel.m_changeBtn, this, [this] { ChangeByEnergy(); });
  UI_Utility::OnClick(panel.m_changeByVideoBtn, this, [this] { ChangeByVideo(); });
  UI_Utility::OnClick(panel.m_changeByGemBtn, this, [this] { ChangeByGems(); });
}

// Keeps the stored index, the grey button and the outlines in step. kNoChoice is -1 and matches no
// cell, so it puts out all outlines. The hero ID in the duel is left as it was.
void OnoInGameUISystem::LightOne(int index) {
  UI_OnoChooseHeroCom& choice = *hud->ui->view->m_chooseHero;
  hud->chooseHeroIndex = index;
  choice.m_FightBtn->SetGrey(index == kNoChoice);
  for (int place = 0; place < kHeroesOnOffer; ++place)
    Cast<UI_OnoChooseHeroBtn>(choice.m_list->CellOf(place))->m_outline->SetVisible(place == index);
}

void OnoInGameUISystem::Describe(int star) {
  PlaySound(SoundAssetsEnum::Click);
  DuelHeroPanel::ShowRoleInfo(*hud->ui->view, Duel(), star);
}

void OnoInGameUISystem::SetDoubleSpeed(bool isOn) {
  if (const Ptr<TimeComponent> clock = world->GetSingleCompoent<TimeComponent>()) clock->speedScale = isOn ? 2 : 1;
  UI_SpeedInftUpBtn& button = *hud->ui->view->m_speedInftBtn;
  button.m_speedType->SetIndex(isOn);
  button.m_info->SetText(isOn ? "x2" : "x1");
}

// Takes one full bar and keeps the surplus: 120 energy with a maximum of 100 leaves 20.
void OnoInGameUISystem::ChangeByEnergy() {
  OnoComponent& duel = Duel();
  if (!DuelHero::isCanStarUp() || duel.nowEnergy < duel.maxEnergy) return;
  duel.nowEnergy -= duel.maxEnergy;
  StarUp();
}

void OnoInGameUISystem::ChangeByVideo() {
  if (!DuelHero::isCanStarUp()) return;
  UI_Utility::ShowShortPauseWait(kWaitOverlayDelay);
  // The video can end after this system or its hud is gone, so both are tested before StarUp. The
  // wait is lifted in either case, or the pause would outlast the video.
  const auto onWatched = [self = Ref<OnoInGameUISystem>(this)] {
    if (self && self->hud) self->StarUp();
    UI_Utility::HideShortPauseWait();
  };
  UI_Utility::GetRewardBtnFun(onWatched, "OnoChangeSuper", /*needNoAdCoupon=*/1, /*leftVideoCount=*/1,
                              UI_Utility::HideShortPauseWait);
}

void OnoInGameUISystem::ChangeByGems() {
  if (!DuelHero::isCanStarUp()) return;
  UI_Utility::ShowShortPauseWait(kWaitOverlayDelay);
  GetUI<PauseWaitUI>()->view->SetVisible(false);  // It only holds the fight still behind the dialog.

  // Copied into the callback, so the sum checked and charged is the one the dialog showed, even if
  // the duel's price changes meanwhile.
  const int price = Duel().changePowerNeedGem;
  const auto onSure = [self = Ref<OnoInGameUISystem>(this), price] {
    // Lifted before the tests, so that neither early return leaves the fight held.
    UI_Utility::HideShortPauseWait();
    if (!self || !self->hud) return;
    // The gems are counted on confirmation, not when the dialog opens. Holding exactly the price
    // is enough.
    if (UserItemData_Utility::GetItemCount(UserItemType::Gem) < price)
      return UI_Utility::ShowTip(Lz().GetText("Tip_009"));
    self->StarUp();
    UserItemData_Utility::ReduceUserItemCount(UserItemType::Gem, price, "onosuperchange");
  };
  UI_Utility::ShowSureDialog(Lz().GetTextByParam("Tip_028", {ToText(price)}), onSure, UI_Utility::HideShortPauseWait);
}

// Makes no test of its own, so callers must first settle whether the change is allowed and paid
// for. It refills the power time and raises two flags in hud for the card's effects.
void OnoInGameUISystem::StarUp() {
  Duel().star = OnoComponent::kSuperStar;
  Duel().powerTime = Duel().maxPowerTime;
  hud->flashCard = hud->showLvUp = true;
}

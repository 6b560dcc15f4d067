/*
 * Plays the unlock of a feature by flying a copy of its button to the real one. ShowByName picks
 * the two buttons from a table, and the Announce routine then runs the show over many frames. They
 * share `finished`, which is empty during the flight and holds the feature's name from the landing
 * on, so a caller can poll FinishByName.
 */
#include "ui/screens/profile/announcements/UnlockNewBtnUI.h"

#include <map>

#include "config/vocabulary/FunName.h"
#include "engine/core/Time.h"
#include "kernel/audio/AudioModule.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/BuffHeroButton.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "views/UI_BottomUI.h"
#include "views/UI_CoverUI.h"
#include "views/UI_UnlockNewBtnUI.h"

REGISTER_SCREEN(UnlockNewBtnUI);

namespace {

struct FeatureButton {
  Ptr<ui::Widget> copy, original;
};

// CoverUI and BottomUI must both be loaded, whatever the feature, because their views are
// dereferenced before the lookup. Several features land on a button that is not their own: FunGear
// on the hero tab, RiskVip on the difficulty button, EndFund on the Endless button.
std::optional<FeatureButton> ButtonOf(std::string_view feature, const UI_UnLockNewBtnGroup& copies) {
  using namespace FunName;
  const UI_CoverUI& cover = *GetUI<CoverUI>()->view;
  const UI_BottomCom& tabs = *GetUI<BottomUI>()->view->m_BottomCom;
  // Built anew for each call, since it holds widgets of the views that are open now; a static
  // table would keep those of closed screens.
  const std::map<std::string_view, FeatureButton> buttons = {
      {Shop, {copies.m_ShopBtn, tabs.m_tShopBtn}},
      {Hero, {copies.m_HeroBtn, tabs.m_tHeroBtn}},
      {King, {copies.m_KingBtn, tabs.m_tKingBtn}},
      {FunGear, {copies.m_FunGearBtn, tabs.m_tHeroBtn}},
      {Task, {copies.m_TaskBtn, cover.m_TaskBtn}},
      {Archive, {copies.m_btn_archiveUI, cover.m_btn_archiveUI}},
      {TimeLimitBuff, {copies.m_TimeLimitedBuffBtn, cover.m_TimeLimitedBuffBtn}},
      {Patrol, {copies.m_PatrolBtn, cover.m_midFunCom->m_patrolBtn}},
      {PiggyBank, {copies.m_PiggyBankBtn, cover.m_btn_PiggyBank}},
      {Fun, {copies.m_fundBtn, cover.m_fundBtn}},
      {Vip, {copies.m_vipBtn, cover.m_vipBtn}},
      {FirstBuy, {copies.m_CoverFirstChargePackBtn, cover.m_CoverFirstChargePackBtn}},
      {Degree, {copies.m_btnDifficulty, cover.m_btnDifficulty}},
      {RiskVip, {copies.m_btn_RiskVip, cover.m_btnDifficulty}},
      {Ranked, {copies.m_btnRank, cover.m_midFunCom->m_btnRank}},
      {EndLess, {copies.m_btn_Endless, cover.m_btn_Endless}},
      {EndFund, {copies.m_btn_EndFund, cover.m_btn_Endless}},
      {DailyBuff, {copies.m_btn_DailyBuff, cover.m_btn_DailyHero}},
      {CycleChallenger, {copies.m_CycleChallengerBtn, cover.m_CycleChallengerBtn}},
      {CycleSprint, {copies.m_CycleSprintBtn, cover.m_CycleSprintBtn}},
      {CycleGiftBag, {copies.m_CycleGiftBagBtn, cover.m_CycleGiftBagBtn}},
      {CycleExploration, {copies.m_CycleExplorationBtn, cover.m_CycleExplorationBtn}},
      {Sticker, {copies.m_btn_Sticker, cover.m_btn_Sticker}},
  };
  const auto found = buttons.find(feature);
  return found == buttons.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void UnlockNewBtnUI::ShowByName(std::string_view name) {
  const std::optional<FeatureButton> button = ButtonOf(name, *view->m_BtnGroup);
  if (!button) {
    *finished = name;
    return Hide();
  }
  // Cleared before the routine starts, so that the name from an earlier showing cannot pass for
  // this landing.
  finished->clear();
  if (name == FunName::DailyBuff) InitDailyBuffHeroBtn(view->m_BtnGroup->m_btn_DailyBuff);
  button->copy->SetVisible(true);
  StartRoutine(whileLoaded, Announce(std::string(name), button->original));
}

// The parameters are taken by value, because the routine goes on after ShowByName has returned and
// a view of the name could dangle. Besides the flight it waits 1.8 seconds: 0.5, 1 and 0.3.
Routine UnlockNewBtnUI::Announce(std::string name, Ref<ui::Widget> place) {
  constexpr float kFlightSpeed = 1000;
  const Ref<UI_UnLockNewBtnGroup> group = view->m_BtnGroup;
  view->m_ShowGet->Play();
  co_await Seconds(0.5f);

  group->SetVisible(true);
  group->m_Effect->Play();
  PlaySound(SoundAssetsEnum::Unlock);
  co_await Seconds(1);

  view->m_n225->SetVisible(false);
  // Half the size, turned into root coordinates, is the centre of the real button. Without a place
  // the target is the group's own position, and it lands at once.
  const Vec2 targetPos = place ? place->LocalToRoot(place->Size() / 2.0f) : group->Position();
  // Scaling lasts as long as the flight, distance divided by speed: 800 units take 0.8 seconds.
  group->TweenScale(Vec2(1), glm::distance(group->Position(), targetPos) / kFlightSpeed);
  // The landing is known in the frame that lands, so that the lobby can show the real button at once.
  for (;;) {
    group->SetPosition(MoveTowards(group->Position(), targetPos, kFlightSpeed * Time::Delta()));
    // The exact comparison relies on MoveTowards stopping on the target and not passing it.
    if (group->Position() == targetPos) break;
    co_await NextFrame();
  }

  *finished = name;
  group->m_Effect->Play();
  PlaySound(SoundAssetsEnum::LevelUp);
  // Leaves time for the landing effect; the name is already out, so a caller need not wait for the
  // close.
  co_await Seconds(0.3f);
  Hide();
}

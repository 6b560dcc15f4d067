/*
 * Drives three effects that fly icons from a point on screen to the experience, currency and
 * energy counters. Loading binds them to the view, each frame advances them, and unloading
 * disposes of them. Each gain plays a sound, launches its effect and hands it the counter's own
 * animation as a callback. The captions of the hero buttons are written once, on loading, from the
 * running duel.
 */
#include "ui/screens/battle/duel/InGameOnoMainUI.h"

#include "battle/combat/duel/DuelHero.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/game/SingleComponent.h"
#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "views/UI_InGameOnoMainUI.h"

REGISTER_SCREEN(InGameOnoMainUI);

namespace {

/// An icon for each point up to `singlyUpTo`; beyond that, a swarm that grows in three steps.
int IconsFor(int amount, int singlyUpTo, int smallSwarmUpTo) {
  // With limits of 10 and 1000, 7 gives 7 icons, 11 gives 20, 1001 gives 25 and 5001 gives 30.
  // Both limits passed in must stay below this one for the steps to keep their order.
  constexpr int kMiddleSwarmUpTo = 5000;
  if (amount <= singlyUpTo) return amount;
  return amount <= smallSwarmUpTo ? 20 : amount <= kMiddleSwarmUpTo ? 25 : 30;
}

}  // namespace

void InGameOnoMainUI::OnLoad() {
  for (GetCoinEffectUIComponent* effect : effects()) effect->Init(view);
  view->m_c1_ActivityType->SetIndex(DuelHero::IsSecondHoliday());
  LoadLanguage();
}

void InGameOnoMainUI::OnUnLoad() {
  for (GetCoinEffectUIComponent* effect : effects()) {
    // Dispose has to come first, since the assignment then overwrites the state that it works on.
    effect->Dispose();
    *effect = {};
  }
}

void InGameOnoMainUI::Update() {
  for (GetCoinEffectUIComponent* effect : effects()) effect->Update();
}

void InGameOnoMainUI::LoadLanguage() {
  const Ptr<OnoComponent> duel = SingleComponent<OnoComponent>();
  // Without a duel the buttons keep the captions they have.
  if (!duel) return;
  const std::string caption = Lz().GetTextByParam("HolidayAdventureUI_06", {ToText(duel->maxPowerTime)});
  view->m_heroState->m_changeBtn->m_n43->SetText(caption);
  view->m_heroState->m_changeByGemBtn->SetText(caption);
  view->m_heroState->m_changeByVideoBtn->SetText(caption);
}

void InGameOnoMainUI::ShowAddExpAni(Vec2 pos, int addCount) {
  const UI_OnoHeroInfoCom& panel = *view->m_heroState;
  PlaySound(SoundAssetsEnum::Purchase);
  // Positions are relative to the parent, so the panel's is added to bring the target into the
  // same space as `pos`.
  expEffect.ShowEffect(ResPath::GetUIKit_Icon("OnoEXP"), pos, panel.Position() + panel.m_n30->Position(),
                       IconsFor(addCount, 10, 1000), addCount, 0.6f, 0, 0, {},
                       [this] { view->m_heroState->m_ExpAddAni->Play(); });
}

void InGameOnoMainUI::ShowAddApAni(Vec2 pos, int addCount) {
  PlaySound(SoundAssetsEnum::Purchase);
  apEffect.ShowEffect(ResPath::GetUIKit_Icon(DuelHero::IsSecondHoliday() ? "jd_yinbi" : "bianpp"), pos,
                      view->m_n23->Position(), IconsFor(addCount, 20, 100), addCount, 0.9f, 0, 0, {},
                      [this] { view->m_AddbaozuAni->Play(); });
}

void InGameOnoMainUI::ShowAddEneygyAni(Vec2 pos, int addCount) {
  const UI_OnoHeroInfoCom& panel = *view->m_heroState;
  // The icon sits two levels deep in the panel, so three positions add up to its place in the
  // root.
  const Vec2 target = panel.Position() + panel.m_energyBar->Position() + panel.m_energyBar->m_enegryicon->Position();
  PlaySound(SoundAssetsEnum::Purchase);
  // Energy skips `IconsFor`: a gain of 30 flies as 30 icons.
  enegyEffect.ShowEffect(ResPath::GetUIKit_Icon("Ononenglq"), pos, target, addCount, addCount, 0.7f, 0, 0,
                         [this] { view->m_heroState->m_energyBar->m_AddEnergyAni->Play(); });
}

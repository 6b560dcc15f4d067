/*
 * Shows up to two panels that count from an old power value to the new one, then closes by itself.
 * Both forms of ToInit end in the longer one, which notes the requesting screen and starts the
 * timer that Update runs down.
 */
#include "ui/screens/profile/announcements/CombatEffectUI.h"

#include "engine/animation/Tween.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "kernel/ui/UIModule.h"
#include "views/UI_CombatEffectUI.h"

REGISTER_SCREEN(CombatEffectUI);

namespace {

// Longer than the count, so the final number stands for about 1.3 seconds.
constexpr float kPowerShownSeconds = 2.8f;
constexpr float kPowerCountSeconds = 1.5f;

void ShowPowerChange(auto& panel, int from, int to, float y) {
  panel.m_t0->Stop();
  panel.SetVisible(from != to);
  if (from == to) return;
  panel.SetY(y);
  panel.m_t0->Play();
  panel.m_cAdd->SetIndex(to < from);
  // The subtraction is done in 64 bits, as two distant ints could overflow. A loss brings its own
  // minus sign: 500 to 450 gives "-50", 450 to 500 gives "+50".
  panel.m_combatChange->SetText((to > from ? "+" : "") + ToText(int64_t{to} - from));
  CombatEffectUI::PlayNumberChange(panel.m_combatValue, from, to, kPowerCountSeconds);
}

}  // namespace

void CombatEffectUI::ToInit(std::string_view uiName, int combatValue, int oldCombatValue, int mode, float y1) {
  // The equal pair 0, 0 keeps the other panel hidden. A mode other than 0 or 1 closes the screen.
  if (mode == 0) return ToInit(uiName, combatValue, oldCombatValue, 0, 0, y1, y1);
  if (mode == 1) return ToInit(uiName, 0, 0, combatValue, oldCombatValue, y1, y1);
  Hide();
}

void CombatEffectUI::ToInit(std::string_view uiName, int combatValueAlone, int oldCombatValueAlone, int combatValueAll,
                            int oldAllCombatAll, float y1, float y2) {
  if (combatValueAlone == oldCombatValueAlone && combatValueAll == oldAllCombatAll) return Hide();
  tagarUIName = uiName;
  delayCloseTime = kPowerShownSeconds;
  ShowPowerChange(*view->m_combat, oldCombatValueAlone, combatValueAlone, y1);
  ShowPowerChange(*view->m_allCombat, oldAllCombatAll, combatValueAll, y2);
}

void CombatEffectUI::PlayNumberChange(Ptr<ui::TextField> text, int from, int to, float duration, float delay) {
  if (!text || text->IsDisposed()) return;
  // Otherwise an older count would go on writing to the same field.
  Tween::KillAll(text);
  text->SetText(ToText(from));
  // A double holds every int exactly; a float would lose digits above 16777216.
  Tween::Value<double>(text, from, to, duration, [text](double value) {
    text->SetText(ToText(RoundToInt(value)));
  }).Delay(delay);
}

void CombatEffectUI::Update() {
  delayCloseTime -= Time::Delta();
  const Ptr<UILogicBase> requester = UIModule::Instance()->GetUI(tagarUIName);
  // If the requester is not found, the timer alone decides.
  if (delayCloseTime <= 0 || (requester && requester != UIModule::Instance()->GetNowTopUI())) Hide();
}

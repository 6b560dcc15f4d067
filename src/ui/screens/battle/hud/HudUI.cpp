/*
 * Floats damage and healing numbers over the battle and recycles their widgets. Adding a number
 * picks its look, takes a widget from the pool and lists it as in use; the frame update moves it,
 * counts down its time and hands it back. A widget is either pooled or in use, and pooled ones
 * stay children of the view, merely hidden.
 */
#include "ui/screens/battle/hud/HudUI.h"

#include "engine/core/Text.h"
#include "kernel/MyTime.h"
#include "views/UI_HudUI.h"
#include "views/UI_SubHp.h"

REGISTER_SCREEN(HudUI);

namespace {

constexpr float kDamageSeconds = 0.5f;
constexpr float kHealSeconds = 0.6f;
constexpr int kNumberOrder = 1000;
constexpr int kCriticalOrder = 2000;
constexpr float kOwnSideShare = 0.7f;  // The player's own losses are shown smaller.
constexpr float kScalePerSecond = 10;
constexpr Vec2 kIdleDrift{0, -50};

struct NumberLook {
  std::string_view page = "plain";
  float scale = 1;
  float speed = 200;
  float braking = 200;
  std::optional<float> peakScale{};
  float restScale = 1;
};

// A counter hit swells and then settles: a normal one goes from 1 to 2 to 1.5, a critical one from
// 2 to 3 to 2. On the player's own side each figure is multiplied by 0.7.
NumberLook CounterLook(bool isCrit, float share) {
  if (isCrit) return {"crit", 2 * share, 600 * share, 1000 * share, 3 * share, 2 * share};
  return {"restrain", share, 500 * share, 1500 * share, 2 * share, 1.5f * share};
}

// The order of the tests matters: a nature's page beats the critical one, but a king's blow
// ignores its nature, so it can still show as critical.
NumberLook OrdinaryLook(bool isCrit, bool isKing, std::string_view nature, float share) {
  if (!isKing && !nature.empty()) return {.page = nature, .scale = share, .braking = 200 * share};
  if (isCrit) return {.page = "crit", .scale = 1.5f * share};
  return {.page = isKing ? "king" : "plain", .scale = share};
}

}  // namespace

void SubHpUIData::Advance(float seconds) {
  keepTime -= seconds;
  ui->SetPosition(ui->Position() + vec * seconds);
  // Braking stops at zero and never reverses the motion. A counter hit at 500 braked by 1500
  // stands still after a third of a second, before its half second is up.
  vec = MoveTowards(vec, Vec2(0), subSpeed * seconds);
  if (!targetScale) return;

  ui->SetScale(MoveTowards(ui->Scale(), Vec2(*targetScale), kScalePerSecond * seconds));
  // The first arrival, at the peak, makes the resting scale the new target; the second clears the
  // target and ends the scaling. If peak and rest are equal, the first arrival ends it.
  if (ui->Scale().x == *targetScale) targetScale = *targetScale == oldScale ? std::nullopt : std::optional(oldScale);
}

void HudUI::AddSubHp(Vec2 pos, float hp, Vec2 dir, bool isCrit, bool isRestraint, bool isKing,
                     std::string_view dmgNature, int teamId) {
  const float share = teamId == 0 ? kOwnSideShare : 1;
  const NumberLook look = isRestraint ? CounterLook(isCrit, share) : OrdinaryLook(isCrit, isKing, dmgNature, share);
  const bool looksCritical = look.page == "crit";

  // The reference points into `useSubHpList`, so it is valid only until another number is added or
  // removed.
  SubHpUIData& number = GetFromPool(pos, ToText(ToInt64(hp)));
  number.keepTime = kDamageSeconds;
  // The y axis is flipped because it grows downwards on screen. A blow without direction lets the
  // number drift upwards instead.
  number.vec = dir == Vec2(0) ? kIdleDrift : Vec2(dir.x, -dir.y) * look.speed;
  number.subSpeed = look.braking;
  number.targetScale = look.peakScale;
  number.oldScale = look.restScale;

  UI_SubHp& widget = *number.ui;
  widget.m_isAdd->SetPage(look.page);
  widget.SetScale(Vec2(look.scale));
  widget.SetSortingOrder(looksCritical ? kCriticalOrder : kNumberOrder);
  (looksCritical ? widget.m_CritAni : widget.m_Sub)->Play();
}

void HudUI::AddAddHp(Vec2 pos, float hp) {
  SubHpUIData& number = GetFromPool(pos, "+" + ToText(ToInt64(hp)));
  // Velocity and target scale keep their defaults, so `Advance` only counts down the time and the
  // motion comes from the widget's animation.
  number.keepTime = kHealSeconds;
  number.ui->m_isAdd->SetPage("addHp");
  number.ui->SetScale(Vec2(1));
  number.ui->SetSortingOrder(kNumberOrder);
  number.ui->m_Team1Sub->Play();
}

void HudUI::Update() {
  for (SubHpUIData& number : useSubHpList) {
    number.Advance(MyTime::deltaTime());
    if (number.keepTime <= 0) AddToPool(number);
  }
  // Must use the same test as the loop above, or a widget could be pooled while still in use, or
  // dropped without being pooled. Erasing waits until the loop is over because it would invalidate
  // the iteration.
  std::erase_if(useSubHpList, [](const SubHpUIData& number) { return number.keepTime <= 0; });
}

void HudUI::OnUnLoad() {
  subHpPool.clear();
  useSubHpList.clear();
}

SubHpUIData& HudUI::GetFromPool(Vec2 pos, std::string_view text) {
  if (subHpPool.empty()) {
    subHpPool.emplace_back(UI_SubHp::CreateInstance());
    view->AddChild(subHpPool.back());
  }
  const Ptr<UI_SubHp> widget = subHpPool.front();
  subHpPool.pop_front();
  widget->SetVisible(true);
  widget->SetPosition(pos);
  // Scale, page and sorting order are still those of the last use, so each caller has to set them.
  widget->m_hp->SetText(text);
  return useSubHpList.emplace_back(SubHpUIData{.ui = widget});
}

void HudUI::AddToPool(const SubHpUIData& number) {
  UI_SubHp& widget = *number.ui;
  // The record does not say which animation was played, so all three are stopped; one left running
  // would carry on into the widget's next use.
  for (const auto& motion : {widget.m_Sub, widget.m_CritAni, widget.m_Team1Sub}) motion->Stop();
  widget.SetVisible(false);
  subHpPool.push_back(number.ui);
}

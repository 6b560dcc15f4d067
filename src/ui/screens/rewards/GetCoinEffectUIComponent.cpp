/*
 * Shows a gain as a burst of icons and keeps a running total of what has arrived. ShowEffect just
 * stores the order. Update then moves the icons, credits those that landed, starts those that are
 * due, and reports the end once none is left. GetTotalCount turns the credited part into a number
 * that climbs with the arrivals.
 */
#include "ui/screens/rewards/GetCoinEffectUIComponent.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "toolkit/Component.h"
#include "toolkit/Loader.h"

void GetCoinEffectUIComponent::Init(Ptr<ui::Component> layer) { parent = layer; }

void GetCoinEffectUIComponent::ShowEffect(std::string_view icon, Vec2 startPos, Vec2 endPos, int needCount, int amount,
                                          float scale, float offsetX, float offsetY, Action onOverAnim,
                                          Action oneAddOverAnim) {
  iconPath = icon;
  creatPos = startPos;
  targetPos = endPos;
  needCreatCount = needCount;
  addCount = amount;
  totalValue = 0;
  // An amount of 100 in 8 icons gives 12.5 each; as a float it keeps the fraction. With no icons
  // it avoids a division by zero, and the next Update reports the end unless older icons still
  // fly.
  oneValue = needCount > 0 ? static_cast<float>(amount) / needCount : 0;
  OnOverAnim = std::move(onOverAnim);
  OnOneAddOverAnim = std::move(oneAddOverAnim);
  sprites.scale = scale;
  sprites.offset = {offsetX, offsetY};
  sprites.Redirect(endPos);
}

void GetCoinEffectUIComponent::Update() {
  for (int landed = sprites.Advance(); landed > 0; --landed) {
    totalValue += oneValue;
    CallIfSet(OnOneAddOverAnim);
  }
  StartDueIcons();
  // The callback is taken out before it runs, so it runs once and may itself call ShowEffect with
  // a new one.
  if (!IsAni()) CallIfSet(std::exchange(OnOverAnim, {}));
}

// With nowCount 500, an amount of 100 and 3 of 8 icons landed, 37.5 is rounded down and the result
// is 500 - 100 + 37 = 437.
int GetCoinEffectUIComponent::GetTotalCount(int nowCount) const {
  // Icons left over from an earlier flight arrive too, and must not push the counter past the real amount.
  return nowCount - addCount + std::min(FloorToInt(totalValue), addCount);
}

void GetCoinEffectUIComponent::StartDueIcons() {
  constexpr float kCreatRate = 0.01f;
  constexpr int kIconsAtOnce = 2;
  if (needCreatCount < 1) return;
  nowTime += Time::Delta();
  if (nowTime <= kCreatRate) return;

  // Time beyond the threshold is dropped, so a slow frame still starts no more than two icons.
  nowTime = 0;
  for (int started = 0; started < kIconsAtOnce && needCreatCount > 0; ++started, --needCreatCount) CreatSp();
}

void GetCoinEffectUIComponent::CreatSp() {
  Ptr<ui::Loader> icon = As<ui::Loader>(sprites.TakeFromPool());
  if (!icon) icon = ui::Loader::Create();
  // A pooled icon may still show the currency of an earlier flight, so its picture is set each
  // time.
  icon->SetUrl(iconPath);
  if (icon->Picture()) icon->SetSize(icon->Picture()->size);
  parent->AddChild(icon);
  sprites.Launch(icon, creatPos, targetPos);
}

void GetCoinEffectUIComponent::Dispose() {
  sprites.Dispose();
  needCreatCount = 0;
  OnOverAnim = OnOneAddOverAnim = {};
}

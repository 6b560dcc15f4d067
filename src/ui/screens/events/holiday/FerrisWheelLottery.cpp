/*
 * Sets cards on a flattened circle and turns them together by one angle. LayoutItems gives each
 * card its base angle, SpinTo works out the angle to end at, and Update eases towards it, placing
 * the cards anew on each call until the duration is over.
 */
#include "ui/screens/events/holiday/FerrisWheelLottery.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "views/NewYearUI/UI_CjDrawItem.h"

namespace {

constexpr float kDepth = 0.6f;  // How much flatter the ellipse is than it is wide.
constexpr float kBackScale = 0.59f, kBackAlpha = 0.6f;
constexpr float kFrontAngle = 90;
constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

float FerrisWheelLottery::Step() const { return 360.0f / static_cast<float>(numberOfItems); }

void FerrisWheelLottery::LayoutItems(std::vector<Ref<NewYearUI::UI_CjDrawItem>> useitems) {
  items = std::move(useitems);
  numberOfItems = Count(items);
  currentWheelAngle = 0;
  itemBaseAngles.clear();
  const float step = numberOfItems > 0 ? Step() : 0;
  // Eight cards stand 45 degrees apart, at 90, 45, 0, -45 and so on.
  for (int index = 0; index < numberOfItems; ++index)
    itemBaseAngles.push_back(kFrontAngle - step * static_cast<float>(index));
  UpdateItemPositions(0);
}

void FerrisWheelLottery::UpdateItemPositions(float wheelAngle) {
  for (int index = 0; index < Count(items) && index < Count(itemBaseAngles); ++index) {
    const Ptr<NewYearUI::UI_CjDrawItem> card = items[index].Get();
    if (!card) continue;
    const float theta = (itemBaseAngles[index] + wheelAngle) * kDegreesToRadians;
    const float x = radius * std::cos(theta);
    const float y = kDepth * radius * std::sin(theta);
    card->SetPosition(x, y);
    card->SetSortingOrder(ToInt(y));
    // Rises from 0 at the sides to 1 at the front, where y is 120 for a radius of 200. The back
    // half stays at 0.
    const float nearness = y >= 0 ? y / (kDepth * radius) : 0;
    const float scale = kBackScale + (1 - kBackScale) * nearness;
    card->SetScale(scale, scale);
    if (const Ptr<ui::Loader> plate = card->m_Bg) plate->SetAlpha(kBackAlpha + (1 - kBackAlpha) * nearness);
  }
}

void FerrisWheelLottery::SpinTo(int targetIndex, int tminRounds, float tDuration) {
  minRounds = tminRounds;
  duration = tDuration;
  if (isSpinning || numberOfItems <= 0) return;

  timer = 0;
  startAngleVal = currentWheelAngle;
  isSpinning = true;
  float angle = std::fmod(currentWheelAngle, 360.0f);
  if (angle < 0) angle += 360;  // fmod keeps the sign of the angle.
  // For card 2 of 8 from angle 0, this gives -90, then 270; five rounds make 2070. Its base angle
  // 0 minus 2070 equals 90, the front.
  angle -= Step() * static_cast<float>(targetIndex);
  if (angle < 0) angle += 360;
  const float rotation = static_cast<float>(tminRounds) * 360 + angle;
  targetAngleVal = currentWheelAngle - rotation;
  Console::Debug("开始转动: 目标索引 {}, 需旋转 {} 度", targetIndex, rotation);
}

void FerrisWheelLottery::Update(float deltaTime) {
  if (!isSpinning) return;
  timer += deltaTime;
  // Tested before the division, so a duration of 0 ends at once.
  if (timer >= duration) {
    currentWheelAngle = targetAngleVal;
    UpdateItemPositions(currentWheelAngle);
    isSpinning = false;
    Console::Debug("停止");
    return;
  }
  // Fast first, slow last: at half the time 0.875 of the way is done.
  const float left = 1 - timer / duration;
  const float progress = Clamp01(1 - left * left * left);
  currentWheelAngle = startAngleVal + progress * (targetAngleVal - startAngleVal);
  UpdateItemPositions(currentWheelAngle);
}

/*
 * Turns the touches of one finger into the places of ring and knob and into the player's
 * direction. The first finger owns the stick until it ends, and others are ignored meanwhile.
 * Every move goes through FreshDir, and OnEnd uses it too, to set the direction back to zero.
 */
#include "kernel/ui/controls/JoyUIComponent.h"

#include "kernel/input/InputModule.h"
#include "kernel/ui/controls/BeginTouch.h"
#include "toolkit/Root.h"
#include "views/UI_JoyInput.h"

void JoyUIComponent::Init(Ptr<UI_JoyInput> joystick) {
  view = joystick;
  oldpos = view->m_JoyBg->Position();
  SetAlpha(noAlpha);

  const auto pointOf = [this](const ui::TouchEvent& touch) {
    return ui::Root::Instance().GlobalToLocal(touch.position) - view->Position();
  };
  view->onTouchBegin.Add(this, [this, pointOf](ui::TouchEvent& touch) {
    if (nowTouchId) return;
    nowTouchId = touch.finger;
    OnStart(pointOf(touch));
  });
  view->onTouchMove.Add(this, [this, pointOf](ui::TouchEvent& touch) {
    if (nowTouchId == touch.finger) OnMove(pointOf(touch));
  });
  view->onTouchEnd.Add(this, [this](ui::TouchEvent& touch) {
    if (nowTouchId == touch.finger) OnEnd();
  });
}

int JoyUIComponent::GetBeginTouch() const { return FindBeginTouch(*view); }

void JoyUIComponent::OnStart(Vec2 point) {
  isTouching = true;
  if (!useFixJoy) MoveRing(point);
  view->m_Joy->SetPosition(oldpos + point);
}

void JoyUIComponent::OnMove(Vec2 point) {
  SetAlpha(useAlpha);
  FreshDir(point);
}

void JoyUIComponent::OnEnd() {
  nowTouchId.reset();
  isTouching = false;
  MoveRing({0, 0});
  FreshDir({0, 0});
  SetAlpha(noAlpha);
}

void JoyUIComponent::FreshDir(Vec2 point) {
  const Vec2 pull = point == Vec2(0) ? Vec2(0) : point - originPoint;
  dir = Normalized(pull);
  if (Length(pull) > maxRange) {
    // With a range of 60, a ring at 0 and a finger at x = 100, the knob stops at 60. If the ring
    // follows, it first moves to 40, and the knob lands at 100, under the finger.
    if (usefollowFinger) MoveRing(point - dir * maxRange);
    point = originPoint + dir * maxRange;
  }
  // The input's y runs opposite to the view's. A negative `minRange` means no dead zone.
  InputModule::Instance()->GetPlayerInput(0).dir = Length(pull) < minRange ? Vec2(0) : Vec2(dir.x, -dir.y);
  view->m_Joy->SetPosition(oldpos + point);
}

void JoyUIComponent::MoveRing(Vec2 origin) {
  originPoint = origin;
  view->m_JoyBg->SetPosition(oldpos + origin);
}

void JoyUIComponent::SetAlpha(float alpha) {
  view->m_Joy->SetAlpha(alpha);
  view->m_JoyBg->SetAlpha(alpha);
}

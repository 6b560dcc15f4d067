/*
 * Static calls write a tutorial step's state into the one open overlay, and Update spends it frame
 * by frame: the auto-close first, then the delayed show, and once that is over the touch delay and
 * the slide. Taps and the auto-close both end in CloseGuideUI, which remembers the cut-out for the
 * next slide. The dragging finger is updated last, on hidden frames too.
 */
#include "lobby/tutorials/overlay/GuideUI.h"

#include "ecs/core/EcsEntity.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "kernel/audio/AudioModule.h"
#include "views/UI_GuideUI.h"

REGISTER_SCREEN(GuideUI);

namespace {

GuideUI& Overlay() { return *GetUI<GuideUI>(); }
UI_GuideUI& OverlayView() { return *Overlay().view; }

/// Takes this frame off a running timer, and tells whether that ended it.
bool RunsOut(float& secondsLeft) {
  // Zero or less means not running, so the end is told once only, and kNeverCloses never ends.
  // With 0.02 s left, a frame of 0.03 s clamps to 0 and returns true; the next frame returns
  // false.
  if (secondsLeft <= 0) return false;
  secondsLeft = std::max(secondsLeft - Time::Delta(), 0.0f);
  return secondsLeft == 0;
}

}  // namespace

// Clears what an earlier showing left, except lastCutOut, from which PlayMaskAreaAnimation starts.
void GuideUI::OnLoad() {
  delayShowTime = delayCanTouchTime = 0;
  autoCloseTime = kNeverCloses;
  dimmedPartCloses = false;
  slideTarget.reset();
  view->m_bg->onClick.Add(whileLoaded, [this] {
    if (!dimmedPartCloses) NudgeTowardsTheCutOut();
  });
}

// The exchange leaves a fresh DragHint, so neither the finger's path nor its followers reach the
// next showing.
void GuideUI::OnUnLoad() { std::exchange(dragHint, {}).DiscardFollowers(); }

void GuideUI::ShowGuideUIMask() { ShowGuideUIMask(Vec2(-1000, 0), 0, 0); }

void GuideUI::ShowGuideUIMask(Vec2 pos, float width, float height) { ShowGuideUIMask(pos, Vec2(width, height)); }

void GuideUI::ShowGuideUIMask(Vec2 pos, Vec2 size, Vec2 offset, Vec2 sizeOffset) {
  ShowUI<GuideUI>()->ShowCutOut({pos + offset, size + sizeOffset});
}

void GuideUI::ShowGuideUIMask(Ptr<const ui::Widget> target, float xoffset, float yoffset, float widthOffset,
                              float heightOffset) {
  // For a position of (100, 50), a size of (80, 40) and a pivot of (0.5, 0.5), the centre is (140,
  // 70).
  ShowGuideUIMask(target->Position() + target->Size() * target->Pivot(), target->Size(), {xoffset, yoffset},
                  {widthOffset, heightOffset});
}

void GuideUI::ShowGuideUIMask(std::string_view targetAreaName) {
  ShowGuideUIMask(ShowUI<GuideUI>()->view->FindChild(targetAreaName));
}

GuideUI::CutOut GuideUI::ShownCutOut() const {
  return {view->m_bg->m_maskArea->Position(), view->m_bg->m_maskArea->Size()};
}

void GuideUI::ShowCutOut(const CutOut& cutOut) {
  view->m_bg->m_maskArea->SetSize(cutOut.size);
  view->m_bg->m_maskArea->SetPosition(cutOut.pos);
  // A cut-out without room lets nothing through: a rim would only be a bar across what lies there.
  if (const Ptr<ui::Widget> rim = view->m_bg->FindChild("rim")) rim->SetVisible(cutOut.size.x > 0 && cutOut.size.y > 0);
}

// Needs the new cut-out to be shown already: it becomes the target, and the old one is put back as
// the start.
void GuideUI::PlayMaskAreaAnimation() {
  GuideUI& overlay = Overlay();
  overlay.slideTarget = overlay.ShownCutOut();
  overlay.ShowCutOut(overlay.lastCutOut);
  overlay.view->m_animationBanTouch->SetVisible(true);
  overlay.view->m_finger->SetAlpha(0);
}

void GuideUI::SetBgAlpha(float alpha) { OverlayView().m_bg->m_bg->SetAlpha(alpha); }

void GuideUI::DelayShow(float time) {
  Overlay().delayShowTime = time;
  OverlayView().m_isHide->SetIndex(time > 0);
}

void GuideUI::ShowGuideInfo(std::string_view text, float ypos) {
  UI_GuideInfo& tip = *OverlayView().m_guideinfo;
  tip.m_info->SetText(text);
  tip.SetY(ypos);
  tip.SetVisible(true);
  tip.m_t1->Play();
  OverlayView().m_ShowInfo->Play();
}

void GuideUI::ShowGuideFinger(float xoffset, float yoffset) {
  OverlayView().m_finger->SetVisible(true);
  // Reads the cut-out as shown now, so this goes before PlayMaskAreaAnimation, which puts the old
  // one back.
  OverlayView().m_finger->SetPosition(Overlay().ShownCutOut().pos + Vec2(xoffset, yoffset));
}

void GuideUI::HideGuideFinger() { OverlayView().m_finger->SetVisible(false); }

float GuideUI::FingerY() { return OverlayView().m_finger->Y(); }

void GuideUI::TouchAreaContinue(float delayCanTouchTime, float autoCloseTime, Action clickFun) {
  GuideUI& overlay = Overlay();
  const Ptr<ui::Widget> catcher = overlay.view->m_AllTouch;
  overlay.autoCloseTime = autoCloseTime;
  catcher->SetVisible(true);
  catcher->onClick.Add(catcher, [] { PlaySound(SoundAssetsEnum::Click); });
  overlay.CloseOnTap(catcher, delayCanTouchTime, std::move(clickFun));
}

void GuideUI::TouchAppointContinue(float delayCanTouchTime, Action clickFun) {
  // Read at each tap by the handler from OnLoad, so the nudge stops even while the delay still
  // runs.
  Overlay().dimmedPartCloses = true;
  Overlay().CloseOnTap(OverlayView().m_bg, delayCanTouchTime, std::move(clickFun));
}

void GuideUI::CloseOnTap(Ptr<ui::Widget> catcher, float delay, Action clickFun) {
  delayCanTouchTime = delay;
  view->m_guideinfo->m_n7->SetVisible(delay <= 0);
  catcher->onClick.Add(whileLoaded, [this, clickFun = std::move(clickFun)] {
    if (delayCanTouchTime > 0) return;
    // Closes first, so that clickFun may open the next step without having it shut again.
    CloseGuideUI();
    CallIfSet(clickFun);
  });
}

// A tap beside the cut-out would otherwise pass without a sign: the tip comes up again and the finger taps harder.
void GuideUI::NudgeTowardsTheCutOut() {
  constexpr float kFingerScale = 1.35f, kSeconds = 0.12f;
  if (view->m_guideinfo->IsVisible()) {
    view->m_ShowInfo->Play();
    view->m_guideinfo->m_t1->Play();
  }
  const Ptr<ui::Widget> finger = view->m_finger;
  if (!finger->IsVisible()) return;
  // Quick taps would otherwise leave two tweens working on the same scale.
  Tween::KillAll(finger);
  finger->TweenScale(Vec2(kFingerScale), kSeconds).Easing(Ease::QuadOut).OnComplete([finger = Ref<ui::Widget>(finger)] {
    finger->TweenScale(Vec2(1), kSeconds * 2).Easing(Ease::BackOut);
  });
}

void GuideUI::CloseGuideUI() {
  const Ptr<GuideUI> overlay = ShownUI<GuideUI>();
  if (!overlay) return;
  // Saved even in mid-slide, so the next slide starts from where this one was last seen.
  overlay->lastCutOut = overlay->ShownCutOut();
  overlay->Hide();
}

void GuideUI::ShowDragFinger(Vec2 starpos, Vec2 endpos) {
  constexpr float kLineSpeed = 500;
  Overlay().dragHint.Start(OverlayView(), {starpos, endpos}, kLineSpeed);
}

void GuideUI::ShowDragFinger(std::vector<Vec2> path) {
  constexpr float kPathSpeed = 200;
  Overlay().dragHint.Start(OverlayView(), std::move(path), kPathSpeed);
}

void GuideUI::ShowDragFinger() { Overlay().dragHint.hideFinger = false; }

void GuideUI::HideDragFinger() { Overlay().dragHint.hideFinger = true; }

void GuideUI::SetFollowFingerTarget(Ptr<ui::Widget> target) {
  target->SetTouchable(false);
  Overlay().dragHint.followFingerTarget = target;
}

void GuideUI::SetFollowFingerEcsEntityTarget(Ptr<EcsEntity> target) { Overlay().dragHint.followFingerEntity = target; }

void GuideUI::Update() {
  if (RunsOut(autoCloseTime)) return CloseGuideUI();
  CountDownDelayedShow();
  // With DelayShow(1) and a touch delay of 0.5, taps count after about 1.5 s.
  if (delayShowTime <= 0) {
    CountDownTouchDelay();
    if (slideTarget) Slide();
  }
  dragHint.Update();
}

void GuideUI::CountDownDelayedShow() {
  if (!RunsOut(delayShowTime)) return;
  view->m_isHide->SetIndex(0);
  // ShowGuideInfo may have played this while the overlay was still hidden, so it plays again.
  if (view->m_guideinfo->IsVisible()) view->m_ShowInfo->Play();
}

void GuideUI::CountDownTouchDelay() {
  if (RunsOut(delayCanTouchTime)) view->m_guideinfo->m_n7->SetVisible(true);
}

void GuideUI::Slide() {
  constexpr float kSlideSpeed = 2000;
  const float step = kSlideSpeed * Time::Delta();
  // Position and size each move at the full speed, so the shorter change arrives first and waits;
  // a change of 400 units takes 0.2 s.
  lastCutOut = {MoveTowards(lastCutOut.pos, slideTarget->pos, step),
                MoveTowards(lastCutOut.size, slideTarget->size, step)};
  ShowCutOut(lastCutOut);
  if (lastCutOut != slideTarget) return;

  slideTarget.reset();
  view->m_animationBanTouch->SetVisible(false);
  view->m_finger->SetAlpha(1);
}

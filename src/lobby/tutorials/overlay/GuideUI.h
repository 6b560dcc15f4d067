// The tutorials' overlay. It dims the screen except for one cut-out, through which touches pass, and adds a finger and
// a tip. A step calls one ShowGuideUIMask, which opens the overlay, and then whatever else it needs; on a closed
// overlay the other operations are a fault. Positions are on the UI root, and a cut-out's position is its centre.
#pragma once

#include <optional>

#include "kernel/ui/GameScreen.h"
#include "lobby/tutorials/overlay/DragHint.h"

class UI_GuideUI;

class GuideUI : public GameScreen<UI_GuideUI> {
 public:
  static constexpr std::string_view UIName = "GuideUI";
  static constexpr float kNeverCloses = -1;

  /// Without a cut-out: no touch passes.
  static void ShowGuideUIMask();
  static void ShowGuideUIMask(Vec2 pos, float width, float height);
  static void ShowGuideUIMask(Vec2 pos, Vec2 size, Vec2 offset = {0, 0}, Vec2 sizeOffset = {0, 0});
  /// Centred on the target's position plus its size times its pivot. For a target that is anchored at its pivot, the
  /// offsets must take that share back.
  static void ShowGuideUIMask(Ptr<const ui::Widget> target, float xoffset = 0, float yoffset = 0, float widthOffset = 0,
                              float heightOffset = 0);
  /// Over an area that the overlay's own layout names.
  static void ShowGuideUIMask(std::string_view targetAreaName);
  /// Slides the cut-out that was just set into place, from where it was when the overlay last closed.
  static void PlayMaskAreaAnimation();
  static void SetBgAlpha(float alpha);
  /// Stays invisible, but blocking, for so long.
  static void DelayShow(float time);

  /// `ypos` is the middle of the tip.
  static void ShowGuideInfo(std::string_view text, float ypos);
  /// The offsets count from the cut-out's centre.
  static void ShowGuideFinger(float xoffset = 0, float yoffset = 0);
  static void HideGuideFinger();
  static float FingerY();

  /// After the delay, a tap anywhere closes the overlay and runs `clickFun`.
  static void TouchAreaContinue(float delayCanTouchTime, float autoCloseTime = kNeverCloses, Action clickFun = {});
  /// The same for a tap on the dimmed part only. One in the cut-out reaches the screen below. Without either, a tap
  /// on the dimmed part goes nowhere, and the tip and the finger nudge the player towards the cut-out.
  static void TouchAppointContinue(float delayCanTouchTime, Action clickFun = {});
  static void CloseGuideUI();

  /// A finger that keeps dragging along a line or a path.
  static void ShowDragFinger(Vec2 starpos, Vec2 endpos);
  static void ShowDragFinger(std::vector<Vec2> path);
  /// Its loop runs on while it is hidden.
  static void ShowDragFinger();
  static void HideDragFinger();
  /// What that finger carries. It goes when the overlay closes.
  static void SetFollowFingerTarget(Ptr<ui::Widget> target);
  static void SetFollowFingerEcsEntityTarget(Ptr<EcsEntity> target);

  /// Whether it is still hidden or sliding, and so takes no touch.
  bool IsSettling() const { return delayShowTime > 0 || slideTarget; }

  DragHint dragHint;

 private:
  struct CutOut {
    Vec2 pos{0, 0}, size{0, 0};
    bool operator==(const CutOut&) const = default;
  };

  void OnLoad() override;
  void Update() override;
  void OnUnLoad() override;

  CutOut ShownCutOut() const;
  void ShowCutOut(const CutOut& cutOut);
  void CloseOnTap(Ptr<ui::Widget> catcher, float delay, Action clickFun);
  void NudgeTowardsTheCutOut();
  void CountDownDelayedShow();
  void CountDownTouchDelay();
  void Slide();

  float delayShowTime = 0;
  float delayCanTouchTime = 0;
  float autoCloseTime = kNeverCloses;
  bool dimmedPartCloses = false;
  CutOut lastCutOut;  // As at the last close, or as it slides.
  std::optional<CutOut> slideTarget;
};

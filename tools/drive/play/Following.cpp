/*
 * Carries out the gesture that the tutorial overlay asks for, once or as the command `follow`.
 * FollowOneStep lets the overlay settle, then chooses between a drag along the hinted path, a tap
 * in the middle and a tap at the cut-out. The command repeats such steps and allows a short gap
 * between one guide and the next.
 */
#include "tools/drive/play/Following.h"

#include "lobby/tutorials/overlay/GuideUI.h"
#include "toolkit/Root.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"
#include "views/UI_GuideUI.h"

namespace {

// An upper limit for a guide that never settles: the result of the wait is not looked at, so the
// step goes on after it anyway.
constexpr double kLongestDelay = 5;

/// Whether it only wants to be read and tapped away.
bool WaitsForAnyTap(const UI_GuideUI& view) {
  // A cut-out without width gives nothing to aim at, so such a guide counts as one for a tap
  // anywhere.
  return view.m_AllTouch->IsVisible() || view.m_bg->m_maskArea->Width() <= 0;
}

/// Where the finger points, if it points into the cut-out, and else the cut-out's centre.
Vec2 PointedAt(const UI_GuideUI& view) {
  const ui::Widget& hole = *view.m_bg->m_maskArea;
  const Vec2 finger = view.m_finger->Position();
  const Vec2 offset = glm::abs(finger - hole.Position());
  // Position is taken as the centre of the cut-out. One of 100 by 60 at (200, 300) accepts a
  // finger at (240, 320), since 40 < 50 and 20 < 30, but for (260, 320) the centre is tapped.
  const bool isInside = view.m_finger->IsVisible() && offset.x < hole.Width() / 2 && offset.y < hole.Height() / 2;
  return isInside ? finger : hole.Position();
}

// No overlay counts as not busy, so that a wait ends at once when the guide goes away.
bool IsBusy(Ptr<const GuideUI> overlay) {
  if (!overlay) return false;
  return overlay->IsSettling() || (WaitsForAnyTap(*overlay->view) && !overlay->view->m_guideinfo->m_n7->IsVisible());
}

const DriveCommand kFollow("follow [STEPS]",
                           "does what the tutorial points at, until no guide is up or for so many steps",
                           [](Driver& driver, const Words& words) {
                             constexpr double kPauseBetweenGuides = 2;
                             constexpr int kMostSteps = 100;
                             const int steps = words.Has(0) ? words.Integer(0) : kMostSteps;
                             for (int step = 0; step < steps; ++step) {
                               // Running out of time is no failure here: FollowOneStep then finds
                               // no overlay and ends the command.
                               driver.WaitUntil([]() -> bool { return ShownUI<GuideUI>(); }, kPauseBetweenGuides);
                               if (!FollowOneStep(driver)) return;
                             }
                             // Reached after 100 steps with a guide still coming each time. A
                             // given number of steps is a wish and not a limit, so using it up is
                             // a success.
                             if (!words.Has(0)) throw DriveError("the tutorial does not get any further");
                           });

}  // namespace

Vec2 PixelOf(Vec2 rootPoint) { return ui::Root::Instance().LocalToGlobal(rootPoint); }

bool FollowOneStep(Driver& driver) {
  constexpr double kReactionTime = 0.2;
  const Ptr<GuideUI> overlay = ShownUI<GuideUI>();
  if (!overlay) return false;
  driver.WaitUntil([] { return !IsBusy(ShownUI<GuideUI>()); }, kLongestDelay);
  // The guide can vanish during the wait. That still counts as a step, so the caller looks for the
  // next guide.
  if (!overlay->isShow) return true;

  // A drag hint goes before both taps, and just its two ends are used.
  if (const std::vector<Vec2>& path = overlay->dragHint.Path(); !path.empty()) {
    driver.Drag(PixelOf(path.front()), PixelOf(path.back()));
  } else if (WaitsForAnyTap(*overlay->view)) {
    driver.Tap(PixelOf(overlay->view->Size() / 2.0f));
  } else {
    driver.Tap(PixelOf(PointedAt(*overlay->view)));
  }
  driver.Wait(kReactionTime);
  return true;
}

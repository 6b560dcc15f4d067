/*
 * Checks when the tutorial overlay swallows a touch, continues on it or lets it through. The tests
 * put up a mask, add a tip, finger or callback through static calls on GuideUI, then let time run
 * and tap. The callback raises a counter in the fixture, which tells taps that continued from
 * those that did not.
 */
#include "lobby/tutorials/overlay/GuideUI.h"
#include "tests/support/GameTest.h"
#include "toolkit/Root.h"
#include "views/UI_GuideUI.h"

namespace {

class GuideUITest : public GameTest {
 protected:
  static bool TouchPasses(Vec2 point) { return !ui::Root::Instance().WidgetAt(point); }

  int continued = 0;
};

TEST_F(GuideUITest, ATapAnywhereGoesOnOnlyAfterTheDelay) {
  GuideUI::ShowGuideUIMask(Vec2(360, 640), 200, 100);
  GuideUI::ShowGuideInfo("The more sides of the power gear your gears touch, the more often they turn.", 384);
  GuideUI::ShowGuideFinger();
  GuideUI::TouchAreaContinue(1.5f, GuideUI::kNeverCloses, [&] { ++continued; });
  // The tap at 1 s falls within the 1.5 s delay; the waits end at 1.6 s, just past it.
  Drive("wait 1\ntap 360 640\nexpect-hidden GuideUI.m_guideinfo.m_n7\nwait 0.6\naudit");
  EXPECT_EQ(continued, 0);

  Drive("tap 360 640\ntap 360 640");
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(IsShown("GuideUI"));
}

TEST_F(GuideUITest, ATapBesideTheCutOutThatGoesNowhereBringsTheTipAndTheFingerBack) {
  GuideUI::ShowGuideUIMask(Vec2(360, 640), 200, 100);
  GuideUI::ShowGuideInfo("Tap the gear.", 384);
  GuideUI::ShowGuideFinger();
  Wait(1);
  const UI_GuideUI& view = *GetUI<GuideUI>()->view;
  const auto nudged = [&view] { return view.m_ShowInfo->IsPlaying() && view.m_finger->Scale().x > 1.1f; };
  EXPECT_FALSE(nudged());

  Drive("tap 100 1000");
  Wait(0.1);
  EXPECT_TRUE(nudged());
  Wait(1);
  EXPECT_FALSE(nudged());
  EXPECT_EQ(view.m_finger->Scale(), Vec2(1));
  EXPECT_TRUE(IsShown("GuideUI"));

  // Where a tap beside the cut-out goes on, it only does that, and not before its delay.
  GuideUI::TouchAppointContinue(2, [&] { ++continued; });
  Drive("tap 100 1000");
  Wait(0.1);
  EXPECT_FALSE(nudged());
  // With the 0.1 s above, the 2 s delay is over before the next tap.
  Wait(2);
  Drive("tap 100 1000");
  EXPECT_EQ(continued, 1);
}

TEST_F(GuideUITest, TheCutOutLetsTouchesThroughOnceItIsShownAndHasArrived) {
  GuideUI::ShowGuideUIMask(Vec2(360, 100), 200, 100);
  GuideUI::CloseGuideUI();
  GuideUI::ShowGuideUIMask(Vec2(360, 1100), 200, 100);
  GuideUI::PlayMaskAreaAnimation();
  GuideUI::DelayShow(0.2f);
  GuideUI::TouchAppointContinue(0, [&] { ++continued; });
  // Past the 0.2 s delay, but the cut-out is still moving, so its target stays blocked.
  Wait(0.6);
  EXPECT_FALSE(TouchPasses({360, 1100}));

  Wait(0.2);
  // 200 wide around x 360, the cut-out spans 260 to 460: 270 is inside, 250 outside.
  EXPECT_TRUE(TouchPasses({270, 1140}));
  EXPECT_FALSE(TouchPasses({250, 1140}));
  Drive("tap 360 1100");
  EXPECT_EQ(continued, 0);
  Drive("tap 100 100");
  EXPECT_EQ(continued, 1);
}

}  // namespace

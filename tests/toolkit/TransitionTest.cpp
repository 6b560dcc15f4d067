/*
 * These tests play a transition that moves a dot, and check when its callback runs, where the dot
 * ends and what stopping or disposing does. The constructor shows the view and finds the
 * transition; the tests then let time pass with Wait or single frames with Step.
 */
#include "tests/toolkit/LayoutTest.h"
#include "toolkit/Transition.h"

namespace {

class TransitionTest : public LayoutTest {
 protected:
  // The slide takes one second from x 0 to x 100, and its last key is labelled end.
  TransitionTest() {
    view = Show(R"(<component name="V" id="v" controllers="state" children="dot:graph" transitions="slide none"/>
                   <layout name="V">
                     <m_dot box="0 0 10 10"/>
                     <m_slide when="state=1"><track target="m_dot" position="0 0 0, 1 100 0 linear #end"/></m_slide>
                   </layout>)");
    slide = view->FindTransition("slide");
  }

  std::function<void()> Say(std::string word) {
    return [this, word] { heard += word + " "; };
  }

  Ref<ui::Component> view;
  Ref<ui::Transition> slide;
};

TEST_F(TransitionTest, RunsItsDelayAndRepeatsOnHiddenWidgetsInRealTime) {
  view->SetVisible(false);
  Time::SetScale(0);
  slide->SetValue("end", {200, 0});
  slide->Play(2, 0.5f, Say("done"));
  // After the delay of 0.5 the second run is half done, 100 of 200; both runs finish at 2.5.
  Wait(2);
  EXPECT_NEAR(At("dot")->X(), 100, 4);
  EXPECT_EQ(heard, "");
  Wait(0.6);
  EXPECT_EQ(At("dot")->X(), 200);
  EXPECT_EQ(heard, "done ");

  const Ptr<ui::Component> second = ui::CreateObject(package, "V");
  second->FindTransition("slide")->Play();
  second->FindTransition("slide")->Stop();
  // Stopping jumps to the end, and the value set on the first view's slide does not reach this
  // one.
  EXPECT_EQ(second->FindChild("dot")->X(), 100);
}

TEST_F(TransitionTest, ReplayingCompletesButStoppingAndDisposingDoNot) {
  slide->Play(Say("first"));
  slide->Play(Say("stopped"));
  EXPECT_EQ(TakeHeard(), "first ");
  slide->Stop();
  slide->Play(Say("disposed"));
  view->Dispose();
  Wait(2);
  EXPECT_EQ(heard, "");
}

TEST_F(TransitionTest, OneWithoutKeysCompletesNextFrameAndMayRestartOrDisposeThere) {
  const Ptr<ui::Transition> none = view->FindTransition("none");
  view->onClick.Add(scope, [&] { none->Play([&] { none->Play([&] { view->Dispose(); }); }); });
  Touch(TouchPhase::Began, {300, 300});
  Touch(TouchPhase::Ended, {300, 300});
  // This frame completes the first run, whose callback starts the second; that one waits for the
  // next frame.
  Step();
  EXPECT_TRUE(view.IsAlive());
  Step();
  EXPECT_FALSE(view.IsAlive());
}

TEST_F(TransitionTest, APageStartsIt) {
  EXPECT_FALSE(slide->IsPlaying());
  Drive("page V.state 1");
  EXPECT_TRUE(slide->IsPlaying());
}

}  // namespace

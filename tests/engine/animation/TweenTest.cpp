/*
 * Checks that tweens keep to delay, easing, loops and time scale, and that a killed or orphaned
 * tween ends without its completion call. ZeroToTen writes each update to value and counts
 * completions; the -1 that value starts with shows that no update has run.
 */
#include "engine/animation/Tween.h"

#include "tests/support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  Tween ZeroToTen(float seconds) {
    return Tween::Value(scope, 0.f, 10.f, seconds, [this](float now) { value = now; }).OnComplete([this] {
      ++completions;
    });
  }

  float value = -1;
  int completions = 0;
};

TEST_F(TweenTest, WaitsEasesAndLandsExactly) {
  const Tween tween = ZeroToTen(1).Delay(0.5f);
  Wait(0.4);
  EXPECT_EQ(value, -1);
  Wait(0.6);
  // After the delay, half of the second has passed. The default easing is ahead of the linear 5 by
  // then.
  EXPECT_NEAR(value, 7.5f, 1e-3f);
  Wait(0.5);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(tween.IsActive());
  Wait(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoComesBackInScaledTime) {
  Time::SetScale(2);
  ZeroToTen(1).Easing(Ease::Linear).Loops(2, true);
  Wait(0.6);
  // At scale 2, 0.6 seconds count as 1.2: the way back has run 0.2, so 10 - 2 = 8.
  EXPECT_NEAR(value, 8, 1e-3f);
  Wait(0.4);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphaned) {
  const Tween own = ZeroToTen(0);
  // A tween of no length would complete in this very step, so a kill from its own update must
  // still prevent that.
  own.OnUpdate([own] { own.Kill(); });
  Step();
  ZeroToTen(0);
  Tween::KillAll(scope);
  Step();
  ZeroToTen(0);
  scope.Reset();
  Step();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST(Ease, NoCurveJumps) {
  // BounceOut must stay the last enumerator, or curves after it go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::BounceOut); ++ease) {
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.03f) << ease << " at " << i;
  }
}

}  // namespace

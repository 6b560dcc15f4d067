/*
 * Exercises the kernel's small helpers through their public calls: logging, the clock, parsing and
 * rounding, random draws, resource paths and player input. Most of these keep their state in
 * statics, so a test sets options or the clock directly and the fixture puts both back afterwards.
 * Logged errors are collected by the test base and taken with TakeErrors, while plain lines are
 * captured by a ConsoleLines object that must exist before the logging starts.
 */
#include <fstream>

#include "kernel/Debuger.h"
#include "kernel/Extensions.h"
#include "kernel/LockStepRandom.h"
#include "kernel/MyMath.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/WeightRandom.h"
#include "kernel/input/PlayerInputSaver.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class KernelHelpersTest : public EngineTest {
  // Options and clock are static and outlive a test; without this reset, a log level or a time
  // scale of 0 would leak into the next one.
  void TearDown() override {
    Debuger::Options() = {};
    MyTime::Reset();
  }
};

TEST_F(KernelHelpersTest, LogDropsLinesBelowItsLevel) {
  ConsoleLines console;
  Debuger::Options().LogLevel = LogLevel::Warn;
  Debuger::Log("dropped");
  Debuger::Warn("x");
  Debuger::Warn("T", "x");
  Debuger::Options().LogLevel = LogLevel::Error;
  Debuger::Warn("dropped");
  EXPECT_EQ(console.text, "x\n[T]x\n");

  Debuger::Error("T", "x");
  EXPECT_THAT(TakeErrors(), ElementsAre("<color=#FF0000>[Error] <color=#00BFFF>T</color> x</color>"));
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "DebugerLog"));
}

TEST_F(KernelHelpersTest, LogFileIsWrittenAtOnceAndAFailureOnlyReachesTheConsole) {
  Debuger::Options().EnableSave = true;
  Debuger::Warn("kept");
  std::ifstream file(std::filesystem::directory_iterator(dataFolder.Path() / "DebugerLog")->path());
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "kept");

  // /dev/null is not a directory, so no folder can be made beneath it and the write has to fail.
  // The failure comes back as a logged error, not as an exception.
  Debuger::Options().LogFileDir = "/dev/null/logs/";
  Debuger::Warn("lost");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LogToCache()")));
}

TEST_F(KernelHelpersTest, ClockCountsWholeRealSecondsAlsoWhilePaused) {
  // These ten seconds pass before the clock is set and must not count: 1000 plus the later 5.9
  // gives 1005, with the fraction dropped.
  Wait(10);
  MyTime::SetSystemTime(1000);
  MyTime::timeScale = 0;
  Wait(5.9);
  EXPECT_EQ(MyTime::SystemTime(), 1005);
  EXPECT_EQ(MyTime::deltaTime(), 0);
  EXPECT_EQ(MyTime::fixedDeltaTime(), 0);
  EXPECT_GT(MyTime::TimeDeltaNoScale(), 0);
}

TEST_F(KernelHelpersTest, ParsersForgiveStylesAndSurviveBadText) {
  const std::pair<const char*, float> cases[] = {{"1,234.5", 1234.5f}, {" -3e2 ", -300}, {"(7)", -7}, {"7-", -7}};
  for (const auto& [text, number] : cases) EXPECT_EQ(MyMath::FloatParse(text), number) << text;
  EXPECT_EQ(MyMath::FloatParse("abc"), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("解析失败FloatParse : abc"));

  EXPECT_EQ(MyMath::HexToColor("FF0000"), Color::Hex(0xff0000));
  EXPECT_EQ(MyMath::HexToColor("#0f0"), Color::Hex(0x00ff00));
  EXPECT_EQ(MyMath::HexToColor("zz"), Color::Hex(0xffffff));
}

TEST_F(KernelHelpersTest, RoundsAndTurns) {
  // -0.125 is exact in binary, so this is a true tie: it goes away from zero to -0.13, where
  // rounding to even would give -0.12.
  EXPECT_EQ(MyMath::RoundTo2(-0.125f), -0.13f);
  EXPECT_NEAR(MyMath::VecToAngle(MyMath::AngleToDir(70)), 70, 1e-4);
  EXPECT_NEAR(MyMath::VecRotate({1, 0}, 90).y, 1, 1e-6);
  EXPECT_THAT(Extensions::sub(std::vector{1, 2, 3, 4}, 1, 2), ElementsAre(2, 3));
  EXPECT_THROW(Extensions::sub(std::vector{1}, 1, 1), std::out_of_range);
}

TEST_F(KernelHelpersTest, LockStepSequenceIsExact) {
  LockStepRandom::SetSeed(0);
  // Each value is a whole number of 1/32768 (the first is 10579/32768), so a float holds it
  // exactly and equality can be asked for.
  for (const float expected : {0.322845458984375f, 0.580596923828125f, 0.218536376953125f}) {
    EXPECT_EQ(LockStepRandom::Random(), expected);
  }
}

TEST_F(KernelHelpersTest, EarlierEntriesOwnTheLowerDraws) {
  WeightRandom<char> chooser;
  chooser.Add('A', 1);
  chooser.Add('x', 0);
  chooser.Add('B', 3);
  std::string drawn;
  // The weights add up to 4, so the rolls land at 0, 0.96, 1 and 3.996. A owns 0 up to but not
  // including 1, and B owns 1 to 4, so 0.25 already draws B.
  for (const double roll : {0.0, 0.24, 0.25, 0.999}) {
    Random::Replace([roll] { return roll; });
    drawn += chooser.GetRandom();
  }
  EXPECT_EQ(drawn, "AABB");

  // An entry of weight 0 was not kept, so there is nothing to remove; EcsWeightRandom throws for
  // the same weight instead.
  EXPECT_FALSE(chooser.Remove('x'));
  EXPECT_TRUE(chooser.Remove('A') && chooser.Remove('B'));
  EXPECT_THROW(chooser.GetRandom(), std::logic_error);
  EXPECT_THROW(EcsWeightRandom<char>().Add('x', 0), std::invalid_argument);
}

TEST_F(KernelHelpersTest, PathsWithRules) {
  EXPECT_THAT(ResPath::GetBearing("", 3), EndsWith("/Icon/Unit/W_Bearing/Bearing_0.png"));
  EXPECT_EQ(ResPath::GetItem_KingUnitVideo("K", 1), "KingVideo/K.mp4");
  EXPECT_EQ(ResPath::GetItem_KingUnitVideo("K", 3), "KingVideo/K_3.mp4");
  EXPECT_EQ(ResPath::GetIconAtlas(ResPath::GetItem_Weapon("Axe")),
            ResPath::GetIcon("Weapon/Weapon.spriteatlas|Axe.png"));
  EXPECT_EQ(ResPath::GetIconAtlas(ResPath::GetItem_Common("Axe")), "");
}

TEST_F(KernelHelpersTest, PlayerInputNormalisesAndRemembersAQuickClick) {
  PlayerInputSaver input;
  // Each call normalises at once: 0.5 alone becomes (1, 0), then the vertical 0.5 makes (1, 0.5),
  // whose x is 1 / sqrt(1.25) = 0.8944. Normalising once at the end would give 0.7071.
  input.OnHorizontal(0.5f);
  input.OnVertical(0.5f);
  EXPECT_NEAR(input.dir.x, 0.8944, 1e-4);

  input.OnButton(2, true);
  input.OnButton(2, false);
  EXPECT_TRUE(input.Button(2).click && !input.Button(2).held);
}

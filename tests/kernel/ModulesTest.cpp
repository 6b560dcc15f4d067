/*
 * Checks how the kernel starts its modules one after another, and how the audio and resource
 * modules behave inside a running game. The kernel test records calls as characters in one shared
 * string, so a single comparison proves their order. The audio tests read the player pool and
 * source volumes after steps of the game. The resource tests go through Load, which turns a
 * request's callbacks into a word that can be compared.
 */
#include "config/ConfigModule.h"
#include "kernel/KernelContr.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioItem.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/resources/ResModule.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/GameTest.h"

namespace {

// Appends "+" and its name when initialised, and its bare name at each update. A slow one does not
// report InitOver itself, so the test decides when the next module may start. The trace is held by
// reference and must outlive the kernel.
struct TracedModule : ModuleBase {
  TracedModule(std::string name, bool isSlow, std::string& trace) : ModuleBase(name), isSlow(isSlow), trace(trace) {}

  void Init() override {
    trace += "+" + ModuleName;
    if (!isSlow) InitOver();
  }
  void ModuleUpdate() override { trace += ModuleName; }

  bool isSlow;
  std::string& trace;
};

}  // namespace

using KernelTest = EngineTest;

TEST_F(KernelTest, ASlowModuleHoldsBackTheNextWhichIsUpdatedMeanwhile) {
  std::string trace;
  KernelContr kernel;
  auto slow = std::make_unique<TracedModule>("b", true, trace);
  // Taken before the unique_ptr is moved into the kernel: the module stays at the same address,
  // but the local pointer is empty afterwards.
  ModuleBase& slowModule = *slow;
  kernel.AddModule(std::make_unique<TracedModule>("a", false, trace));
  kernel.AddModule(std::move(slow));
  kernel.AddModule(std::make_unique<TracedModule>("c", false, trace));
  const ConsoleLines console;
  kernel.Start();
  for (const char mark : {'1', '2'}) KernelContr::RegisterUpdateCallback([&trace, mark] { trace += mark; });

  Step();
  EXPECT_FALSE(kernel.IsModulesInitOver());
  slowModule.InitOver();
  Step();
  // "+a+b" stops at the slow b, and the first step adds "abc12", so c is updated before its own
  // Init. Once b reports, "+c" follows, then the second step's "abc12". The callbacks 1 and 2 run
  // after the modules, in the order they were registered.
  EXPECT_EQ(trace, "+a+babc12+cabc12");
  EXPECT_TRUE(kernel.IsModulesInitOver());
  Step();
  EXPECT_EQ(console.warnings, "[所有模块初始化完毕]\n");
}

using AudioModuleTest = GameTest;

TEST_F(AudioModuleTest, EverySoundOfTheCatalogueExists) {
  // The ids are walked as plain numbers from 0, so an enumerator placed after MaoXianBGM would not
  // be checked, and a gap in the numbering would be asked for as a sound.
  for (int id = 0; id <= static_cast<int>(SoundAssetsEnum::MaoXianBGM); ++id) {
    const std::string& path = ResPathSound::Get(SoundAssetsEnum{id});
    EXPECT_TRUE(Assets::Exists(path)) << path;
  }
}

TEST_F(AudioModuleTest, RepeatsAreSkippedAndPlayersAreReused) {
  AudioModule& audio = *AudioModule::Instance();
  const std::string click = ResPathSound::Get(SoundAssetsEnum::Click);
  EXPECT_TRUE(audio.PlayAndGetAudioItem(click));
  EXPECT_FALSE(audio.PlayAndGetAudioItem(click));
  audio.Play("no such sound");
  Wait(0.1);
  // The first click and the unknown sound have each handed a player back, while the refused repeat
  // took none. The next play takes one of these two, which leaves 1.
  EXPECT_EQ(audio.controller.IdleCount(), 2);
  EXPECT_TRUE(audio.PlayAndGetAudioItem(click));
  EXPECT_EQ(audio.controller.IdleCount(), 1);
}

TEST_F(AudioModuleTest, SwitchesSilenceWhatPlaysAndPersist) {
  AudioModule& audio = *AudioModule::Instance();
  audio.PlayMusic(ResPath::GetSound("LobbyBGM"), 0.5f);
  audio.SetMusic(false);
  audio.SetSound(false);
  PlaySound(SoundAssetsEnum::Click);
  // With sounds off the click adds no player, so index 0 below is the music, which keeps playing
  // at volume 0.
  ASSERT_EQ(audio.controller.Playing().size(), 1u);
  Step();
  EXPECT_EQ(audio.controller.Playing()[0]->source.Volume(), 0);
  audio.SetMusic(true);
  Step();
  EXPECT_EQ(audio.controller.Playing()[0]->source.Volume(), 0.5f);

  Relaunch();
  // The module is fetched anew because the reference taken above belongs to the game before the
  // relaunch.
  EXPECT_TRUE(AudioModule::Instance()->isMusicOn);
  EXPECT_FALSE(AudioModule::Instance()->isSoundOn);
}

class ResModuleTest : public GameTest {
 protected:
  static ResDataCreator Batch(std::string_view tag, const std::vector<std::string>& paths) {
    ResDataCreator batch(tag);
    for (const std::string& path : paths) batch.AddObject(path);
    return batch;
  }

  /// Returns "done" or "failed", once for each callback that ran.
  template <class Request>
  std::string Load(Request request) {
    std::string outcome;
    Res().StartLoad(
        scope, std::move(request), [&] { outcome += "done"; }, [&] { outcome += "failed"; },
        [this](int percent) { progress = percent; });
    WaitUntil([&] { return !outcome.empty(); });
    // The extra steps give a wrong second callback time to run: it would append to the outcome and
    // make, say, "donefailed".
    Step(2);
    return outcome;
  }

  static ResModule& Res() { return *ResModule::Instance(); }

  const std::string click = ResPath::GetSound("Click");
  const std::string pop = ResPath::GetSound("Pop");
  int progress = 0;
};

TEST_F(ResModuleTest, ABatchLoadsAllOrNothingAndAGroupKeepsItsEarlierBatches) {
  ConsoleLines console;
  EXPECT_EQ(Load(ResDataGroup().Add(Batch("A", {click})).Add(Batch("B", {pop, "absent.png"}))), "failed");
  EXPECT_LT(progress, 100);
  // Batch A was complete, so its clip stays. In batch B, pop exists but is not kept, because its
  // neighbour is missing.
  EXPECT_TRUE(Res().GetAudioClip(click));
  EXPECT_FALSE(Res().GetObject(pop));
  EXPECT_THAT(console.text, testing::HasSubstr("不存在资源absent.png"));
}

TEST_F(ResModuleTest, AnAssetGoesWithTheTagThatFirstLoadedIt) {
  EXPECT_EQ(Load(Batch("Game", {click})), "done");
  EXPECT_EQ(Load(Batch("Icon", {click, pop})), "done");
  EXPECT_EQ(progress, 100);
  // click was loaded under "Game" first, so the later "Icon" batch does not own it and only pop
  // goes.
  Res().ReleaseByTag("Icon");
  EXPECT_TRUE(Res().GetObject(click));
  EXPECT_FALSE(Res().GetObject(pop));
}

TEST_F(ResModuleTest, AMissingSceneFails) {
  ResDataCreator scene("Default");
  scene.AddScene("Nowhere");
  EXPECT_EQ(Load(scene), "failed");
}

TEST_F(ResModuleTest, ADownloadedTableWinsOnlyByItsWholeNameAndInDevelopment) {
  // "KingRareData.json" ends in "RareData.json", so matching by suffix could return "king". The
  // second address shows that a query after the name is ignored.
  Res().AddHttpJson("http://host/KingRareData.json", "king");
  Res().AddHttpJson("http://host/RareData.json?v=2", "rare");
  EXPECT_NE(Res().GetJsonText(ResPath::GetJsonPath("RareData")), "rare");
  Settings().usehotChangeJson = true;
  EXPECT_EQ(Res().GetJsonText(ResPath::GetJsonPath("RareData")), "rare");
}

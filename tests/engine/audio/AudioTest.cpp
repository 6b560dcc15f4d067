/*
 * Checks voices on SDL's sound output, with its dummy driver or with a driver name that cannot
 * open. Each test opens the output itself and TearDown closes it. The clip is a tiny WAV file
 * written to a temporary folder, and the log shows what was reported.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/ConsoleLines.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class AudioTest : public testing::Test {
 protected:
  static bool OpenWith(const char* driver) {
    // SDL reads the variable when audio opens, so it must be set first; TearDown clears it for
    // later tests.
    setenv("SDL_AUDIODRIVER", driver, true);
    return audio::Open();
  }

  void TearDown() override {
    audio::Close();
    unsetenv("SDL_AUDIODRIVER");
  }

  /// Ten milliseconds of 8-bit mono at 8 kHz.
  static std::string Blip() {
    using namespace std::string_literals;
    // The sizes must agree: 0x50 = 80 samples, and 0x74 = 116 is that plus 36 bytes of header. The
    // s suffix is needed because a plain literal would end at its first zero byte.
    return "RIFF\x74\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x50\0\0\0"s +
           std::string(80, 'x');
  }

  TemporaryFolder folder;
  // Members are set up in order of declaration, so folder has to stand above the clip written into
  // it.
  const SoundClip blip{folder.Write("blip.wav", Blip())};
  ConsoleLines log;
  Voice first, second;
};

TEST_F(AudioTest, WithoutADeviceItSaysSoOnceAndPlaysInSilence) {
  EXPECT_FALSE(OpenWith("none"));
  first.Play(blip);
  second.PlayMusic(blip);
  EXPECT_FALSE(first.IsPlaying());
  // Without a device an effect counts as over at once, while music still counts as playing.
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_THAT(log.text, testing::MatchesRegex("No sound device[^\n]*\n"));
}

TEST_F(AudioTest, AFinishedVoiceHasNoSayOverTheNextSoundOnItsChannel) {
  ASSERT_TRUE(OpenWith("dummy"));
  first.Play(blip);
  // Waits for the 10-millisecond clip to end, but for no less than 5 seconds before giving up.
  for (int i = 0; i < 5000 && first.IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  second.Play(blip, true);
  EXPECT_FALSE(first.IsPlaying());
  first.Stop();
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioTest, MusicPassesToTheNewestVoiceAndResumes) {
  ASSERT_TRUE(OpenWith("dummy"));
  first.PlayMusic(blip);
  second.PlayMusic(blip);
  EXPECT_FALSE(first.IsPlaying());
  // The first voice has lost the music, so its Stop must not end what the second one plays.
  first.Stop();
  second.SetPaused(true);
  EXPECT_FALSE(second.IsPlaying());
  second.SetPaused(false);
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioTest, AnUnreadableClipIsReportedOnce) {
  ASSERT_TRUE(OpenWith("dummy"));
  const SoundClip broken(folder.Write("broken.wav", "not a sound"));
  first.Play(broken, true);
  first.Play(broken, true);
  EXPECT_FALSE(first.IsPlaying());
  // MatchesRegex must match the whole log, so a second report from the second Play would fail
  // here.
  EXPECT_THAT(log.text, testing::MatchesRegex("Cannot play [^\n]*broken.wav[^\n]*\n"));
}

}  // namespace

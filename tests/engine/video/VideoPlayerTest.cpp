/*
 * Plays a tiny clip written by the test and checks the pixels that reach the target texture, then
 * checks that files which cannot be played are reported through onError. Preparing takes an
 * unknown time, so each test calls Update in a loop until what it waits for is seen.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/render/Texture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class VideoPlayerTest : public testing::Test {
 protected:
  /// Updates the player by `seconds` at a time until the condition holds.
  bool Reaches(const std::function<bool()>& condition, float seconds = 0) {
    // With `seconds` at 0 the player can finish preparing without its clip moving on.
    for (int tries = 0; tries < 10000 && !condition(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      player.Update(seconds);
    }
    return condition();
  }

  TemporaryFolder folder;
  std::shared_ptr<Texture> texture = Texture::Target(30, 20);
  VideoPlayer player{texture};
};

TEST_F(VideoPlayerTest, LoopsAClipIntoItsTexture) {
  // A 16 by 16 frame has 256 bytes of luma and two 8 by 8 planes of chroma, 128 bytes together;
  // 0x80 is neutral, so the frames are black and white.
  const auto frame = [](char luma) { return "FRAME\n" + std::string(256, luma) + std::string(128, '\x80'); };
  const auto clip = folder.Write("clip.y4m", "YUV4MPEG2 W16 H16 F10:1 C420\n" + frame('\x10') + frame('\xeb'));
  player.Prepare("file://" + clip.string());
  ASSERT_TRUE(Reaches([&] { return player.IsPrepared(); }));
  EXPECT_EQ(texture->Pixels().At(29, 19), Pixel());

  player.Play();
  // The clip holds two frames of 0.1 s each, so the second black and white are seen only if it
  // loops. Steps of 0.04 s are too short to skip a frame.
  for (const bool white : {false, true, false, true}) {
    EXPECT_TRUE(Reaches(
        [&] { return texture->Pixels().At(29, 19).a == 255 && (texture->Pixels().At(29, 19).r > 128) == white; },
        0.04f));
  }
  player.Stop();
  EXPECT_EQ(texture->Pixels().At(29, 19), Pixel());
}

TEST_F(VideoPlayerTest, ReportsWhatItCannotPlay) {
  for (const auto& file : {folder.Path() / "missing.mp4", folder.Write("damaged.mp4", "not a clip")}) {
    std::string error;
    player.onError = [&](const std::string& message) { error = message; };
    player.Prepare(file);
    EXPECT_TRUE(Reaches([&] { return !error.empty(); })) << file;
    EXPECT_FALSE(player.IsPrepared());
  }
}

}  // namespace

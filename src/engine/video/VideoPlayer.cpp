/*
 * Plays a clip by decoding on a thread of its own and showing on the caller's. The thread fills a
 * short queue and sleeps while it is full; Update takes the frames that are due and puts the
 * newest into the texture. A failure on the thread is kept as text until Update picks it up,
 * closes the clip and reports it. The mutex guards the queue and the error.
 */
#include "engine/video/VideoPlayer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

/// An open clip, which a thread of its own keeps a few frames ahead.
struct VideoPlayer::Clip {
  static constexpr std::size_t kFramesAhead = 3;

  Clip(std::string address, int width, int height)
      : thread([=, this](std::stop_token stop) { Run(stop, address, width, height); }) {}

  void Run(std::stop_token stop, const std::string& address, int width, int height) {
    try {
      VideoDecoder decoder(stop);
      decoder.Open(address);
      while (!stop.stop_requested()) {
        // Decoded before the lock is taken, so that Update does not wait for a slow read.
        VideoFrame frame = decoder.Next(width, height);
        std::unique_lock lock(mutex);
        frames.push_back(std::move(frame));
        // Also wakes on a stop request, which the loop's condition then sees. The queue never
        // holds more than 3 frames.
        hasRoom.wait(lock, stop, [&] { return frames.size() < kFramesAhead; });
      }
    } catch (const std::exception& failure) {
      const std::lock_guard lock(mutex);
      error = failure.what();
    }
  }

  std::optional<std::string> TakeError() {
    const std::lock_guard lock(mutex);
    return std::exchange(error, std::nullopt);
  }

  /// The newest frame that is due. A decoder that lags slows the clip down.
  std::optional<Image> Advance(float seconds, bool playing) {
    const std::lock_guard lock(mutex);
    prepared |= !frames.empty();
    if (!playing) return std::nullopt;

    std::optional<Image> due;
    // Skips frames that are already over. With frames of 0.04 seconds and a step of 0.1, the count
    // goes from 0 to -0.1, -0.06, -0.02 and 0.02: three frames are taken and the third is shown.
    for (untilNextFrame -= seconds; untilNextFrame <= 0 && !frames.empty(); frames.pop_front()) {
      untilNextFrame += frames.front().seconds;
      due = std::move(frames.front().image);
    }
    // Time that the decoder could not fill is dropped, or the clip would later race to catch up.
    untilNextFrame = std::max(untilNextFrame, 0.0f);
    hasRoom.notify_one();
    return due;
  }

  // This and untilNextFrame are used only by the thread that calls Update, so reading them takes
  // no lock.
  bool prepared = false;
  float untilNextFrame = 0;

  std::mutex mutex;
  std::condition_variable_any hasRoom;
  std::deque<VideoFrame> frames;
  std::optional<std::string> error;
  std::jthread thread;  // Last, so that it starts after the rest and ends before it.
};

VideoPlayer::VideoPlayer(std::shared_ptr<Texture> target) : target(std::move(target)) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::string newAddress) {
  // The new address came by value, so it outlasts the clearing here even if it was a copy of the
  // player's own.
  Stop();
  address = std::move(newAddress);
  clip = std::make_unique<Clip>(address, target->Width(), target->Height());
}

bool VideoPlayer::IsPrepared() const { return clip && clip->prepared; }

void VideoPlayer::Play() { playing = clip != nullptr; }

void VideoPlayer::Stop() {
  // Asks the thread to stop and waits until it has ended.
  clip.reset();
  address.clear();
  playing = false;
  target->Replace(nullptr);
}

void VideoPlayer::Update(float seconds) {
  if (!clip) return;
  if (const std::optional<std::string> error = clip->TakeError()) {
    clip.reset();
    playing = false;
    if (const auto handler = onError) handler(*error);  // A copy: the handler may destroy the player.
    return;
  }
  if (std::optional<Image> frame = clip->Advance(seconds, playing)) {
    target->Replace([image = std::move(*frame)] { return image; });
  }
}

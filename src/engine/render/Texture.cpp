/*
 * Keeps a still picture as a function that paints it, and lets a few threads read pictures before
 * they are needed. FetchAhead picks the textures and marks them as fetching; the readers leave
 * each result in fetched or framed and clear the mark. Pixels, TakeFramed and Replace wait for
 * that first, so they can use those fields without a lock. A result is handed out once; afterwards
 * Pixels paints anew.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/batch/SharedAtlas.h"

namespace {

constexpr size_t kReaders = 4;

/// The threads that read pictures ahead, made once: a frame with new pictures starts none. They finish what they were
/// given before they end, with the program.
class PictureReaders {
 public:
  static PictureReaders& Instance() {
    static PictureReaders readers;
    return readers;
  }

  void Run(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

 private:
  PictureReaders() {
    for (size_t i = 0; i < kReaders; ++i) threads.emplace_back([this] { Work(); });
  }
  ~PictureReaders() {
    {
      const std::scoped_lock lock(mutex);
      ending = true;
    }
    wake.notify_all();
  }

  // Takes a job under the lock but runs it outside, so that Run and the other readers are not held
  // up. It returns only once the queue is empty, so jobs left at the end still run.
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return ending || !jobs.empty(); });
        if (jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      job();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool ending = false;
  std::vector<std::jthread> threads;  // Last, so that they are joined before the rest goes.
};

}  // namespace

std::shared_ptr<Texture> Texture::Still(int width, int height, Painter paint, bool opaque) {
  return std::make_shared<Texture>(width, height, std::move(paint), opaque);
}

std::shared_ptr<Texture> Texture::Still(int width, int height, Painter paint, bool opaque, Fetcher fetch) {
  const std::shared_ptr<Texture> texture = Still(width, height, std::move(paint), opaque);
  texture->fetch = std::move(fetch);
  return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
  return std::make_shared<Texture>(width, height, nullptr, false);
}

// A side is at least 1. still is true if there is a painter; it tests the member, as the argument
// has been moved from, so paint must be declared before still.
Texture::Texture(int width, int height, Painter painter, bool opaque)
    : width(std::max(width, 1)), height(std::max(height, 1)), paint(std::move(painter)), opaque(opaque), still(paint) {}

void Texture::Replace(Painter painter) {
  // A reader may still be filling the fields that are reset below.
  AwaitFetch();
  paint = std::move(painter);
  fetch = nullptr;
  fetched.reset();
  framed.reset();
  still = opaque = false;
  ++version;
}

Image Texture::Pixels() const {
  AwaitFetch();
  Image image = fetched ? *std::exchange(fetched, std::nullopt) : paint ? paint() : Image();
  // A failed or absent painter gives an empty image, which becomes a transparent one of the right
  // size here.
  if (image.width != width || image.height != height) return Image(width, height);
  return image;
}

void Texture::AwaitFetch() const { fetching.wait(true, std::memory_order_acquire); }

std::optional<Image> Texture::TakeFramed(int halvings) const {
  AwaitFetch();
  // A picture framed for another number of halvings stays where it is.
  if (!framed || framedHalvings != halvings) return std::nullopt;
  return std::exchange(framed, std::nullopt);
}

std::unique_ptr<Texture::Fetching> Texture::FetchAhead(std::vector<Reading> readings) {
  // Leaves out textures without a fetcher and those whose last result has not been taken.
  std::erase_if(readings, [](const Reading& reading) {
    reading.texture->AwaitFetch();
    return !reading.texture->fetch || reading.texture->fetched || reading.texture->framed;
  });
  // Sorting by address brings repeats together, so that no two readers get the same texture.
  std::ranges::sort(readings, {}, &Reading::texture);
  const auto repeated = std::ranges::unique(readings, {}, &Reading::texture);
  readings.erase(repeated.begin(), repeated.end());
  if (readings.empty()) return nullptr;
  return std::make_unique<Fetching>(std::move(readings));
}

// Queues one job per picture, up to four, and done counts the jobs: 2 pictures make 2, 10 make 4.
// The jobs use this object, so it must live until they have counted down.
Texture::Fetching::Fetching(std::vector<Reading> pictures)
    : readings(std::move(pictures)), done(static_cast<std::ptrdiff_t>(std::min(kReaders, readings.size()))) {
  // The largest go first, so that a big picture is not started last while other readers idle.
  std::ranges::sort(readings, std::greater{},
                    [](const Reading& reading) { return reading.texture->width * reading.texture->height; });
  // All marks are set before a job is queued; one set after its reader had cleared it would keep
  // AwaitFetch waiting for ever.
  for (const Reading& reading : readings) reading.texture->fetching = true;
  for (size_t i = 0; i < std::min(kReaders, readings.size()); ++i) {
    PictureReaders::Instance().Run([this] {
      FetchRest();
      done.count_down();
    });
  }
}

void Texture::Fetching::FetchRest() {
  for (size_t i = next++; i < readings.size(); i = next++) {
    Texture& texture = *readings[i].texture;
    std::optional<Image> image = texture.fetch();
    const bool whole = image && image->width == texture.width && image->height == texture.height;
    if (whole && readings[i].atlasHalvings) {
      texture.framedHalvings = *readings[i].atlasHalvings;
      texture.framed = drawing::SharedAtlas::Framed(std::move(*image), texture.framedHalvings);
    } else {
      // A failed fetch leaves this empty, so Pixels paints instead; a picture of the wrong size is
      // replaced by a blank there.
      texture.fetched = std::move(image);
    }
    // The release pairs with the acquire in AwaitFetch: whoever sees the mark cleared also sees
    // the picture written above.
    texture.fetching.store(false, std::memory_order_release);
    texture.fetching.notify_all();
  }
}

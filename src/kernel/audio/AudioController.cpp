/*
 * Plays sounds through recycled players: Play claims a start for the address, takes a player from
 * the pool or makes one, and lists it in usingList. Stopping only marks players; the next Update
 * silences them and returns them to the pool, so it has to run regularly.
 */
#include "kernel/audio/AudioController.h"

#include "engine/core/Time.h"
#include "kernel/audio/AudioItem.h"

namespace {
// Measured on the scaled clock: while that stands still, an address that has just started stays
// refused.
constexpr double kShortestRepeat = 0.05;
}

AudioController::AudioController() = default;
AudioController::~AudioController() = default;

Ptr<AudioItem> AudioController::Play(std::string_view path, bool bgm, float volume, bool loop) {
  // Claimed before a player is taken, so a refused start leaves the pool and the list untouched.
  if (!ClaimStart(path)) return nullptr;
  AudioItem& item = *usingList.emplace_back(GetItem());
  // Set before Play, which reads it to choose the volume factor and the way to start the voice.
  item.isBGM = bgm;
  item.Play(path, volume, loop);
  return &item;
}

void AudioController::PlayMusic(std::string_view path, float volume) {
  nowMusicPath = std::string(path);
  StopMusic();
  PlayMusicAgain(volume);
}

void AudioController::PlayMusicAgain(float volume) {
  if (nowMusicPath.empty()) return;
  StopMusic();
  Play(nowMusicPath, /*bgm=*/true, volume, /*loop=*/true);
}

void AudioController::StopMusic() {
  StopWhere([](const AudioItem& item) { return item.isBGM; });
}

void AudioController::StopAll() {
  StopWhere([](const AudioItem&) { return true; });
}

void AudioController::StopAllSoundEffect() {
  StopWhere([](const AudioItem& item) { return !item.isBGM; });
}

void AudioController::StopByPath(std::string_view path) {
  StopWhere([&](const AudioItem& item) { return item.path == path; });
}

void AudioController::Update() {
  for (std::unique_ptr<AudioItem>& item : usingList) {
    if (item->recycle) {
      // The move leaves a null in the slot. The nulls are erased after the loop, because erasing
      // here would upset the iteration.
      PutItem(std::move(item));
    } else {
      item->DealPlay();
    }
  }
  std::erase(usingList, nullptr);
}

bool AudioController::ClaimStart(std::string_view path) {
  const double now = Time::ScaledTime();
  const auto last = soundTime.find(path);
  if (last == soundTime.end()) {
    soundTime.emplace(path, now);
    return true;
  }
  if (now - last->second < kShortestRepeat) return false;
  // A refused start does not renew the time, so a steady stream is thinned out and not silenced:
  // after a start at 0, 0.03 is refused and 0.06 plays.
  last->second = now;
  return true;
}

std::unique_ptr<AudioItem> AudioController::GetItem() {
  if (pool.empty()) return std::make_unique<AudioItem>(*this);
  std::unique_ptr<AudioItem> item = std::move(pool.front());
  pool.pop_front();
  return item;
}

void AudioController::PutItem(std::unique_ptr<AudioItem> item) {
  item->source.Stop();
  pool.push_back(std::move(item));
}

void AudioController::StopWhere(const std::function<bool(const AudioItem&)>& matches) {
  for (const std::unique_ptr<AudioItem>& item : usingList) {
    if (matches(*item)) item->recycle = true;
  }
}

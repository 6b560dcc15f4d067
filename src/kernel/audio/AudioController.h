// A growing pool of players, shared by music and effects.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class AudioItem;

class AudioController {
 public:
  AudioController();
  ~AudioController();

  /// Null when the same address was started a moment ago: twenty hits in one frame are one sound.
  Ptr<AudioItem> Play(std::string_view path, bool bgm, float volume, bool loop);
  void PlayMusic(std::string_view path, float volume);
  void PlayMusicAgain(float volume);

  void StopMusic();
  void StopAll();
  void StopAllSoundEffect();
  void StopByPath(std::string_view path);

  /// Returns finished and stopped players to the pool, and applies the volume factors.
  void Update();

  const std::vector<std::unique_ptr<AudioItem>>& Playing() const { return usingList; }
  int IdleCount() const { return static_cast<int>(pool.size()); }

  float soundVolume = 1;
  float musicVolume = 1;

 private:
  bool ClaimStart(std::string_view path);
  std::unique_ptr<AudioItem> GetItem();
  void PutItem(std::unique_ptr<AudioItem> item);
  void StopWhere(const std::function<bool(const AudioItem&)>& matches);

  std::deque<std::unique_ptr<AudioItem>> pool;
  std::vector<std::unique_ptr<AudioItem>> usingList;
  std::map<std::string, double, std::less<>> soundTime;
  std::string nowMusicPath;
};

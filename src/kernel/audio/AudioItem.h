// One player of the audio controller's pool.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class AudioController;

class AudioItem : public Object {
 public:
  explicit AudioItem(const AudioController& controller) : controller(controller) {}

  /// A clip that is missing ends the player in silence.
  void Play(std::string_view newPath, float newVolume, bool loop);
  /// Each frame: follows the volume switches and notices the sound's end.
  void DealPlay();
  float GetVolumeScale() const;

  Voice source;
  std::string path;
  float volume = 1;
  bool isBGM = false;
  bool recycle = false;  ///< Set it to stop the sound: the player goes back to the pool on its next frame.

 private:
  const AudioController& controller;
};

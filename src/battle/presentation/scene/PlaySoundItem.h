// Plays one of its sounds each time its node is shown.
#pragma once

#include <vector>

#include "engine/scene/BehaviourFields.h"
#include "kernel/audio/ResPathSound.h"

template <>
struct json::Codec<SoundAssetsEnum> {
  static void Read(const Value& source, SoundAssetsEnum& target, Unknown);
};

class PlaySoundItem : public Behaviour {
 public:
  std::vector<SoundAssetsEnum> soundAssets;  ///< In a template, by name.
  float delayTime = 0;                       ///< In game time. Below 0 it never plays.
  float soundVolume = 1;
  BEHAVIOUR_FIELDS(soundAssets, delayTime, soundVolume)

  void playSound() const;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float delay = 0;
};

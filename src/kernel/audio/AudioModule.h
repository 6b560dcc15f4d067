// Music, sound effects, and the player's switches for them and for vibration.
#pragma once

#include <string>
#include <string_view>

#include "kernel/ModuleBase.h"
#include "kernel/audio/AudioController.h"
#include "kernel/audio/ResPathSound.h"

class AudioModule : public Module<AudioModule> {
 public:
  AudioModule() : Module("声音模块") {}

  void Init() override;
  void ModuleUpdate() override { controller.Update(); }

  /// Starts an effect, unless effects are switched off or the same one has only just started.
  void Play(std::string_view path, bool loop = false, float volume = 1);
  /// As Play, whatever the switch says. Null when the start was skipped.
  Ptr<AudioItem> PlayAndGetAudioItem(std::string_view path, bool loop = false, float volume = 1);

  /// Music runs also while it is switched off, in silence, so that switching it on needs no restart.
  void PlayMusic(std::string_view path, float volume = 1);
  void PlayMusicAgain(float volume = 1) { controller.PlayMusicAgain(volume); }
  /// Starts the music that was last asked for again, at its volume.
  void ContinueMusic() { controller.PlayMusic(nowMusic, nowMusicVolume); }

  void StopMusic() { controller.StopMusic(); }
  void StopAll() { controller.StopAll(); }
  void StopAllSoundEffect() { controller.StopAllSoundEffect(); }
  void StopByPath(std::string_view path) { controller.StopByPath(path); }

  /// These three also store the switch for the next run.
  void SetMusic(bool isOn);
  void SetSound(bool isOn);
  void SetVibrates(bool isOn);

  bool isMusicOn = true;
  bool isSoundOn = true;
  bool isVibratesOn = true;
  std::string nowMusic;
  float nowMusicVolume = 1;
  AudioController controller;
};

/// Plays an effect of the catalogue once.
void PlaySound(SoundAssetsEnum sound, float volume = 1);

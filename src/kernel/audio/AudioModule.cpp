/*
 * Turns the stored switches for music and effects into controller factors of 1 or 0, which running
 * players take up in the controller's Update. The effects switch works twice: Play starts nothing
 * while it is off, and the factor mutes effects that are already running.
 */
#include "kernel/audio/AudioModule.h"

#include "engine/store/KeyValueStore.h"

namespace {

constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kVibratesKey = "VibratesOn";

// A switch that was never stored counts as on.
bool ReadSwitch(std::string_view key) { return KeyValueStore::Instance().GetInt(key, 1) == 1; }
void StoreSwitch(std::string_view key, bool isOn) { KeyValueStore::Instance().SetInt(key, isOn ? 1 : 0); }

}  // namespace

void AudioModule::Init() {
  SetMusic(ReadSwitch(kMusicKey));
  isSoundOn = ReadSwitch(kSoundKey);
  controller.soundVolume = isSoundOn ? 1 : 0;
  isVibratesOn = ReadSwitch(kVibratesKey);
  InitOver();
}

void AudioModule::Play(std::string_view path, bool loop, float volume) {
  if (isSoundOn) PlayAndGetAudioItem(path, loop, volume);
}

Ptr<AudioItem> AudioModule::PlayAndGetAudioItem(std::string_view path, bool loop, float volume) {
  // With effects switched off this still occupies a player, but at a volume factor of 0.
  return controller.Play(path, /*bgm=*/false, volume, loop);
}

void AudioModule::PlayMusic(std::string_view path, float volume) {
  // Kept together with the volume, so that ContinueMusic can restart the piece without arguments.
  nowMusic = std::string(path);
  nowMusicVolume = volume;
  ContinueMusic();
}

void AudioModule::SetMusic(bool isOn) {
  isMusicOn = isOn;
  controller.musicVolume = isOn ? 1 : 0;
  StoreSwitch(kMusicKey, isOn);
}

void AudioModule::SetSound(bool isOn) {
  isSoundOn = isOn;
  controller.soundVolume = isOn ? 1 : 0;
  StoreSwitch(kSoundKey, isOn);
}

void AudioModule::SetVibrates(bool isOn) {
  isVibratesOn = isOn;
  StoreSwitch(kVibratesKey, isOn);
}

void PlaySound(SoundAssetsEnum sound, float volume) {
  AudioModule::Instance()->Play(ResPathSound::Get(sound), /*loop=*/false, volume);
}

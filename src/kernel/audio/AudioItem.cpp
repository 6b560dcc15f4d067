/*
 * Plays one clip through its voice and sets recycle when it is over, which the controller's Update
 * acts on. The voice gets the caller's volume times the controller's factor for music or effects.
 */
#include "kernel/audio/AudioItem.h"

#include "kernel/audio/AudioController.h"
#include "kernel/resources/ResModule.h"

void AudioItem::Play(std::string_view newPath, float newVolume, bool loop) {
  path = newPath;
  volume = newVolume;
  const AssetHandle clip = ResModule::Instance()->LoadOrGetSingleRes(path, ResTag::kSound);
  // This also clears the mark that a reused player still carries from its previous sound.
  recycle = !clip || !clip->sound;
  if (recycle) return;

  source.SetVolume(volume * GetVolumeScale());
  if (isBGM) {
    source.PlayMusic(*clip->sound);
  } else {
    source.Play(*clip->sound, loop);
  }
}

void AudioItem::DealPlay() {
  if (source.IsPlaying()) {
    source.SetVolume(volume * GetVolumeScale());
  } else {
    recycle = true;
  }
}

float AudioItem::GetVolumeScale() const { return isBGM ? controller.musicVolume : controller.soundVolume; }

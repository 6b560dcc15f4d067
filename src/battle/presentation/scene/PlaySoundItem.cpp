/*
 * A delay of 0 plays inside OnEnable; a longer one is counted down by OnUpdate.
 */
#include "battle/presentation/scene/PlaySoundItem.h"

#include <array>

#include "engine/core/Random.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"

REGISTER_BEHAVIOUR(PlaySoundItem);

void json::Codec<SoundAssetsEnum>::Read(const Value& source, SoundAssetsEnum& target, Unknown) {
  static constexpr auto kNames = std::to_array<std::string_view>({
#define SOUND(name, extension) #name,
#include "kernel/audio/Sounds.inc"
#undef SOUND
  });
  // The index of the name becomes the enum value, so the enum must list the sounds in the order of
  // Sounds.inc, from 0.
  const auto found = std::ranges::find(kNames, source.AsString());
  if (found == kNames.end()) throw Error("there is no sound \"" + source.AsString() + "\"");
  target = static_cast<SoundAssetsEnum>(found - kNames.begin());
}

void PlaySoundItem::playSound() const {
  if (soundAssets.empty()) return;
  PlaySound(soundAssets.size() == 1 ? soundAssets.front() : Random::Pick(soundAssets), soundVolume);
}

void PlaySoundItem::OnEnable() {
  delay = delayTime;
  if (delayTime == 0) playSound();
}

void PlaySoundItem::OnUpdate() {
  if (delay <= 0) return;
  // From 0.5, frames of 0.2 leave 0.3, 0.1 and -0.1, which plays; the guard then stops it until
  // the next OnEnable.
  delay -= MyTime::deltaTime();
  if (delay <= 0) playSound();
}

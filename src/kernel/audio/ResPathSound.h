// The catalogue of sounds.
#pragma once

#include <string>

enum class SoundAssetsEnum {
#define SOUND(name, extension) name,
#include "kernel/audio/Sounds.inc"
#undef SOUND
};

namespace ResPathSound {

/// The sound's asset address; empty for a value that is no sound.
const std::string& Get(SoundAssetsEnum asset);

}  // namespace ResPathSound

/*
 * Expands the list that also makes the enum into a table of addresses, so a value is its own
 * index.
 */
#include "kernel/audio/ResPathSound.h"

#include <vector>

#include "kernel/ResPath.h"

const std::string& ResPathSound::Get(SoundAssetsEnum asset) {
  static const std::string none;
  static const std::vector<std::string> addresses = {
#define SOUND(name, extension) ResPath::GetSound(#name, #extension),
#include "kernel/audio/Sounds.inc"
#undef SOUND
  };
  // A negative value turns into a huge index, so one comparison covers both ends.
  const auto index = static_cast<std::size_t>(asset);
  return index < addresses.size() ? addresses[index] : none;
}

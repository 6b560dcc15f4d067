/*
 * Keeps a list of the objects in motion and gives each a step per call of AdvanceAll. Wake puts an
 * object on the list, and AdvanceAll puts back those that are to go on.
 */
#include "toolkit/Animated.h"

#include <utility>
#include <vector>

namespace ui {
namespace {

struct Awake {
  Owner owner;
  Animated* animated;
};

std::vector<Awake>& AllAwake() {
  static std::vector<Awake> all;
  return all;
}

}  // namespace

void Animated::Wake(Object& self) {
  wokenAgain = true;
  // The flag keeps an object from being listed twice and so from moving at double speed.
  if (!std::exchange(awake, true)) AllAwake().push_back({self, this});
}

void Animated::AdvanceAll(float seconds) {
  // The list is taken out first, so a step can wake other objects without disturbing this loop.
  // Their first step comes with the next call.
  for (const Awake& entry : std::exchange(AllAwake(), {})) {
    // Must come before `animated` is followed, as that pointer dangles once its owner is gone.
    if (!entry.owner.IsAlive()) continue;
    Animated& animated = *entry.animated;
    bool goesOn = false;
    animated.wokenAgain = false;  // A completion may start it anew.
    Guarded([&] { goesOn = animated.Advance(seconds); });
    // During Advance `awake` is still true, so a Wake from inside adds no entry and only sets
    // `wokenAgain`. This line is what keeps such an object going.
    animated.awake = goesOn || animated.wokenAgain;
    if (animated.awake) AllAwake().push_back(entry);
  }
}

}  // namespace ui

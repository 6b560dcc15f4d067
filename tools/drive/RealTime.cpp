// The command `sleep`: the virtual clock stands still while real time passes, for work that other threads do, such as
// decoding a video.
#include <chrono>
#include <thread>

#include "tools/drive/DriveCommand.h"

namespace {

const DriveCommand kSleep("sleep SECONDS", "lets real time pass without a frame, for work that other threads do",
                          [](Driver&, const Words& words) {
                            const double seconds = words.Number(0);
                            if (seconds < 0 || seconds > 60) throw DriveError("sleep from 0 to 60 seconds");
                            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                          });

}  // namespace

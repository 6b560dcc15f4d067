// While one exists, nothing reaches standard error. System libraries print pages of their own while they look for a
// device, and the player should read one clear line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

class MutedStandardError {
 public:
  MutedStandardError() : original(dup(STDERR_FILENO)) {
    const int nowhere = original < 0 ? -1 : open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int original;
};

#include "engine/window/DialogCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <pthread.h>
#include <csignal>
#include <mutex>
#include <utility>

namespace {

// A fork copies only the thread that forks, with its own values of these.
thread_local bool guarding = false;
thread_local pid_t game = 0;

// Between a fork and whatever the copy does next, only calls that are safe in a signal handler may be made.

int DescriptorNamed(const char* name) {
  int number = 0;
  for (; *name; ++name) {
    if (*name < '0' || *name > '9') return -1;
    number = number * 10 + (*name - '0');
  }
  return number;
}

void CloseWhatAStartedProgramWouldNotHave() {
  const int listing = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;  // Without /proc the copy keeps them, but still dies with the game.
  alignas(dirent64) char buffer[4096];
  for (long size; (size = syscall(SYS_getdents64, listing, buffer, sizeof buffer)) > 0;) {
    for (long at = 0; at < size;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      const int descriptor = DescriptorNamed(entry->d_name);
      if (descriptor < 0 || descriptor == listing) continue;
      const int flags = fcntl(descriptor, F_GETFD);
      if (flags >= 0 && (flags & FD_CLOEXEC)) close(descriptor);
    }
  }
  close(listing);
}

/// The game's handlers mean nothing in the copy: SDL's, for one, turns SIGTERM into a quit event that nobody reads.
void AnswerSignalsByDefault() {
  for (int number = 1; number < NSIG; ++number) {
    struct sigaction current {};
    if (sigaction(number, nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) continue;
    signal(number, SIG_DFL);
  }
}

void InTheCopy() {
  if (!guarding) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game) _exit(1);  // The game ended before the copy could ask to follow it.
  AnswerSignalsByDefault();
  CloseWhatAStartedProgramWouldNotHave();
}

}  // namespace

DialogCopyGuard::DialogCopyGuard() : wasGuarding(std::exchange(guarding, true)) {
  static std::once_flag registered;
  std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, InTheCopy); });
  game = getpid();
}

DialogCopyGuard::~DialogCopyGuard() { guarding = wasGuarding; }

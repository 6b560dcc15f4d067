// Runs a check in a process of its own, so that one that blocks fails the test instead of hanging it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

/// Whether `check` returned true within `seconds`, in a child process.
inline bool PassesInAChild(const std::function<bool()>& check, unsigned seconds = 10) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    alarm(seconds);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the check did not end within " << seconds << " s";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Whether `work`, in a child process, was killed by a signal, as it ends itself to leave what a kill leaves behind.
inline bool KilledInAChild(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    try {
      work();
    } catch (...) {
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

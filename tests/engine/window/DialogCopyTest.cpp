#include "engine/window/DialogCopy.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/store/FolderLock.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr int kPatienceMs = 5000;

void KeepQuitting(int) {}

/// A game that holds its data folder and catches SIGTERM, and a copy of it forked the way a dialog is shown: the copy
/// reports its pid on `report` and waits for a click that never comes.
[[noreturn]] void PlayWithADialogUp(const std::filesystem::path& folder, int report) {
  const FolderLock lock(folder);
  struct sigaction quitting {};
  quitting.sa_handler = KeepQuitting;
  sigaction(SIGTERM, &quitting, nullptr);
  {
    const DialogCopyGuard guard;
    if (fork() == 0) {
      const pid_t self = getpid();
      if (write(report, &self, sizeof self) != sizeof self) _exit(1);
      for (;;) pause();
    }
  }
  close(report);  // So that the report ends when the dialog's copy does.
  for (;;) pause();
}

class DialogCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      close(ends[0]);
      PlayWithADialogUp(folder.Path(), ends[1]);
    }
    close(ends[1]);
    report = ends[0];
    ASSERT_TRUE(Readable());
    ASSERT_EQ(read(report, &dialog, sizeof dialog), static_cast<ssize_t>(sizeof dialog));
  }

  void TearDown() override {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    if (dialog > 0 && !DialogEnded()) kill(dialog, SIGKILL);
    close(report);
  }

  bool Readable() const {
    pollfd waiting{.fd = report, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, kPatienceMs) == 1;
  }

  /// Once the dialog's copy has reported, the report ends only with it.
  bool DialogEnded() const {
    char rest;
    return Readable() && read(report, &rest, 1) == 0;
  }

  std::vector<std::string> WhatTheDialogHasOpen() const {
    std::vector<std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", dialog))) {
      std::error_code unreadable;
      open.push_back(std::filesystem::read_symlink(entry.path(), unreadable).string());
    }
    return open;
  }

  TemporaryFolder folder;
  pid_t game = 0;
  pid_t dialog = 0;
  int report = -1;
};

TEST_F(DialogCopyTest, DiesWithAKilledGameAndLeavesItsDataFolderFree) {
  EXPECT_THAT(WhatTheDialogHasOpen(), testing::Not(testing::Contains((folder.Path() / "lock").string())));
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  EXPECT_TRUE(DialogEnded());
  EXPECT_NO_THROW(FolderLock{folder.Path()});
}

TEST_F(DialogCopyTest, EndsWhenAskedToAlthoughTheGameCatchesThatSignal) {
  kill(dialog, SIGTERM);
  EXPECT_TRUE(DialogEnded());
}

}  // namespace

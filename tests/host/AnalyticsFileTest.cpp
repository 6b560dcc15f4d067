/*
 * Checks that the analytics log stays within its size limit and that it leaves alone what is not a
 * regular file. The size tests write far more than one file may hold and then look at what remains
 * on disk. The last test puts odd things at the log's path and appends from a second thread, so
 * that a blocked open is noticed and not waited on for ever. Warnings are read after the posted
 * main-thread work has run.
 */
#include "host/AnalyticsFile.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "engine/core/MainThread.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

// Writes about 2 MB in lines of some 10 KB. Each ends in its number, so the newest can be told by
// "x199".
void AppendLongLines(const AnalyticsFile& file) {
  for (int i = 0; i < 200; ++i) file.Append(std::string(10000, 'x') + std::to_string(i));
}

TEST(AnalyticsFile, KeepsTheNewestLinesInBoundedSpace) {
  const TemporaryFolder folder;
  const AnalyticsFile file(folder.Path() / "events");
  AppendLongLines(file);

  EXPECT_TRUE(folder.Read("events").ends_with("x199\n"));
  // Two entries, the current file and one older one, so no further generations pile up.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
  for (const char* name : {"events", "events.old"}) EXPECT_LE(folder.Read(name).size(), AnalyticsFile::kMaxBytes);
}

// Where the older lines cannot go, the file starts again rather than grow.
TEST(AnalyticsFile, AFolderInPlaceOfTheOlderLinesLeavesTheFileBounded) {
  const TemporaryFolder folder;
  const ConsoleLines log;
  std::filesystem::create_directory(folder.Path() / "events.old");
  const AnalyticsFile file(folder.Path() / "events");
  AppendLongLines(file);
  MainThread::RunPosted();

  EXPECT_TRUE(folder.Read("events").ends_with("x199\n"));
  EXPECT_LE(folder.Read("events").size(), AnalyticsFile::kMaxBytes);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "events.old"));
  // One line for all 200 appends, however often the file had to start again.
  EXPECT_EQ(std::ranges::count(log.warnings, '\n'), 1) << log.warnings;
  EXPECT_THAT(log.warnings, HasSubstr("events.old"));
}

// Nothing but a regular file is opened, nor waited on, nor written through; the loss is told once.
TEST(AnalyticsFile, WhatIsNotARegularFileIsLeftAsItIsWithAWarning) {
  for (const OddFile& odd : OddFilesAndAFolder()) {
    SCOPED_TRACE(odd.what);
    const TemporaryFolder folder;
    const ConsoleLines log;
    const std::filesystem::path events = folder.Path() / "events", elsewhere = folder.Write("elsewhere", "kept");
    odd.make(events, elsewhere);
    // symlink_status does not follow a link, so what is compared later is the link itself and not
    // its target.
    const auto kind = std::filesystem::symlink_status(events).type();

    const AnalyticsFile file(events);
    // Opening a pipe for writing can block until someone reads, which would hang the test's own
    // thread.
    std::future<void> appended = std::async(std::launch::async, [&] {
      file.Append("{}");
      file.Append("{}");
    });
    const bool finished = appended.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!finished) {
      // Lets the opening go on, so that the test fails rather than hangs.
      const int reader = ::open(events.c_str(), O_RDONLY | O_NONBLOCK);
      // The reader stays open until both appends are done, as closing it sooner could leave one
      // waiting again.
      appended.wait();
      ::close(reader);
    }
    MainThread::RunPosted();

    EXPECT_TRUE(finished) << "waited for the other end of the pipe";
    EXPECT_EQ(std::filesystem::symlink_status(events).type(), kind);
    EXPECT_EQ(folder.Read("elsewhere"), "kept");
    EXPECT_FALSE(std::filesystem::exists(Nowhere(events)));
    EXPECT_EQ(std::ranges::count(log.warnings, '\n'), 1) << log.warnings;
    EXPECT_THAT(log.warnings, HasSubstr("not a regular file"));
  }
}

}  // namespace

#include "host/CloudService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/MainThread.h"
#include "engine/store/Database.h"
#include "host/HostThread.h"
#include "tests/support/InAChild.h"
#include "tests/support/TemporaryFolder.h"

namespace {

/// The error of a request to the cloud in `file`.
std::string ErrorOfARequest(const std::filesystem::path& file) {
  Mishaps mishaps;
  HostThread thread(mishaps);
  CloudService cloud(thread, file);
  std::string error = "no answer";
  cloud.GetValue("a", [&](const CloudResult& result) { error = result.error; });
  thread.Update();
  MainThread::RunPosted();
  return error;
}

// The library would wait on a pipe for ever, and follow a link to wherever it leads.
TEST(CloudService, WhatIsNotARegularFileUnderItsNamesIsNeitherOpenedNorWaitedOn) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "cloud.db", elsewhere = folder.Path() / "elsewhere.db";
  Database(elsewhere).Run("CREATE TABLE kept (a)");
  const struct {
    const char* what;
    std::filesystem::path name;
    std::function<void(const std::filesystem::path&)> make;
    const char* told;
  } kOddFiles[] = {
      {"a pipe", file, [](const auto& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); }, "is not a regular file"},
      {"a link", file, [&](const auto& name) { std::filesystem::create_symlink(elsewhere, name); },
       "is not a regular file"},
      {"a folder", file, [](const auto& name) { std::filesystem::create_directory(name); }, "is a folder, not a file"},
      {"a pipe as its log", file.string() + "-wal",
       [](const auto& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); }, "cloud.db-wal is not a regular file"},
  };
  for (const auto& odd : kOddFiles) {
    SCOPED_TRACE(odd.what);
    odd.make(odd.name);
    const auto kind = std::filesystem::symlink_status(odd.name).type();

    EXPECT_TRUE(PassesInAChild([&] { return ErrorOfARequest(file).find(odd.told) != std::string::npos; }));
    EXPECT_EQ(std::filesystem::symlink_status(odd.name).type(), kind);
    EXPECT_EQ(Database(elsewhere, Database::Access::ReadOnly).Query("SELECT name FROM sqlite_schema").size(), 1u);
    std::filesystem::remove(odd.name);
    std::filesystem::remove(file);
  }
  EXPECT_EQ(ErrorOfARequest(file), "");
}

}  // namespace

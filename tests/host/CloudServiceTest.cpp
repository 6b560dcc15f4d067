/*
 * Puts a folder and other odd files in place of a cloud store and of its "-wal" companion, and
 * expects a request to answer with an error that names the culprit. ErrorOfARequest builds a fresh
 * service for each call and returns the error its callback received. A last request, with the odd
 * files gone, must succeed.
 */
#include "host/CloudService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/MainThread.h"
#include "engine/store/Database.h"
#include "host/HostThread.h"
#include "tests/support/InAChild.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

namespace {

/// The error of a request to the cloud in `file`.
std::string ErrorOfARequest(const std::filesystem::path& file) {
  Mishaps mishaps;
  HostThread thread(mishaps);
  CloudService cloud(thread, file);
  std::string error = "no answer";
  cloud.GetValue("a", [&](const CloudResult& result) { error = result.error; });
  // The update has to come before the posted callbacks are run, since the answer is read straight
  // afterwards. If no callback ran, "no answer" would be returned, which fails the final
  // comparison with an empty error too.
  thread.Update();
  MainThread::RunPosted();
  return error;
}

// The library would wait on a pipe for ever, and follow a link to wherever it leads.
TEST(CloudService, WhatIsNotARegularFileUnderItsNamesIsNeitherOpenedNorWaitedOn) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "cloud.db", elsewhere = folder.Path() / "elsewhere.db";
  Database(elsewhere).Run("CREATE TABLE kept (a)");
  for (const std::filesystem::path& name : {file, std::filesystem::path(file.string() + "-wal")}) {
    for (const OddFile& odd : OddFilesAndAFolder()) {
      SCOPED_TRACE(std::string(odd.what) + " as " + name.filename().string());
      odd.make(name, elsewhere);
      // symlink_status looks at the link itself, so a link left in place keeps its own type in the
      // later comparison.
      const auto kind = std::filesystem::symlink_status(name).type();
      const std::string told =
          name.filename().string() +
          (kind == std::filesystem::file_type::directory ? " is a folder, not a file" : " is not a regular file");

      EXPECT_TRUE(PassesInAChild([&] { return ErrorOfARequest(file).find(told) != std::string::npos; }));
      EXPECT_EQ(std::filesystem::symlink_status(name).type(), kind);
      EXPECT_EQ(Database(elsewhere, Database::Access::ReadOnly).Query("SELECT name FROM sqlite_schema").size(), 1u);
      std::filesystem::remove(name);
      std::filesystem::remove(file);
    }
  }
  EXPECT_EQ(ErrorOfARequest(file), "");
}

}  // namespace

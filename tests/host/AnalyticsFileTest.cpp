#include "host/AnalyticsFile.h"

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"

TEST(AnalyticsFile, KeepsTheNewestLinesInBoundedSpace) {
  const TemporaryFolder folder;
  const AnalyticsFile file(folder.Path() / "events");
  for (int i = 0; i < 200; ++i) file.Append(std::string(10000, 'x') + std::to_string(i));

  EXPECT_TRUE(folder.Read("events").ends_with("x199\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
  for (const char* name : {"events", "events.old"}) EXPECT_LE(folder.Read(name).size(), AnalyticsFile::kMaxBytes);
}

// Starts each test with empty tables and the same dice.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Resettable.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/Tables.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TablesTest : public testing::Test {
 protected:
  TablesTest() {
    OnResetStatics().Emit();
    Random::Seed(7);
  }
  ~TablesTest() override {
    OnResetStatics().Emit();
    FreeDestroyedObjects();
  }

  ConsoleLines console;
};

/// The ids of some rows, with blanks between them.
template <class Rows>
std::string IdsOf(const Rows& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row->ID);
  return Join(ids, " ");
}

/// How often each result came up, as a fraction of a large sample.
inline std::map<std::string, double> SharesOf(const std::function<std::string()>& draw, int draws = 20'000) {
  std::map<std::string, double> shares;
  for (int i = 0; i < draws; ++i) shares[draw()] += 1.0 / draws;
  return shares;
}

/// Exactly these results came up, each about as often as given.
inline void ExpectShares(const std::map<std::string, double>& actual, const std::map<std::string, double>& expected) {
  std::vector<testing::Matcher<std::pair<const std::string, double>>> shares;
  for (const auto& [result, share] : expected)
    shares.push_back(testing::Pair(result, testing::DoubleNear(share, 0.015)));
  EXPECT_THAT(actual, testing::ElementsAreArray(shares));
}

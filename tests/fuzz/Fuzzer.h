// A seeded mutation fuzzer for the readers of outside text. It starts from real documents and changes them both as
// JSON (a value swapped for an odd one, dropped, doubled or moved, nested documents in strings too) and as bytes
// (flipped, cut, spliced), then hands each mutant to the test's reader.
//
//     Fuzz("save", {goodSave}, [&](const std::string& text) { ... EXPECT ... });
//
// A run lasts COGKEEP_FUZZ_SECONDS (default 1) or COGKEEP_FUZZ_RUNS mutants, whichever ends first; COGKEEP_FUZZ_SEED
// picks the dice. A failing mutant is named by its seed and number, so that the same two values make it again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/JsonValue.h"

namespace fuzz {

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : dice(seed) {}

  /// One to a few changes to one of the documents, structural where it is JSON.
  std::string Mutate(const std::vector<std::string>& documents);

 private:
  std::string MutateOnce(std::string text, const std::vector<std::string>& documents);
  std::string MutateJson(const json::Value& document);
  json::Value Rebuild(const json::Value& value, int& countdown);
  json::Value Changed(const json::Value& value);
  json::Value OddValue();
  std::string MutateBytes(std::string text, const std::vector<std::string>& documents);

  size_t Below(size_t count) { return count == 0 ? 0 : dice() % count; }
  bool OneIn(unsigned count) { return dice() % count == 0; }

  std::mt19937_64 dice;
  std::vector<json::Value> donors;  ///< Values seen in the documents, to be planted elsewhere.
};

struct Budget {
  double seconds;
  long runs;
  uint64_t seed;
  static Budget FromEnvironment();
};

/// Runs `read` on mutants of the seeds until the budget is spent or a check has failed; returns the mutants tried.
long Fuzz(std::string_view name, const std::vector<std::string>& seeds,
          const std::function<void(const std::string&)>& read);

/// The files of tests/fuzz/corpus/<folder>, in name order.
std::vector<std::string> Corpus(std::string_view folder);

}  // namespace fuzz

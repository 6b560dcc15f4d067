/*
 * Runs a test's reader first on the seeds as they are and then on mutants of them, until time,
 * count or a failure ends the loop. Each mutant stacks a few changes, and each change goes either
 * through the JSON tree, where one node picked by number is altered during a rebuilding copy, or
 * straight to the bytes. Both ways draw from one random generator, and the JSON way also from a
 * pool of values collected on the first call. The order of the draws therefore decides every later
 * mutant, and a new draw anywhere changes what a seed yields.
 */
#include "tests/fuzz/Fuzzer.h"

#include <fmt/format.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fuzz {

namespace {

// Counts the value itself and all it holds, in any depth: [1,[2,3]] gives 5. Rebuild has to visit
// the same nodes, or the countdown could run past the end and change nothing.
int CountNodes(const json::Value& value) {
  int count = 1;
  for (const json::Value& item : value.Items()) count += CountNodes(item);
  return count;
}

void CollectDonors(const json::Value& value, std::vector<json::Value>& donors, std::mt19937_64& dice) {
  constexpr size_t kMostDonors = 400;
  // The first 400 values all go in. After that about one in eight overwrites a random slot, so
  // that large documents keep the pool bounded and later values still get a chance.
  if (donors.size() < kMostDonors || dice() % 8 == 0) {
    if (donors.size() < kMostDonors)
      donors.push_back(value);
    else
      donors[dice() % kMostDonors] = value;
  }
  for (const json::Value& item : value.Items()) CollectDonors(item, donors, dice);
}

std::optional<json::Value> TryParse(std::string_view text) {
  try {
    return json::Value::Parse(text);
  } catch (const json::Error&) {
    return std::nullopt;
  }
}

// Looks at the first byte only. A string such as "12" is thus treated as plain text and not as a
// nested document, and a document with leading blanks is changed only as bytes.
bool LooksLikeJson(std::string_view text) { return !text.empty() && (text.front() == '{' || text.front() == '['); }

const char* Environment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? value : fallback;
}

}  // namespace

std::string Mutator::Mutate(const std::vector<std::string>& documents) {
  if (donors.empty()) {
    for (const std::string& document : documents) {
      if (const auto parsed = TryParse(document)) CollectDonors(*parsed, donors, dice);
    }
    // One null keeps the pool from staying empty where no seed is JSON; Changed could not pick
    // from an empty pool, and the seeds would be parsed again on each call.
    if (donors.empty()) donors.emplace_back(nullptr);
  }
  // Needs at least one document, since at() throws on an empty list.
  std::string text = documents.at(Below(documents.size()));
  // One to three changes, each made to the result of the one before, so a byte change may break
  // the JSON and leave the next change to the bytes as well.
  for (int changes = 1 + static_cast<int>(Below(3)); changes > 0; --changes)
    text = MutateOnce(std::move(text), documents);
  return text;
}

std::string Mutator::MutateOnce(std::string text, const std::vector<std::string>& documents) {
  if (!OneIn(4) && LooksLikeJson(text)) {
    if (const auto parsed = TryParse(text)) return MutateJson(*parsed);
  }
  return MutateBytes(std::move(text), documents);
}

std::string Mutator::MutateJson(const json::Value& document) {
  int countdown = static_cast<int>(Below(static_cast<size_t>(CountNodes(document))));
  return Rebuild(document, countdown).Dump();
}

/// A copy of the value in which the node that the countdown reaches is changed, dropped or doubled.
json::Value Mutator::Rebuild(const json::Value& value, int& countdown) {
  // The countdown numbers the nodes from 0, parents before children. In [1,[2,3]] a start of 3
  // falls by one each at the root, the 1 and the inner array, and is 0 at the 2. From there it
  // goes negative, so no second node is reached.
  if (countdown-- == 0) return Changed(value);
  if (value.IsArray()) {
    json::Value copy = json::Value::Array();
    for (const json::Value& item : value.Items()) {
      // Taken before Rebuild, which moves the countdown on and would hide that this item was the
      // one.
      const bool reached = countdown == 0;
      if (reached && OneIn(4)) {  // Dropped.
        // Steps past zero by hand, as Rebuild is not called for this item; otherwise the next
        // sibling would be reached too.
        --countdown;
        continue;
      }
      copy.Push(Rebuild(item, countdown));
      // The copy before it has gone through Changed, so the original follows its altered twin.
      if (reached && OneIn(4)) copy.Push(item);  // Doubled.
    }
    return copy;
  }
  if (value.IsObject()) {
    json::Value copy = json::Value::Object();
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string& key = value.Keys()[i];
      if (countdown == 0 && OneIn(4)) {  // Dropped, or put under another name.
        --countdown;
        if (OneIn(2)) copy.Set(key + "_", value.Items()[i]);
        continue;
      }
      copy.Set(key, Rebuild(value.Items()[i], countdown));
    }
    return copy;
  }
  return value;
}

json::Value Mutator::Changed(const json::Value& value) {
  switch (Below(4)) {
    case 0: return OddValue();
    case 1: return donors.at(Below(donors.size()));
    default: break;
  }
  // A string that holds a document is changed inside and packed as a string again. One that does
  // not parse falls through to an odd value.
  if (value.IsString() && LooksLikeJson(value.AsString())) {
    if (const auto nested = TryParse(value.AsString())) return json::Value(MutateJson(*nested));
  }
  if (value.IsNumber()) {
    // A number that is not an integer counts as 0 here. For 5 the neighbours are 6, 4, -5, 5000
    // and -2147483642; the sums are done unsigned because signed overflow is undefined.
    const int64_t number = value.GetKind() == json::Value::Kind::Integer ? value.AsInt64() : 0;
    const auto wrapped = [](uint64_t bits) { return static_cast<int64_t>(bits); };  // Overflow wraps, as on the wire.
    const auto bits = static_cast<uint64_t>(number);
    const int64_t near[] = {wrapped(bits + 1), wrapped(bits - 1), wrapped(0 - bits), wrapped(bits * 1000),
                            wrapped(bits - INT32_MAX)};
    return json::Value(near[Below(std::size(near))]);
  }
  if (value.IsArray() && value.size() > 0) {
    std::vector<json::Value> items = value.Items();
    if (OneIn(2))
      items.erase(items.begin() + static_cast<long>(Below(items.size())));
    else
      items.push_back(donors.at(Below(donors.size())));
    return json::Value::Array(std::move(items));
  }
  return OddValue();
}

// Values at the edges of what a reader converts: 3000000000 is over INT32_MAX yet fits 64 bits,
// while 1e300 fits no integer type.
json::Value Mutator::OddValue() {
  switch (Below(20)) {
    case 0: return json::Value(nullptr);
    case 1: return json::Value(true);
    case 2: return json::Value(0);
    case 3: return json::Value(-1);
    case 4: return json::Value(INT32_MIN);
    case 5: return json::Value(INT32_MAX);
    case 6: return json::Value(INT64_MIN);
    case 7: return json::Value(INT64_MAX);
    case 8: return json::Value(1e300);
    case 9: return json::Value(-1e300);
    case 10: return json::Value(0.5);
    case 11: return json::Value(int64_t{3000000000});
    case 12: return json::Value("");
    case 13: return json::Value("-1");
    case 14: return json::Value(std::string(4000, 'a'));
    case 15: return json::Value("a,b,,|Lock|_|1_2_3");
    case 16: return json::Value::Array();
    case 17: return json::Value::Object();
    case 18: return json::Value::Array({json::Value(nullptr)});
    default: return json::Value("{}");
  }
}

std::string Mutator::MutateBytes(std::string text, const std::vector<std::string>& documents) {
  // The length is given because the first byte is zero, at which a plain C string would end.
  static constexpr std::string_view kBytes("\0\xff\"{}[],:\\-0e.\x80 \n", 17);
  // May equal the size, which insert, erase and resize accept as the end; the two cases that write
  // to a byte check for it.
  const size_t at = Below(text.size() + 1);
  switch (Below(7)) {
    case 0:
      if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
      break;
    case 1:
      if (at < text.size()) text[at] = kBytes[Below(kBytes.size())];
      break;
    case 2: text.insert(at, 1 + Below(4), kBytes[Below(kBytes.size())]); break;
    case 3: text.erase(at, 1 + Below(64)); break;
    case 4: text.resize(at); break;
    case 5: {  // A stretch of this or another document, put in somewhere.
      const std::string& donor = documents.at(Below(documents.size()));
      const size_t from = Below(donor.size());
      text.insert(at, donor.substr(from, 1 + Below(128)));
      break;
    }
    // Repeats up to 255 bytes in place. substr makes a copy first, so the insertion does not read
    // from the text it is moving.
    default: text.insert(at, text.substr(at, Below(256))); break;
  }
  return text;
}

Budget Budget::FromEnvironment() {
  // Text that is no number reads as 0: zero seconds leaves just the seeds to run, while zero runs
  // means no limit on the count.
  return {std::atof(Environment("COGKEEP_FUZZ_SECONDS", "1")), std::atol(Environment("COGKEEP_FUZZ_RUNS", "0")),
          std::strtoull(Environment("COGKEEP_FUZZ_SEED", "1"), nullptr, 10)};
}

long Fuzz(std::string_view name, const std::vector<std::string>& seeds,
          const std::function<void(const std::string&)>& read) {
  const Budget budget = Budget::FromEnvironment();
  Mutator mutator(budget.seed);
  // The clock starts before the seeds are read, so slow seeds use up the mutants' time.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(budget.seconds);
  long run = 0;
  for (const std::string& seed : seeds) read(seed);  // The seeds themselves must pass.
  for (; (budget.runs == 0 || run < budget.runs) && std::chrono::steady_clock::now() < end; ++run) {
    const std::string mutant = mutator.Mutate(seeds);
    try {
      read(mutant);
    } catch (const std::exception& error) {
      // Turned into a test failure so that the block below still writes the mutant to its file.
      ADD_FAILURE() << "Escaped the reader: " << error.what();
    }
    if (testing::Test::HasFailure()) {
      const std::string file = fmt::format("fuzz-{}-{}-{}.txt", name, budget.seed, run);
      std::ofstream(file, std::ios::binary) << mutant;
      ADD_FAILURE() << "Mutant " << run << " of COGKEEP_FUZZ_SEED=" << budget.seed << ", kept in " << file << ": "
                    << mutant.substr(0, 300);
      break;
    }
  }
  std::cout << fmt::format("[ fuzz     ] {}: {} mutants\n", name, run);
  return run;
}

std::vector<std::string> Corpus(std::string_view folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(COGKEEP_FUZZ_CORPUS) / folder))
    files.push_back(entry.path());
  // A directory lists its files in no fixed order, and the mutants depend on the order of the
  // seeds.
  std::ranges::sort(files);
  std::vector<std::string> texts;
  for (const auto& file : files) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    texts.push_back(text.str());
  }
  return texts;
}

}  // namespace fuzz

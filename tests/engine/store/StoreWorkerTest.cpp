/*
 * Hands jobs to a StoreWorker and checks when they run and how their failures get back to the main
 * thread. A failure reaches `told` by one of two ways: a task that MainThread::RunPosted runs, or
 * Finish itself. The tests therefore either pump posted tasks with RunPostedUntil or call Finish,
 * which returns once the job in hand has run.
 */
#include "engine/store/StoreWorker.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <new>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/store/Database.h"
#include "tests/support/CaseName.h"

namespace {

using Clock = StoreWorker::Clock;
using namespace std::chrono_literals;

class StoreWorkerTest : public testing::Test {
 protected:
  // The posted tasks belong to the process and not to a fixture, so one that an earlier test left
  // would run in this one.
  StoreWorkerTest() { MainThread::DropPosted(); }
  ~StoreWorkerTest() override { MainThread::DropPosted(); }

  /// Runs the main thread's tasks until `done` holds, for a few seconds at most.
  static bool RunPostedUntil(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + 10s;
    while (!done() && Clock::now() < deadline) {
      MainThread::RunPosted();
      std::this_thread::sleep_for(1ms);
    }
    // Asked once more, since the last round of tasks may have met the condition just as the time
    // ran out.
    return done();
  }

  // Declared before the worker, so that it is destroyed after the worker whose callback writes to
  // it.
  std::vector<std::string> told;
  StoreWorker worker{[this](const std::string& why) { told.push_back(why); }};
  std::atomic<int> ran = 0;
  StoreWorker::Job count = [this] { ++ran; };
};

struct Throw {
  std::string_view kind;
  StoreWorker::Job job;
  std::string_view why;
};

void PrintTo(const Throw& row, std::ostream* out) { *out << row.kind; }

// `why` is only a part of the expected message, because the standard library words its own
// exceptions differently from one implementation to another.
const Throw kThrows[] = {
    {"out of memory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
    {"a file system error",
     [] {
       throw std::filesystem::filesystem_error("cannot rename", "save-copy.new",
                                               std::make_error_code(std::errc::no_space_on_device));
     },
     "cannot rename"},
    {"an index out of range", [] { [[maybe_unused]] int at = std::vector<int>{}.at(0); }, "vector"},
    {"a database error", [] { throw DatabaseError("disk I/O error", false); }, "disk I/O error"},
    {"no exception at all", [] { throw 7; }, "an unknown failure"},
};

class AJobThatThrows : public StoreWorkerTest, public testing::WithParamInterface<Throw> {};

// Whatever a job throws, the game goes on, hears of it on its own thread, and the next job runs.
TEST_P(AJobThatThrows, IsToldOnTheMainThreadAndTheWorkerGoesOn) {
  worker.Hand(GetParam().job, Clock::now());
  EXPECT_TRUE(RunPostedUntil([&] { return !told.empty(); }));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], testing::HasSubstr(GetParam().why));

  worker.Hand(count, Clock::now());
  worker.Finish();
  EXPECT_EQ(ran, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AJobThatThrows, testing::ValuesIn(kThrows),
                         [](const auto& info) { return CaseName(info.param.kind); });

TEST_F(StoreWorkerTest, AFailureIsToldOnceUntilAJobSucceeds) {
  const StoreWorker::Job fail = [] { throw std::runtime_error("full"); };
  // The first failure is told, the second is silent, the success of `count` ends the silence, and
  // the last is told again: four jobs, two messages.
  for (const StoreWorker::Job& job : {fail, fail, count, fail}) {
    worker.Hand(job, Clock::now());
    worker.Finish();
  }
  MainThread::RunPosted();
  EXPECT_EQ(told, (std::vector<std::string>{"full", "full"}));
}

// A failure that comes as the game closes is told by the close itself, which runs no more frames.
TEST_F(StoreWorkerTest, FinishingTellsAFailureThatNoFrameHasTold) {
  worker.Hand([] { throw std::runtime_error("gone"); }, Clock::now());
  worker.Finish();
  EXPECT_EQ(told, std::vector<std::string>{"gone"});
  // Finish has told the failure already, so running the posted tasks must not add it a second
  // time.
  MainThread::RunPosted();
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(StoreWorkerTest, OnlyTheLastJobRunsByTheEarliestTimeAndFinishingRunsItAtOnce) {
  const auto start = Clock::now();
  std::atomic<int> last = 0;
  // The second job replaces the first but not its time: it runs after 200 ms, not after an hour,
  // which RunPostedUntil would not wait for.
  worker.Hand([&] { last = 1; }, start + 200ms);
  worker.Hand([&] { last = 2; }, start + 1h);
  EXPECT_TRUE(RunPostedUntil([&] { return last != 0; }));
  EXPECT_EQ(last, 2);
  EXPECT_GE(Clock::now() - start, 200ms);

  worker.Hand(count, Clock::now() + 1h);
  worker.Finish();
  EXPECT_EQ(ran, 1);
}

}  // namespace

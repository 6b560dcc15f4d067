/*
 * Checks who may outlive whom among objects, references, events and routines. Destroying only
 * marks an object; its memory goes at the end of the frame. Scopes own listeners and routines,
 * which end with them. The fixture collects console lines in logged and the steps taken in notes,
 * and RunFrames plays the engine's frame: advance time, run routines, free objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/Resettable.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Doll : Object {
  void Destroy() { MarkDestroyed(); }
  int health = 3;
};

class LifetimeTest : public testing::Test {
 protected:
  LifetimeTest() {
    // This silences the printing only; lines still reach the listener below, which the tests rely
    // on.
    Console::SetPrintLevel(Console::Level::Off);
    Console::OnLine().Add(scope, [this](Console::Level, std::string_view line) { logged.emplace_back(line); });
  }
  ~LifetimeTest() override { Console::SetPrintLevel(Console::Level::Warning); }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // An eighth of a second is exact in binary, so two frames make 0.25 without rounding error.
      Time::Advance(0.125f);
      UpdateRoutines();
      FreeDestroyedObjects();
    }
  }

  // The word is taken by value because the routine goes on after the call has returned; a
  // reference could dangle by then.
  Routine Note(std::string word) {
    co_await NextFrame();
    notes.push_back(word);
  }

  Routine Story() {
    notes.push_back("start");
    co_await RealSeconds(0.25f);
    co_await Note("inner");
    co_await Until([this] { return mayEnd; });
    notes.push_back("end");
  }

  Scope scope;
  std::vector<std::string> logged, notes;
  bool mayEnd = false;
};

TEST_F(LifetimeTest, ADestroyedObjectIsReadableUntilTheFrameEnds) {
  auto doll = std::make_unique<Doll>();
  const Ref<Doll> ref = doll.get();
  doll->Destroy();
  FreeAtFrameEnd(std::move(doll));
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(ref->health, 3);

  FreeDestroyedObjects();
  const Doll successor;  // Takes over the slot.
  // The slot is in use again, yet the old reference must not take the new doll for its own.
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Destroy(), Fault);
  EXPECT_THROW(Cast<const Scope>(&successor), Fault);
}

TEST_F(LifetimeTest, AListenerMayDestroyTheEventAndOtherOwners) {
  auto event = std::make_unique<Event<int>>();
  Doll victim;
  event->Add(scope, [&] {
    // Destroys the event in the middle of its own Emit. The listeners after this one must still be
    // served, except the one whose owner is destroyed on the next line.
    event.reset();
    victim.Destroy();
  });
  event->Add(victim, [&] { notes.push_back("victim"); });
  // The fault from the null pointer is logged and does not keep the next listener from its 7.
  event->Add(scope, [] { Ptr<Doll>()->Destroy(); });
  event->Add(scope, [&](int value) { notes.push_back(std::to_string(value)); });
  event->Emit(7);

  EXPECT_THAT(notes, ElementsAre("7"));
  EXPECT_THAT(logged, ElementsAre(HasSubstr("null (anonymous namespace)::Doll")));
}

TEST_F(LifetimeTest, TheSameListenerCountsOnce) {
  Event<> event;
  // Both rounds add the same lambda for the same owner, so the second replaces the first, though
  // the captured words differ.
  for (const char* word : {"old", "new"}) event.Add(scope, [this, word] { notes.push_back(word); });
  event.Emit();
  event.Remove(scope);
  event.Emit();
  EXPECT_THAT(notes, ElementsAre("new"));
}

TEST_F(LifetimeTest, ARoutineWaitsForTimeOtherRoutinesAndConditions) {
  const RoutineHandle story = StartRoutine(scope, Story());
  RunFrames(2);
  // Two frames bring the 0.25 seconds at most to their end, and Note waits for one more frame
  // before it writes.
  EXPECT_THAT(notes, ElementsAre("start"));
  RunFrames(3);
  EXPECT_THAT(notes, ElementsAre("start", "inner"));
  mayEnd = true;
  RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("start", "inner", "end"));
  EXPECT_FALSE(story.IsRunning());
}

TEST_F(LifetimeTest, RoutinesEndWithTheirOwnerTheirHandleOrAFault) {
  Scope other;
  StartRoutine(other, Note("orphan"));
  StartRoutine(scope, Note("stopped")).Stop();
  DelayFrame(scope, [] { throw Fault("slip"); });
  StartRoutine(scope, Note("survivor"));
  // Ends the orphan before its first frame. The fault in the delayed call is logged and leaves the
  // survivor alone.
  other.Reset();
  RunFrames(2);
  EXPECT_THAT(notes, ElementsAre("survivor"));
  EXPECT_THAT(logged, ElementsAre(HasSubstr("slip")));
}

TEST_F(LifetimeTest, ResettablesReturnToTheirInitialValue) {
  Resettable<int> leader(-1);
  leader = 4;
  OnResetStatics().Emit();
  // The reset restores the value given at construction, not a zero.
  EXPECT_EQ(*leader, -1);
}

}  // namespace

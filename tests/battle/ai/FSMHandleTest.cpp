/*
 * Drives a small hand-built state machine and reads the order of its calls from a text trace. Each
 * traced action appends its name to one shared string on entry, visit and exit, and Tick clears
 * that string before a single update, so an expected value is the full story of one tick. The
 * fixture has an any-state, three plain states and a parallel one. The factory test at the end
 * checks the real graphs for dangling links instead of running them.
 */
#include "battle/ai/machine/FSMHandle.h"

#include "battle/ai/machine/BTFsmFactory.h"
#include "tests/support/BattleTest.h"

namespace {

class FSMHandleTest : public BattleTest {
 protected:
  /// Writes "+a" on entry, "a" for a visit and "-a" on leaving.
  struct Traced : BTActionNode {
    void Enter() override { *trace += " +" + name; }
    void Exit() override { *trace += " -" + name; }
    BTNodeResult Visit(float) override {
      *trace += " " + name;
      // The entity goes in the middle of the visit, and the action still returns its result, so
      // the machine has to notice the loss by itself.
      if (destroysEntity) GetEntity()->Destory();
      return result;
    }
    std::string* trace = nullptr;
    BTNodeResult result = BTNodeResult::Succeeded;
    bool destroysEntity = false;
  };

  struct Answer : BTConditionNode {
    BTNodeResult Visit(float) override { return result; }
    BTNodeResult result = BTNodeResult::Failed;
  };

  // These values serve both as state IDs and as indexes into machine.states, so they must keep the
  // order of the names in SetUp.
  enum { kAny, kA, kB, kC, kParallel };

  void SetUp() override {
    BattleTest::SetUp();
    StartBattle();
    for (const char* name : {"any", "a", "b", "c", "p"}) {
      auto action = std::make_unique<Traced>();
      action->name = name;
      action->trace = &trace;
      action->handle = &machine;
      // The size is read before the push, which makes each ID equal to the state's index.
      machine.states.push_back({static_cast<int>(machine.states.size()), std::move(action), {}});
    }
    ActionOf(kParallel).isParallel = true;
    machine.anyStateID = kAny;
    machine.enterStateID = kA;
    // A line without conditions is taken as soon as its state succeeds.
    machine.states[kA].lines.push_back({kB, {}});
    // Init enters the start state and the parallel one at once, so both the flags and the IDs must
    // be set before it.
    machine.Init(Spawn<>());
  }

  Traced& ActionOf(int state) { return static_cast<Traced&>(*machine.states[state].action); }

  std::string Tick() {
    trace.clear();
    machine.Update(0.02f);
    return trace;
  }

  FSMHandle machine;
  std::string trace;
};

// Failed and Running both keep the state. On success the parallel state is still visited first,
// and the exit and entry come after all visits.
TEST_F(FSMHandleTest, AStateLeavesOnlyInATickInWhichItSucceeds) {
  EXPECT_EQ(trace, " +a +p");
  for (const BTNodeResult result : {BTNodeResult::Failed, BTNodeResult::Running}) {
    ActionOf(kA).result = result;
    EXPECT_EQ(Tick(), " a p");
  }
  ActionOf(kA).result = BTNodeResult::Succeeded;
  EXPECT_EQ(Tick(), " a p -a +b");
}

// The condition is negated, so a Running answer makes it hold. It then beats the line from a to b,
// and even leaves and enters c again on each tick while c is already active. Once the answer
// succeeds the line is closed and c stays.
TEST_F(FSMHandleTest, TheAnyStateWinsForAsLongAsItsConditionHolds) {
  auto notRunning = std::make_unique<Answer>();
  // The reference is taken before the pointer is moved into the line and stays valid, as the
  // object itself does not move.
  Answer& answer = *notRunning;
  answer.negation = true;
  answer.result = BTNodeResult::Running;
  machine.states[kAny].lines.push_back({kC, {}});
  machine.states[kAny].lines[0].conditions.push_back(std::move(notRunning));

  EXPECT_EQ(Tick(), " a p -a +c");
  EXPECT_EQ(Tick(), " c p -c +c");
  answer.result = BTNodeResult::Succeeded;
  EXPECT_EQ(Tick(), " c p");
}

// Neither the parallel state nor the line to b may run after the entity is gone, although a has
// succeeded.
TEST_F(FSMHandleTest, TheTickEndsWithItsEntity) {
  ActionOf(kA).destroysEntity = true;
  EXPECT_EQ(Tick(), " a");
}

// A start or target ID that no state carries would show only when play reached it, so all graphs
// are walked here. An unknown name yields null.
TEST(BTFsmFactoryTest, EveryGraphIsWhole) {
  for (const char* name : {"AI1", "AIKing", "Unit", "Rule", "RuleInft", "RuleOno"}) {
    const auto machine = BTFsmFactory::GetFSM(name);
    EXPECT_TRUE(machine->GetStateById(machine->enterStateID)) << name;
    for (const FSMState& state : machine->states) {
      for (const FSMLine& line : state.lines) EXPECT_TRUE(machine->GetStateById(line.targetId)) << name;
    }
  }
  EXPECT_FALSE(BTFsmFactory::GetFSM("Other"));
}

}  // namespace

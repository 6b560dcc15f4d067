/*
 * Turns written-out tables into state machines. A table names a graph, its starting state and, for
 * each state, the action node it runs and the lines that lead out of it. A lookup by name builds a
 * fresh machine, whose nodes come from the node factory and point back to it. Lines are chosen by
 * condition nodes that hold an expected word: in the Rule graph, RuleFightOver leads to
 * RuleGetBuyGear on kNextWave and to RuleGameOver on kStageOver.
 */
#include "battle/ai/machine/BTFsmFactory.h"

#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/machine/Choices.h"

namespace {

// The state whose lines count whatever the current state is, as with kFastOver; each graph lists
// it under this id.
constexpr int kAnyState = 1;

struct LinePlan {
  int target;
  std::string_view when{};  ///< The choice that takes it; without one it always holds.
};

struct StatePlan {
  int id;
  std::string_view action;
  std::vector<LinePlan> lines{};
};

struct GraphPlan {
  std::string_view name;
  std::string_view condition;  ///< The node that tests its choices.
  // An id, not a position: RuleOno starts at 12 although it lists only six states.
  int enterState;
  std::vector<StatePlan> states;
};

// clang-format off
const GraphPlan kGraphs[] = {
    {"AI1", "IsAIChoose", 3, {
        {kAnyState, "Any", {{3, AIChoice::kWait}, {4, AIChoice::kChase}, {5, AIChoice::kAttack},
                            {6, AIChoice::kLeaveCastle}, {7, AIChoice::kMarch}}},
        {2, "AIThink_Unit"},
        {3, "AIWait"},
        {4, "AIMoveToTarget"},
        {5, "AIRunBuffAction"},
        {6, "AIMoveOutCity"},
        {7, "AIMoveToTargetLine"}}},

    {"AIKing", "IsAIChoose", 3, {
        {kAnyState, "Any", {{3, AIChoice::kWait}, {4, AIChoice::kAttack}, {5, AIChoice::kPatrol}}},
        {2, "AIThink_King"},
        {3, "AIWait"},
        {4, "AIRunBuffAction"},
        {5, "AIKingAction"}}},

    {"Unit", "IsAIChoose", 2, {
        {kAnyState, "Any"},
        {2, "UnitIdle"}}},

    {"Rule", "IsRuleChoose", 2, {
        {kAnyState, "Any", {{8, Verdict::kFastOver}}},
        {2, "RuleInit", {{3}}},
        {3, "RuleBuyGearAndEditor", {{4}}},
        {4, "RuleTriggerLevel", {{5}}},
        {5, "RuleFight", {{6}}},
        {6, "RuleFightOver", {{7, Verdict::kNextWave}, {8, Verdict::kStageOver}}},
        {7, "RuleGetBuyGear", {{3}}},
        {8, "RuleGameOver"}}},

    {"RuleInft", "IsRuleChoose", 7, {
        {kAnyState, "Any", {{5, Verdict::kFastOver}}},
        {2, "RuleBuyGearAndEditor_Inft", {{8}}},
        {3, "RuleFightOver_Inft", {{5, Verdict::kRunOver}, {6, Verdict::kNextEndlessWave}}},
        {4, "RuleFight_Inft", {{3}}},
        {5, "RuleGameOver_Inft"},
        {6, "RuleGetBuyGear_Inft", {{2}}},
        {7, "RuleInit_Inft", {{2}}},
        {8, "RuleTriggerLevel_Inft", {{4}}}}},

    {"RuleOno", "IsRuleChoose", 12, {
        {kAnyState, "Any", {{11, Verdict::kFastOver}}},
        {9, "RuleOnoFight", {{13}}},
        {10, "RuleOnoChooseHero", {{9}}},
        {11, "RuleOnoGameOver", {{10}}},
        {12, "RuleOnoInit", {{10}}},
        {13, "RuleOnoFightGameOver", {{11, Verdict::kBoutsOver}, {9, Verdict::kNextBout}}}}},
};
// clang-format on

template <class Kind>
std::unique_ptr<Kind> MakeNodeFor(FSMHandle& machine, std::string_view name) {
  // Kind must be the node's real kind, since the static_cast below does not check it. The release
  // hands ownership to the typed pointer without freeing the node.
  std::unique_ptr<BTNode> node = BTNodeFactory::GetNodeByName(name);
  Cast<Kind>(node)->handle = &machine;
  return std::unique_ptr<Kind>(static_cast<Kind*>(node.release()));
}

FSMState BuildState(FSMHandle& machine, const StatePlan& plan, std::string_view condition) {
  FSMState state;
  state.id = plan.id;
  state.action = MakeNodeFor<BTActionNode>(machine, plan.action);
  for (const auto& [target, when] : plan.lines) {
    // Refers into the vector, so it holds only until the next line is added; it is not used beyond
    // this pass.
    FSMLine& line = state.lines.emplace_back();
    line.targetId = target;
    // A line with a word gets a condition node of its own to hold it. A line without one gets no
    // condition and is open as soon as the action has succeeded.
    if (!when.empty()) line.conditions.emplace_back(MakeNodeFor<BTConditionNode>(machine, condition))->strValue = when;
  }
  return state;
}

}  // namespace

std::shared_ptr<FSMHandle> BTFsmFactory::GetFSM(std::string_view name) {
  for (const GraphPlan& graph : kGraphs) {
    if (graph.name != name) continue;
    // Made on the heap before its states, since its nodes keep a pointer to it; a machine moved
    // after building would leave them pointing at the old place.
    const auto machine = std::make_shared<FSMHandle>();
    machine->anyStateID = kAnyState;
    machine->enterStateID = graph.enterState;
    for (const StatePlan& state : graph.states) machine->states.push_back(BuildState(*machine, state, graph.condition));
    return machine;
  }
  return nullptr;
}

/*
 * Keeps a list of behaviours for each update phase, and a queue of those that have yet to start.
 * Enlist fills both when a behaviour begins to run. A pass first starts the queue, then calls the
 * phase's hook on its members, and last drops those that are gone, stopped or idle in that phase.
 */
#include "engine/scene/BehaviourSchedule.h"

#include <vector>

#include "engine/scene/Behaviour.h"

struct BehaviourSchedule::List {
  Behaviour::Phase phase;
  void (Behaviour::*hook)();
  std::vector<Ref<Behaviour>> members;
};

BehaviourSchedule::List BehaviourSchedule::fixedUpdates{Behaviour::kFixedUpdate, &Behaviour::OnFixedUpdate};
BehaviourSchedule::List BehaviourSchedule::updates{Behaviour::kUpdate, &Behaviour::OnUpdate};
BehaviourSchedule::List BehaviourSchedule::lateUpdates{Behaviour::kLateUpdate, &Behaviour::OnLateUpdate};

namespace {
std::vector<Ref<Behaviour>> newcomers;
}

void BehaviourSchedule::Enlist(Behaviour& behaviour) {
  // Switching off and on before the start queues it twice; Start ignores the second.
  if (!behaviour.started) newcomers.push_back(&behaviour);
  for (List* list : {&fixedUpdates, &updates, &lateUpdates}) {
    // One that went off and on between passes is still listed, and its bit stops a second entry.
    // With 1 idle and 2 listed, the mask is 3 and only phase 4 is joined.
    if ((behaviour.listedPhases | behaviour.idlePhases) & list->phase) continue;
    behaviour.listedPhases |= list->phase;
    list->members.push_back(&behaviour);
  }
}

void BehaviourSchedule::FixedUpdate() { Run(fixedUpdates); }
void BehaviourSchedule::Update() { Run(updates); }
void BehaviourSchedule::LateUpdate() { Run(lateUpdates); }

void BehaviourSchedule::StartNewcomers() {
  // By index, as one that starts may create others.
  for (size_t i = 0; i < newcomers.size(); ++i) {
    if (Behaviour* behaviour = newcomers[i].Get()) Start(*behaviour);
  }
  newcomers.clear();
}

void BehaviourSchedule::Start(Behaviour& behaviour) {
  if (behaviour.started || !behaviour.running) return;
  behaviour.started = true;
  Guarded([&] { behaviour.OnStart(); });
}

void BehaviourSchedule::Run(List& list) {
  StartNewcomers();

  // What joins the list during this pass waits for the next one.
  for (size_t i = 0, count = list.members.size(); i < count; ++i) {
    Behaviour* behaviour = list.members[i].Get();
    // An earlier member's hook may have just switched this one on, so it can be running but not
    // started.
    if (behaviour && behaviour->running && behaviour->started) Guarded([&] { (behaviour->*list.hook)(); });
  }

  std::erase_if(list.members, [&list](const Ref<Behaviour>& member) {
    if (!member) return true;
    if (member->running && !(member->idlePhases & list.phase)) return false;
    // Clearing the bit lets Enlist list it again; an idle phase stays barred by its own bit.
    member->listedPhases &= ~list.phase;
    return true;
  });
}

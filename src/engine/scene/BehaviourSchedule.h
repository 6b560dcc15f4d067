// Calls the updates of the running behaviours, in the order in which they were enabled.
#pragma once

class Behaviour;

class BehaviourSchedule {
 public:
  /// For a behaviour that has begun to run. It drops off the lists by itself.
  static void Enlist(Behaviour& behaviour);

  static void FixedUpdate();
  static void Update();
  static void LateUpdate();

 private:
  struct List;

  static void StartNewcomers();
  static void Start(Behaviour& behaviour);
  static void Run(List& list);

  static List fixedUpdates, updates, lateUpdates;
};

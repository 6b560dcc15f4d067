// The loop that drives the running game, and the way to its world.
#pragma once

#include <cstdint>

#include "ecs/core/EcsWorld.h"
#include "ecs/game/EcsGameManager.h"

class GameCore : public Object {
 public:
  /// Makes the core, joins the engine's frame and has the first game chosen. The last step of start-up.
  static void Create();
  /// The same, but no game is started.
  static void CreateIdle();
  /// Ends the running game and the core. Safe inside any handler, and without a core.
  static void Shutdown();

  // Null before start-up has ended; the world also before the first game.
  static Ptr<GameCore> Instance();
  static Ptr<EcsGameManager> EcsMgr();
  static Ptr<EcsWorld> World();
  /// The templates and node pools of the running game.
  static Ptr<GameElementCreator> Elements();

  /// Has the first game chosen again.
  static void StartCore();

  /// Switches the battle's dice to the lock-step generator.
  static inline bool netFrame = false;
  /// In [0, 1).
  static float Random();
  static float Random(float min, float max);
  static void SetRandomSeed(std::uint32_t seed);

  /// One pass for each unit of battle speed; a pass runs at most one fixed step, so a slow frame slows the battle.
  void Update();
  void LateUpdate();

 private:
  EcsGameManager ecsGameManager;
  float nowFixedTime = 0;  ///< Time that no fixed step has used up yet.
};

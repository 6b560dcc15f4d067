// The base of the game modes. A mode owns its world, systems and pools; it loads its resources, then its scene, and
// then starts its systems.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ecs/core/EcsSystemsMgr.h"
#include "kernel/resources/ResDataCreator.h"

class GameElementCreator;
class Node;

class EcsGameBase : public Object {
 public:
  explicit EcsGameBase(std::string gameName);
  ~EcsGameBase() override;

  const std::string gameName;  ///< "LobbyGame", "MainGame", "InftGame" or "OnOGame".

  void StartGame();
  /// Ends entities, systems, pools and nodes, in that order, and then calls ExitGame. Acts once.
  void Dispose();

  void Update() { systemMgr.UpdateSystems(); }
  void FixedUpdate() { systemMgr.FixedUpdateSystems(); }
  void LateUpdate() { systemMgr.LateUpdateSystems(); }

  Ptr<EcsWorld> GetWorld() { return &world; }
  /// Null when the mode does not run that system.
  Ptr<EcsSystem> GetEcsSystem(std::string_view systemName) const { return systemMgr.Find(systemName); }
  Ptr<GameElementCreator> gameElementCreator() const { return elementCreator; }

 protected:
  /// Without a path, the scene stays as it is.
  virtual std::string GetScenePath() { return {}; }
  /// What to load before the scene.
  virtual ResDataGroup NecessaryRes() { return {}; }
  virtual void InitEcsSystem() {}
  virtual void ExitGame() {}
  virtual void LoadProgress(int /*percent*/) {}
  virtual void Start() {}

  /// The address of a scene, given as "folder/name".
  static std::string ScenePath(std::string_view scene);
  /// Appends the system registered under that name, if there is one.
  void AddSystem(std::string_view systemName);

  EcsWorld world;
  EcsSystemsMgr systemMgr{&world};

 private:
  void StartLoadRes();
  void StartLoadScene();
  void OnLoadSceneComplete();
  void OfferRetry(void (EcsGameBase::*load)());

  Ref<Node> elementRoot;
  std::unique_ptr<GameElementCreator> elementCreator;
};

/*
 * Takes a game mode from loading to teardown. Resources load first and the scene second, each
 * stage starting the next from its completion callback, and the systems are set up only after
 * both. A stage that fails offers to run again by itself, without repeating the one before it.
 */
#include "ecs/game/EcsGameBase.h"

#include "config/tables/text/LocalizationData.h"
#include "ecs/game/GameElementCreator.h"
#include "engine/scene/Node.h"
#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/UI_Utility.h"

namespace {

// Shares of the loading bar, in percent.
constexpr int necessaryProgress = 50;
constexpr int sceneProgress = 50;

}  // namespace

EcsGameBase::EcsGameBase(std::string gameName) : gameName(std::move(gameName)) {}

// Defined here because unique_ptr needs the complete GameElementCreator, which the header only
// declares.
EcsGameBase::~EcsGameBase() = default;

void EcsGameBase::StartGame() {
  elementRoot = Node::Create("GameRoot");
  elementRoot->KeepAcrossScenes();
  elementCreator = std::make_unique<GameElementCreator>(elementRoot);
  LoadProgress(0);
  StartLoadRes();
}

void EcsGameBase::StartLoadRes() {
  ResDataGroup resources = NecessaryRes();
  if (resources.creators.empty()) return StartLoadScene();
  // Progress is scaled to the first half of the bar: 40 percent of this stage shows as 20.
  ResModule::Instance()->StartLoad(
      this, std::move(resources), [this] { StartLoadScene(); }, [this] { OfferRetry(&EcsGameBase::StartLoadRes); },
      [this](int percent) { LoadProgress(percent * necessaryProgress / 100); });
}

void EcsGameBase::StartLoadScene() {
  const std::string path = GetScenePath();
  if (path.empty()) return OnLoadSceneComplete();
  ResDataCreator scene(ResTag::kDefault);
  scene.AddScene(path);
  // This stage fills the second half: 40 percent of it shows as 50 + 20 = 70.
  ResModule::Instance()->StartLoad(
      this, std::move(scene), [this] { OnLoadSceneComplete(); }, [this] { OfferRetry(&EcsGameBase::StartLoadScene); },
      [this](int percent) { LoadProgress(necessaryProgress + percent * sceneProgress / 100); });
}

void EcsGameBase::OfferRetry(void (EcsGameBase::*load)()) {
  UI_Utility::ShowCheckDialog(Lz().GetLoadFailedText(), Owned(this, [this, load] { (this->*load)(); }));
}

void EcsGameBase::OnLoadSceneComplete() {
  InitEcsSystem();
  systemMgr.InitSystems();
  // Setting up the systems may itself dispose of the mode, and Start must not run on one that has
  // ended.
  if (!IsDestroyed()) Start();
}

std::string EcsGameBase::ScenePath(std::string_view scene) {
  return fmt::format("{}MyScene/{}", ResPath::kAssetRoot, scene);
}

void EcsGameBase::AddSystem(std::string_view systemName) {
  if (auto system = SystemRegistry::Create(systemName)) systemMgr.AddSystem(std::move(system));
}

void EcsGameBase::Dispose() {
  if (IsDestroyed()) return;
  // Marked before the teardown, so that a Dispose called from within it returns at once.
  MarkDestroyed();
  world.DestoryAllEntitys();
  systemMgr.DestroySystemMgr();
  elementCreator->Clear();
  if (elementRoot) elementRoot->Destroy();
  Guarded([this] { ExitGame(); });
}

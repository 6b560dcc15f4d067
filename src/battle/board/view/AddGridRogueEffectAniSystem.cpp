// A new tile upgrade falls onto its cell from above.
#include "battle/board/pieces/BoardScene.h"
#include "battle/board/pieces/PieceViews.h"
#include "battle/presentation/board/FomationGrid.h"
#include "battle/presentation/scene/IconLoaders.h"
#include "ecs/components/FormationGridAddRougeEffectComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/core/EcsSystem.h"
#include "engine/core/Console.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"

// Takes each drop from waiting through falling to landed. Adding the component creates a copy of
// the tile above the cell and hides the cell's own icon; FixedUpdate then counts down and lowers
// the copy until the real icon replaces it.
class AddGridRogueEffectAniSystem : public EcsSystem {
 public:
  void Init() override { group.Init<TileDrop>(world); }

  void FixedUpdate() override {
    for (const Ptr<EcsEntity> cellView : group.GetEntitys()) {
      TileDrop& drop = *cellView->Get<TileDrop>();
      // The order of these checks lets a drop start falling in the very step in which its time
      // runs out. A landed drop matches none of them and stays idle.
      if (drop.step == kWaiting) drop.time -= MyTime::fixedDeltaTime();
      if (drop.step == kWaiting && drop.time <= 0) drop.step = kFalling;
      if (drop.step == kFalling) Fall(cellView->id, drop);
    }
  }

  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override {
    const Ptr<TileDrop> drop = component->As<TileDrop>();
    if (!drop) return;
    const Vec3 start = BoardScene::PlaceOf(entity->id) + Vec3(0, kHeight, 0);
    drop->effectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_Grid, start);
    BoardScene::NodeOf(drop->effectId)->SetParent(BoardScene::NodeOf(entity->id)->Parent());
    // Sets the position again, because the change of parent may have shifted the copy.
    BoardScene::JumpTo(drop->effectId, start);
    // Reads gridData at once, so it has to be set before the component is added to the entity.
    FormatioUtility::ShowTileIcon(drop->effectId, *drop->gridData);
    ShowOwnIcon(entity->id, false);
    Console::Warning("肉鸽地块启动");
  }

  // Also covers a removal in mid-fall, when the copy is still in the scene.
  void OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) override {
    if (const Ptr<TileDrop> drop = component->As<TileDrop>()) BoardScene::Discard(drop->effectId);
  }

 private:
  using TileDrop = FormationGridAddRougeEffectComponent;
  enum Step { kWaiting, kFalling, kLanded };
  static constexpr float kHeight = 20;
  static constexpr float kFallSpeed = 20;

  static void ShowOwnIcon(int cellViewId, bool shown) {
    BoardScene::Widget<FomationGrid>(cellViewId)->iconLoader->GetNode()->SetActive(shown);
  }

  void Fall(int cellViewId, TileDrop& drop) const {
    TransformComponent& transform = *world->Get<TransformComponent>(drop.effectId);
    // At 20 units per second, a copy that starts at height 20 lands after about one second.
    transform.MoveBy({0, -kFallSpeed * MyTime::fixedDeltaTime(), 0});
    if (transform.pos.y > 0) return;
    drop.step = kLanded;
    BoardScene::Discard(drop.effectId);
    ShowOwnIcon(cellViewId, true);
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_StarUpEffect,
                                    BoardScene::NodeOf(cellViewId)->WorldPosition());
    PlaySound(SoundAssetsEnum::LevelUp);
  }

  EcsMatcher group;
};

REGISTER_SYSTEM(AddGridRogueEffectAniSystem);

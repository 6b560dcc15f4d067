/*
 * Builds small nodes from templates and runs them on the game's clock to check the visual
 * behaviours: material effects, frame animation, the camera, video, shaking and drawing order.
 * Most tests follow one pattern: define a template, instantiate it, set a behaviour going, wait a
 * known time and read the material, picture or position it drives. The waits are matched to the
 * effects' durations, so a change to a duration needs a change to the wait.
 */
#include "battle/presentation/effects/ChangeAppearance.h"
#include "battle/presentation/effects/ChangeGray.h"
#include "battle/presentation/effects/ChangeSkin.h"
#include "battle/presentation/effects/ShakeEffect.h"
#include "battle/presentation/effects/SpriteFlash.h"
#include "battle/presentation/effects/SpriteOrderHandler.h"
#include "battle/presentation/field/BattleScene.h"
#include "battle/presentation/video/UIVideoManager.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/visuals/Camera.h"
#include "engine/scene/visuals/SpriteView.h"
#include "tests/support/GameTest.h"
#include "toolkit/Loader.h"

using SceneBehavioursTest = GameTest;

TEST_F(SceneBehavioursTest, AUnitsEffectsOverlapAndAreGoneWhenItIsPutAway) {
  Templates::Define(
      R"({"Doll": {"SpriteView": {}, "SpriteFlash": {"ani": true}, "ChangeAppearance": {}, "ChangeGray": {},
    "ChangeSkin": {"meshRenderers": ["."], "changeSkinDatas": [{"key": "Red", "material": {"hueShift": 120}}]}}})");
  const Ptr<Node> doll = Templates::Instantiate("Doll");
  // A reference, so the checks below see the values as they are at that moment.
  const Material& look = doll->Get<SpriteView>()->OwnMaterial();
  doll->Get<SpriteFlash>()->Flash(1, 0);
  doll->Get<ChangeAppearance>()->FlashingWhite();
  doll->Get<ChangeGray>()->SetGray(0.5f);
  Wait(0.5);
  doll->Get<ChangeSkin>()->SetSkin("Red");
  // An unknown key must leave the skin as it was, so the hue shift of Red is still 120 below.
  doll->Get<ChangeSkin>()->SetSkin("Unknown");
  EXPECT_NEAR(look.flash, 1, 0.02);
  EXPECT_NEAR(look.glaze, 2 / 3.0, 0.03);
  EXPECT_EQ(look.grey, 0.5f);
  EXPECT_EQ(look.hueShift, 120);

  doll->SetActive(false);
  Step(2);
  // All four effects write to the same material, and hiding the unit must clear every one of them.
  EXPECT_EQ(look.flash + look.glaze + look.grey + look.hueShift, 0);
}

TEST_F(SceneBehavioursTest, FramesThatDoNotLoopStayOnTheLastUntilShownAgain) {
  Templates::Define(R"({"Puff": {"SpriteView": {},
    "EffectFrameAnimator": {"frames": ["Particle/Dot", "Particle/Ring"], "isLooping": false}}})");
  const Ptr<Node> puff = Templates::Instantiate("Puff");
  // Long enough for both frames to have passed; a looping animation could be back at Dot.
  Wait(0.25);
  EXPECT_EQ(puff->Get<SpriteView>()->picture->name, "Ring");
  puff->SetActive(false);
  // Showing the node starts from the first frame at once, without a step in between.
  puff->SetActive(true);
  EXPECT_EQ(puff->Get<SpriteView>()->picture->name, "Dot");
}

TEST_F(SceneBehavioursTest, TheBattleCameraForeshortensNothingAndFindsTheGroundUnderATouch) {
  const Ptr<Camera> camera = Templates::Instantiate("Base_MyGameCamera")->GetInTree<Camera>();
  const Vec3 origin = camera->WorldToScreen({0, 0, 0});
  const float across = camera->WorldToScreen({1, 0, 0}).x - origin.x;
  // One unit up and one unit in depth must each cover as many pixels as one unit across, so
  // lengths on screen compare in all directions.
  EXPECT_NEAR(camera->WorldToScreen({0, 1, 0}).y - origin.y, across, 0.01);
  EXPECT_NEAR(camera->WorldToScreen({0, 0, 1}).y - origin.y, across, 0.01);

  const Vec3 cell(-9.25f, 0, -18.95f);
  // Projects a ground point to the screen and casts it back; it must land where it began.
  EXPECT_LT(Distance(*camera->ScreenToRay(camera->WorldToScreen(cell)).HitGround(), cell), 0.01);
}

TEST_F(SceneBehavioursTest, AVideoThatFailsIsReportedOnceAndItsGlowIsKeptInRange) {
  EXPECT_EQ(UIVideoManager::ResolveWebVideoUrl("assets/King.mp4"), UIVideoManager::ResolveWebVideoUrl("King.mp4"));
  // The scheme is recognised in capitals too, and a full address is passed through unchanged.
  EXPECT_EQ(UIVideoManager::ResolveWebVideoUrl("HTTPS://host/a.mp4"), "HTTPS://host/a.mp4");
  EXPECT_EQ(UIVideoManager::CombineUrl("a\\b//", "/c\\d"), "a/b/c/d");

  const Ptr<ui::Loader> loader = ui::Loader::Create();
  UIVideoManager video(loader, 16, 16);
  video.ChangeVideo("Missing.mp4", 3);
  // The glow of 3 asked for is cut to 1.
  EXPECT_EQ(video.AppliedKey().glowIntensity, 1);
  WaitUntil([this] { return !TakeErrors().empty(); });
  video.ChangeVideo("Missing.mp4");
  Wait(11);
  video.Dispose();
  EXPECT_FALSE(loader->Picture());
}

TEST_F(SceneBehavioursTest, AShakeFadesKeepsItsFirstRestAndEnds) {
  Templates::Define(R"({"Shaker": {"at": [1, 2, 3], "ShakeEffect": {}}})");
  const Ptr<Node> node = Templates::Instantiate("Shaker");
  ShakeEffect& shake = *node->Get<ShakeEffect>();
  const Vec3 rest = node->localPosition;
  shake.BigShake(0.3f, 0.3f, 0, 0.5f, 0.01f);
  Wait(0.2);
  EXPECT_NE(node->localPosition, rest);
  // The first shake still has 0.3 seconds to go, so the node is off its rest here. Taking this
  // position as the new rest would leave it displaced for good.
  shake.BigShake(0.3f, 0.3f, 0, 0.5f, 0.01f);  // From wherever it was shaken to.
  Wait(0.45);
  // With 0.05 of the 0.5 seconds left the offset must be below 0.0675, far less than the full 0.3.
  EXPECT_LT(Distance(node->localPosition, rest), 0.3f * 0.15f * 1.5f) << "it fades towards its end";
  Wait(0.1);
  EXPECT_EQ(node->localPosition, rest);
  EXPECT_FALSE(shake.IsShaking());

  // In this mode the shake does not fade: x jumps by the full 0.3 to one side, then by as much to
  // the other.
  shake.maxMode = true;
  shake.BigShake(0.3f, 0.3f, 0, 1, 0.01f);
  Step();
  const float first = node->localPosition.x - rest.x;
  Step();
  EXPECT_NEAR(std::abs(first), 0.3f, 1e-5f);
  EXPECT_NEAR(node->localPosition.x - rest.x, -first, 1e-5f);
  // Stopping restores the rest position at once, before another step.
  shake.StopShake();
  EXPECT_EQ(node->localPosition, rest);
}

TEST_F(SceneBehavioursTest, DepthSetsTheDrawingOrderUntilAnOrderIsFixedAndTheGroundMaskFadesBothWays) {
  Templates::Define(R"({"Sorted": {"SpriteView": {}, "SpriteOrderHandler": {"target": ".", "list": ["."]},
    "BattleScene": {"mask": "."}}})");
  const Ptr<Node> node = Templates::Instantiate("Sorted");
  SpriteOrderHandler& sorter = *node->Get<SpriteOrderHandler>();
  const Ptr<SpriteView> view = node->Get<SpriteView>();
  // The order is z times -1000, rounded to a whole number: 2.5 gives -2500, and -0.0004 gives 0.4
  // and so 0.
  for (const auto& [z, order] : {std::pair{2.5f, -2500}, {-0.0004f, 0}}) {
    node->localPosition.z = z;
    Step(2);
    EXPECT_EQ(view->order, order) << z;
  }
  sorter.useOrder = 7;
  Step(2);
  EXPECT_EQ(view->order, 7);
  // Going back to depth must take effect again, so z 1 gives -1000 and the fixed 7 is dropped.
  sorter.useOrder = SpriteOrderHandler::kByDepth;
  node->localPosition.z = 1;
  Step(2);
  EXPECT_EQ(view->order, -1000);

  BattleScene& ground = *node->Get<BattleScene>();
  const Material& mask = view->OwnMaterial();
  ground.ShowMaskGround();
  Wait(0.25);
  // Half shown after 0.25 seconds, so hiding starts from about 0.5 and is done within the 0.3
  // seconds that follow.
  EXPECT_NEAR(mask.alpha, 0.5f, 0.04f);
  ground.HideMaskGround();
  Wait(0.3);
  EXPECT_EQ(mask.alpha, 0);
}

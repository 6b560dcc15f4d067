/*
 * Draws small scenes and compares single pixels of the captured picture with the expected colours.
 * The constructor defines a camera that looks down at the origin and two dots, of which Blue is
 * Red with another colour; Place then builds a test's own template on top of these. Without other
 * placing a dot lands in the middle of the screen, where PixelAt looks by default. The remaining
 * tests cover drawing into the UI, particle counts over time, and the sample scene.
 */
#include "engine/scene/visuals/SceneDrawing.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/visuals/Camera.h"
#include "engine/scene/visuals/Particles.h"
#include "engine/scene/visuals/SpriteView.h"
#include "engine/window/Application.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

class SceneDrawingTest : public EngineTest {
 protected:
  SceneDrawingTest() {
    Templates::Define(R"({
      "Eye": {"angles": [45, 0, 0], "/Camera": {"at": [0, 0, -30], "Camera": {}}},
      "Red": {"billboard": true, "SpriteView": {"picture": "Particle/Dot", "color": "#ff0000"}},
      "Blue": {"extends": "Red", "SpriteView": {"color": "#0000ff"}}
    })");
    Templates::Instantiate("Eye");
  }

  // The definition is spliced in as JSON text, and each call defines "Placed" anew; the templates
  // from the constructor stay usable in it.
  Ptr<Node> Place(const std::string& definition) {
    Templates::Define(R"({"Placed": )" + definition + "}");
    return Templates::Instantiate("Placed");
  }
  Pixel PixelAt(Vec2i at = {360, 640}) { return engine->Capture().At(at.x, at.y); }
};

TEST_F(SceneDrawingTest, SortsByLayerOrderGroupAndDistance) {
  // Each case puts red on top for another reason: it is nearer; its order outweighs distance;
  // blue's layer outweighs blue's higher order; blue's group sorts as a whole by its order of -1,
  // whatever layer blue has inside; within one group the later child wins although it is farther
  // away; an inactive node is not drawn.
  const std::string redInFront[] = {
      R"({"/a": "Red", "/b": {"extends": "Blue", "at": [0, 0, 0.1]}})",
      R"({"/a": {"extends": "Red", "at": [0, 0, 0.1], "SpriteView": {"order": 100000}}, "/b": "Blue"})",
      R"({"/a": "Red", "/b": {"extends": "Blue", "SpriteView": {"layer": "Gear", "order": 5}}})",
      R"({"/a": "Red", "/g": {"SortGroup": {"order": -1}, "/b": {"extends": "Blue", "SpriteView": {"layer": "Hud"}}}})",
      R"({"SortGroup": {}, "/b": "Blue", "/a": {"extends": "Red", "at": [0, 0, 0.1]}})",
      R"({"/a": "Red", "/b": {"extends": "Blue", "active": false}})",
  };
  for (const std::string& definition : redInFront) {
    const Ptr<Node> node = Place(definition);
    EXPECT_EQ(PixelAt(), kRed) << definition;
    node->Destroy();
  }
}

TEST_F(SceneDrawingTest, DrawingProjectionAndRaysAgree) {
  // The point has y = 0 so that the ray can find it again on the ground, and lies off the centre
  // so that a mirrored axis would show.
  const Vec3 world(5, 0, 9);
  Templates::Instantiate("Red")->localPosition = world;
  const Ptr<Camera> camera = Camera::Main();
  camera->size = 20;
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreen(world);
    EXPECT_GT(screen.x, 400);
    EXPECT_GT(screen.y, 700);
    EXPECT_EQ(PixelAt(Screen::FlipY(screen)), kRed);
    EXPECT_LT(Distance(camera->ScreenToRay(screen).HitGround().value(), world), 1e-3f);
  }
}

TEST_F(SceneDrawingTest, TheUiShowsAHostedNodeAndACamerasTexture) {
  const Ptr<Node> hosted = Templates::Instantiate("Blue");
  hosted->localPosition.y = 1;
  SceneDrawing::TakeIntoUi(hosted);
  const Ptr<Node> red = Templates::Instantiate("Red");
  red->localScale = Vec3(20);
  const auto target = Camera::Main()->target = Texture::Target(64, 64);
  Application::onDraw.Add(scope, [&](Batcher& batcher) {
    SceneDrawing::DrawInUi(*hosted, batcher, Placement::Move({100, 100}), {});
    batcher.DrawSprite(*Sprite::Of(target), {}, {200, 200, 64, 64});
  });

  const Image picture = engine->Capture();
  // UI rows count downwards, so the node's height of 1 puts it above the point (100, 100) where it
  // is placed.
  EXPECT_EQ(picture.At(100, 50), kBlue);
  EXPECT_EQ(picture.At(232, 232), kRed);
  // The main camera now draws into the texture, so the middle of the screen stays empty.
  EXPECT_EQ(picture.At(360, 640), kBlack);
}

TEST_F(SceneDrawingTest, ParticlesAreBornDieAndStartAgainWithTheirNode) {
  const Ptr<Node> node = Place(R"({"Particles": {"burst": 5, "rate": 10, "duration": 0.5, "life": 1}})");
  const Ptr<Particles> particles = node->Get<Particles>();
  Wait(0.9);
  // The burst gives 5 and half a second at a rate of 10 gives 5 more; at 0.9 none has reached its
  // life of 1. The last is born by 0.5 and gone by 1.5, before the check at 1.6.
  EXPECT_EQ(particles->Count(), 10);
  Wait(0.7);
  EXPECT_FALSE(particles->IsPlaying());

  node->SetActive(false);
  node->SetActive(true);
  Step();
  particles->Stop();
  Wait(0.5);
  EXPECT_EQ(particles->Count(), 5);
}

TEST_F(SceneDrawingTest, TheSampleSceneMovesAndTakesOneDrawCall) {
  Scene::Load("Sample");
  const Image before = engine->Capture();
  Wait(0.2);
  EXPECT_FALSE(engine->Capture().pixels == before.pixels);
  EXPECT_EQ(engine->CountDrawing().drawCalls, 1);
}

}  // namespace

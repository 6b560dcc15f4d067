/*
 * Checks clip playback in two forms: ClipPlayer, which moves a template's child nodes, and
 * Skeleton, which moves a rig's bones and draws them. Both use the one clip set defined in the
 * fixture. Values are read from nodes and tracks, or from pixels of a captured frame.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Templates.h"
#include "tests/support/EngineTest.h"

namespace {

class ClipTest : public EngineTest {
 protected:
  ClipTest() {
    // A list of keys is spread over the clip's length, while an object gives each key its time.
    // "absent" matches no node or bone here and must do no harm.
    ClipSet::Library().Define(R"({"test": {
      "Rise": {"length": 1, "ease": "Linear", "arm.y": [0, 100], "arm.alpha": {"0.5": 1, "1": 0.5}},
      "Swell": {"length": 2, "loop": true, "arm.scale": 3, "absent.x": 1}
    }})");
    Rig::Library().Define(R"({"test": {
      "clips": "test", "$color": "#ff0000", "skins": {"Blue": {"$color": "#0000ff"}},
      "parts": {"hand": {"on": "arm", "at": [100, 0], "picture": "Particle/Dot", "color": "$color"}, "arm": {}}
    }})");
    Templates::Define(R"({
      "Doll": {"Skeleton": {"rig": "test"}, "Camera": {"orthographic": true, "size": 20}},
      "Prop": {"ClipPlayer": {"clips": "test"}, "/arm": {"at": [1, 2], "scale": 2}}
    })");
  }
};

TEST_F(ClipTest, MovesNodesFromTheirRestAndLeavesOtherChannelsToTheGame) {
  const Ptr<Node> prop = Templates::Instantiate("Prop");
  const Ptr<Node> arm = prop->Find("arm");
  const Ptr<ClipPlayer> player = prop->Get<ClipPlayer>();
  player->Play();
  arm->localPosition.x = 9;
  Wait(0.5);
  // Clip values add to the rest position: y is 2 + 100 / 2 = 52. No channel drives x, so the
  // game's 9 stays.
  EXPECT_LT(Distance(arm->localPosition, Vec3(9, 52, 0)), 1e-3f);
  Wait(1);
  EXPECT_EQ(arm->tint.a, 0.5f);
  EXPECT_FALSE(player->IsPlaying());

  player->CrossFade("Swell", 0.1f);
  Wait(0.1);
  // Scale multiplies the rest scale, so the clip aims at 2 * 3 = 6, and 4 is halfway there from 2.
  EXPECT_NEAR(arm->localScale.x, 4, 1e-3f);
  Wait(3);
  EXPECT_EQ(arm->localScale, Vec3(6, 6, 2));
  // Swell does not drive y or alpha, so both return to rest; z kept its scale of 2 above for the
  // same reason.
  EXPECT_EQ(arm->localPosition, Vec3(9, 2, 0));
  EXPECT_EQ(arm->tint.a, 1);
  EXPECT_TRUE(player->IsPlaying("Swell"));
}

TEST_F(ClipTest, ATrackQueuesFreezesAndRestarts) {
  const Ptr<Skeleton> figure = Templates::Instantiate("Doll")->Get<Skeleton>();
  figure->speed = 2;
  figure->Play("Rise", false);
  figure->Queue("Swell", true);
  Wait(0.45);
  EXPECT_EQ(figure->Current()->Name(), "Rise");
  Wait(1.3);
  EXPECT_EQ(figure->Current()->Name(), "Swell");
  // At speed 2, 1.75 seconds are 3.5 of clip time. Rise takes 1, and the remaining 2.5 in a
  // 2-second loop leave 0.5.
  EXPECT_NEAR(figure->Current()->ClipTime(), 0.5f, 0.05f);

  figure->Play("Swell", true)->speed = 0;
  // An unknown clip gives null and one logged error, and the current track stays.
  EXPECT_FALSE(figure->Play("Unknown", true));
  Wait(1);
  EXPECT_EQ(figure->Current()->time, 0);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ClipTest, AFigureIsDrawnWithItsClipBoneSkinAndFlip) {
  const Ptr<Skeleton> figure = Templates::Instantiate("Doll")->Get<Skeleton>();
  // Offsets count from the middle of the picture, (360, 640); rows run downwards, so up is
  // subtracted.
  const auto seenAt = [this](int right, int up) { return engine->Capture().At(360 + right, 640 - up); };
  EXPECT_EQ(seenAt(100, 0).r, 255);

  figure->flipX = true;
  figure->SetSkin("Blue");
  EXPECT_EQ(seenAt(-100, 0).b, 255);

  figure->FindBone("arm")->rotation = 90;
  figure->Play("Rise", false)->time = 0.5f;
  // The turn puts the hand 100 above the arm, and Rise at half its length lifts the arm by 50,
  // hence 150.
  EXPECT_EQ(seenAt(0, 150).b, 255);
}

}  // namespace

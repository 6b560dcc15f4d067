/*
 * Checks how assets are shared, found and loaded in batches: an asset lives as long as a handle
 * holds it, addresses cannot lead out of the asset folder, and a batch loads in steps.
 */
#include "engine/assets/AssetBatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Templates.h"
#include "tests/support/EngineTest.h"

namespace {

class AssetsTest : public EngineTest {};

TEST_F(AssetsTest, AnAssetIsSharedWhileHeld) {
  AssetHandle held = Assets::Load("settings.json");
  EXPECT_TRUE(held->text.starts_with("{"));
  EXPECT_EQ(Assets::Load("settings.json"), held);
  held.reset();
  EXPECT_FALSE(Assets::IsLoaded("settings.json"));
}

TEST_F(AssetsTest, AddressesStayInsideTheAssetFolder) {
  for (const char* address : {"../build.ninja", "rigs/../../build.ninja", "/etc/passwd", "", "rigs"})
    EXPECT_FALSE(Assets::Exists(address)) << address;
  EXPECT_EQ(Assets::ReadText("gone.json"), "");
  // This one error is from ReadText; the refusals by Exists above log nothing.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("gone.json")));
}

TEST_F(AssetsTest, ABatchSpreadsOverFramesUnlessAllIsLoaded) {
  std::vector<std::string> addresses;
  for (int i = 0; i < 200; ++i) {
    // The address Game/Prefab/Units/7/Body.prefab leads to the template Units_7_Body. Doubled
    // braces are fmt's way to write single ones.
    Templates::Define(fmt::format(R"({{"Units_{}_Body": {{}}}})", i));
    addresses.push_back(fmt::format("Game/Prefab/Units/{}/Body.prefab", i));
  }
  addresses.push_back("Game/Prefab/Gone.prefab");

  AssetBatch batch(addresses);
  EXPECT_FALSE(batch.Step());
  EXPECT_GT(batch.Progress(), 0);
  EXPECT_TRUE(batch.Step());
  EXPECT_THAT(batch.Missing(), testing::ElementsAre(addresses.back()));
  EXPECT_EQ(batch.Loaded()[7]->Prototype()->templateName, "Units_7_Body");
  // The first batch still holds its assets, so a second one has nothing to load and finishes in
  // one step.
  EXPECT_TRUE(AssetBatch(addresses).Step());
}

}  // namespace

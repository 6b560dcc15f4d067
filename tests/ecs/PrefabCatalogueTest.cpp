/*
 * Checks the catalogue that turns prefab names into asset addresses: a listed name gives its full
 * path, an unlisted one gives empty text, and loading by folder queues a fixed number of
 * resources.
 */
#include <gtest/gtest.h>

#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/factory/PrefabRes.h"
#include "kernel/resources/ResDataCreator.h"

namespace {

TEST(PrefabCatalogueTest, OnlyCataloguedNamesHaveAnAddress) {
  EXPECT_EQ(PrefabRes::GetRes(PrefabName::Base_MyRule), "Assets/_GameProj/GameRes/Prefab/Base/MyRule.prefab");
  EXPECT_EQ(PrefabRes::GetRes("Base_MyUnits_10003_BetterBullet_Save"),
            "Assets/_GameProj/GameRes/Prefab/Base/MyUnits/10003/BetterBullet_Save.prefab");
  // The match is exact: base_myrule differs from a listed name only in case, and still gives empty
  // text.
  for (const char* name : {"", "base_myrule", "UI_Draw4"}) EXPECT_EQ(PrefabRes::GetRes(name), "") << name;
}

TEST(PrefabCatalogueTest, AFolderQueuesItsOwnTemplates) {
  for (const auto& [folder, count] : {std::pair{"Base", 388u}, {"Chapter7", 14u}, {"Kings", 24u}, {"UI", 9u}}) {
    ResDataCreator loader(ResTag::kGame);
    EcsPrefabUtility::LoadAllPrefabRes(loader, folder);
    EXPECT_EQ(loader.resList.size(), count) << folder;
  }
}

}  // namespace

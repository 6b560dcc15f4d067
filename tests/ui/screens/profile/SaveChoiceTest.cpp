/*
 * Offers a choice between the running save and an altered copy of it, then checks the cards, the
 * confirmation step and the result of keeping the local save.
 */
#include "config/DataModule.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "tests/support/GameTest.h"

class SaveChoiceTest : public GameTest {
 protected:
  SaveChoiceTest() { Set("IsGuidance", "false"); }

  /// Another device's save: this one with a different stage and gem count.
  static std::shared_ptr<UserData> CloudCopy(const std::string& stageId, int gems) {
    // Going through JSON gives a document of its own, so the changes below do not touch the
    // running save.
    std::shared_ptr<UserData> copy = ParseUserData(UserDataToJson(UserDoc())).document;
    copy->levelProgress.nowLevelID = stageId;
    // Changes an existing gem entry but adds none, which is why the test grants gems before it
    // makes a copy.
    for (const auto& item : copy->itemList) {
      if (item->uuid == "Gem") item->count = gems;
    }
    return copy;
  }

  static void Offer(std::shared_ptr<UserData> cloud) {
    UICommon_Utility::ShowSignSaveSelectUI(DataModule::Instance()->GetUser()->GetData(), std::move(cloud));
  }
};

TEST_F(SaveChoiceTest, TheCardsShowEachSaveAndKeepingTheLocalOneLosesNothing) {
  Drive("grant Gem_5");
  const std::string localStage = UserDoc().levelProgress.nowLevelID;
  // The card shows 23 for stage 10023, and 0 for an id that is too short or not a number.
  for (const auto& [stageId, shown] : {std::pair{"10023", "23"}, {"1002", "0"}, {"1002x", "0"}}) {
    Offer(CloudCopy(stageId, 70));
    Drive("wait 1\nexpect SignSaveSelectUI.m_saveCubeCloud.m_List[0].m_tInfo " + std::string(shown));
    Drive("expect SignSaveSelectUI.m_saveCubeCloud.m_List[2].m_tInfo 70");
    Drive("expect SignSaveSelectUI.m_saveCubeLocal.m_List[2].m_tInfo 5");
    Drive("expect SignSaveSelectUI.m_saveCubeCloud.m_List[4].m_tInfo 1");
    // Choosing the cloud save and cancelling must leave no trace: the confirmation card has to
    // show 5 gems, not 70, once the local save is chosen.
    Drive("tap SignSaveSelectUI.m_saveCubeCloud.m_selectBtn\ntap SignSaveSelectUI.m_SelectBtn");
    Drive("expect SignSaveSelectUI.m_saveCubeSure.m_List[2].m_tInfo 70\ntap SignSaveSelectUI.m_CancelBtn");
    Drive("tap SignSaveSelectUI.m_saveCubeLocal.m_selectBtn\ntap SignSaveSelectUI.m_SelectBtn");
    Drive("expect SignSaveSelectUI.m_saveCubeSure.m_List[2].m_tInfo 5");
    // The last round stays at the confirmation, which the tap on the sure button below needs.
    // Wrapping the id in a string compares the text and not the pointers.
    if (stageId != std::string("1002x")) Drive("tap SignSaveSelectUI.m_closeBtn\nwait 3");
  }

  Drive("tap SignSaveSelectUI.m_SureBtn\nwait 2");
  EXPECT_FALSE(IsShown("SignSaveSelectUI"));
  EXPECT_EQ(UserDoc().levelProgress.nowLevelID, localStage);
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Gem"), 5);
}

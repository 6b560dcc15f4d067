// What the player is told while the save cannot be written, and before quitting on progress that is not saved.
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "engine/window/Engine.h"
#include "kernel/ui/global/DialogUI.h"
#include "kernel/ui/global/SaveNoticeUI.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "tests/support/GameTest.h"
#include "views/UI_BaseDialogUI.h"
#include "views/UI_SaveNoticeUI.h"

namespace {

class SaveNoticeTest : public GameTest {
 protected:
  /// Every write of the store fails, as on a disk that has turned read-only, until the returned file is dropped.
  static std::unique_ptr<Database> RefuseWrites() {
    auto file = std::make_unique<Database>(KeyValueStore::Instance().Folder() / "store.db");
    file->Run("CREATE TRIGGER refuse BEFORE UPDATE ON entries BEGIN SELECT RAISE(FAIL, 'refused'); END");
    return file;
  }

  static bool IsQuitting() { return Engine::Current()->IsQuitting(); }
};

TEST_F(SaveNoticeTest, ANoticeStaysWhileSavesFailAndQuittingAsksFirst) {
  std::unique_ptr<Database> file = RefuseWrites();
  UserItemData_Utility::GrantRewardKeys({"Gem_10"});
  Wait(0.2);
  ASSERT_EQ(TakeErrors().size(), 1u);  // The failure is logged once.
  ASSERT_TRUE(IsShown("SaveNoticeUI"));
  EXPECT_EQ(GetUI<SaveNoticeUI>()->view->m_text->Text(), "Not saved: the save cannot be written");

  Application::Close();
  Wait(0.2);
  EXPECT_FALSE(IsQuitting());
  ASSERT_TRUE(IsShown("DialogUI"));
  EXPECT_EQ(GetUI<DialogUI>()->view->m_window->m_info->Text(), "Your latest progress is not saved yet. Quit anyway?");
  Drive("tap DialogUI.m_window.m_NoBtn");
  EXPECT_FALSE(IsQuitting());

  file->Run("DROP TRIGGER refuse");
  Wait(0.2);
  EXPECT_FALSE(IsShown("SaveNoticeUI"));
  Application::Close();
  EXPECT_TRUE(IsQuitting());
}

TEST_F(SaveNoticeTest, TheQuestionLetsThePlayerQuitAnyway) {
  const std::unique_ptr<Database> file = RefuseWrites();
  UserItemData_Utility::GrantRewardKeys({"Gem_10"});
  Wait(0.2);
  TakeErrors();
  Application::Close();
  Wait(0.2);
  Drive("tap DialogUI.m_window.m_YesBtn");
  EXPECT_TRUE(IsQuitting());
}

// The notice is kept with the salvage, so that a game that ends before the player has answered it, killed or closed,
// tells it again at the next start; once answered, it is not told again.
TEST_F(SaveNoticeTest, WhatReadsOfADamagedStoreGoesOnAndThePlayerIsToldUntilTheyHaveSeenIt) {
  constexpr int kPageSize = 4096;
  constexpr int kKeyIndexPage = 3;
  const int gems = UserItemData_Utility::GetItemCount("Gem") + 777;
  UserItemData_Utility::GrantRewardKeys({"Gem_777"});
  engine.reset();
  std::string bytes = dataFolder.Read("store.db");
  bytes.replace((kKeyIndexPage - 1) * kPageSize, kPageSize, kPageSize, '\x5a');
  dataFolder.Write("store.db", bytes);
  Relaunch();
  engine.reset();  // Before the notice is answered.
  ASSERT_TRUE(std::filesystem::exists(dataFolder.Path() / "store.db.damaged-1"));

  Relaunch();
  Wait(0.2);
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Gem"), gems);
  ASSERT_TRUE(IsShown("DialogUI"));
  EXPECT_THAT(GetUI<DialogUI>()->view->m_window->m_info->Text(), testing::StartsWith("Your save was damaged. All"));
  Drive("tap DialogUI.m_window.m_OKBtn");
  Wait(0.5);
  EXPECT_FALSE(IsShown("DialogUI"));

  engine.reset();
  Relaunch();
  Wait(0.5);
  EXPECT_FALSE(IsShown("DialogUI"));
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Gem"), gems);
}

}  // namespace

// A save that names what the tables lack, or holds levels and counts beyond them, loads and every lobby screen opens.
#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/units/HeroData.h"
#include "engine/store/KeyValueStore.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/save/UserDataTableCheck.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/LobbyTour.h"
#include "tests/support/PlayerTest.h"

namespace {

using UserDataTableCheck::SetAsideItems;

constexpr std::string_view kTask = "AchievementPassChapter";

// Each test changes the stored document through RelaunchOn, which starts the game again on it,
// then reads the result back through UserDoc() and the set-aside list.
class SaveTableCheckTest : public PlayerTest {
 protected:
  // Set in the constructor because it runs before SetUp, and so before PlayerTest::SetUp.
  SaveTableCheckTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  // The cases rely on these grants: they dereference Item("10003") and Item("Gem") without a null
  // check.
  void SetUp() override {
    PlayerTest::SetUp();
    Grant({"Hero_10003_1", "King_11002_1", "FunGear_20002_1", "Gem_100"});
  }

  // Adds the task when the list has none with this id. The reference is to the shared object, not
  // to the list slot, so it stays valid if the list grows.
  static UserTaskData& Task(UserData& document) {
    for (const auto& task : document.taskList) {
      if (task->id == kTask) return *task;
    }
    return *document.taskList.emplace_back(std::make_shared<UserTaskData>(UserTaskData{.id = std::string(kTask)}));
  }

  /// Changes the stored save and starts the game on it.
  void RelaunchOn(const std::function<void(UserData&)>& change) {
    // The flush has to come between the edit and the relaunch, so that the new start reads the
    // changed document from the store.
    change(EditUserDoc());
    KeyValueStore::Instance().Flush();
    Relaunch();
  }

  // Null when no item has this uuid. The default argument is evaluated at each call, so a lookup
  // after a relaunch searches the document loaded by then.
  static ItemPtr Item(std::string_view uuid, const UserData& document = UserDoc()) {
    return FindItem(document.itemList, [&](const UserItemData& item) { return item.uuid == uuid; });
  }

  static void Add(UserData& document, UserItemData item) {
    document.itemList.push_back(std::make_shared<UserItemData>(std::move(item)));
  }
};

TEST_F(SaveTableCheckTest, OddDocumentsLoadAndEveryLobbyScreenOpensOnThem) {
  const struct {
    const char* name;
    std::function<void(UserData&)> change;
    std::function<void()> expect;
  } cases[] = {
      {"an unknown hero",
       [](UserData& document) {
         Add(document, {.type = "Hero", .tableID = "99999", .uuid = "99999"});
         // Only the unknown id may go: its slot becomes empty while the separators stay, so 10002
         // keeps its position.
         document.heroGroup.groups[0] = "|99999|10002|Lock|Lock";
       },
       [] {
         EXPECT_FALSE(Item("99999"));
         EXPECT_EQ(UserDoc().heroGroup.groups[0], "||10002|Lock|Lock");
       }},
      {"an unknown table id", [](UserData& document) { Item("10003", document)->tableID = "99998"; },
       [] { EXPECT_FALSE(Item("10003")); }},
      {"a gear without a uuid",
       [](UserData& document) { Add(document, {.type = "FunGear", .tableID = "20003", .level = 1}); },
       [] { EXPECT_FALSE(Item("")); }},
      {"castle levels beyond their tables",
       [](UserData& document) {
         // One level lies above its table and one below: the first must end on a level that has a
         // row, and -5 must become 1.
         document.castle.hpLevel = 100000;
         document.castle.level = -5;
       },
       [] {
         EXPECT_TRUE(CastleHpLvDataHandler::Instance().GetByLevel(UserDoc().castle.hpLevel));
         EXPECT_EQ(UserDoc().castle.level, 1);
       }},
      {"no gear slots", [](UserData& document) { document.funGear.battleFunGears.clear(); },
       [] { EXPECT_EQ(UserDoc().funGear.battleFunGears.size(), 4u); }},
      {"negative counts",
       [](UserData& document) {
         Item("Gem", document)->count = -50;
         Task(document).getIndex = -3;
         Task(document).count = -2;
       },
       [] {
         // The item itself must survive with a count of 0, since the pointer is dereferenced here.
         EXPECT_EQ(Item("Gem")->count, 0);
         EXPECT_EQ(Task(UserDoc()).getIndex, 0);
         EXPECT_EQ(Task(UserDoc()).count, 0);
       }},
  };
  for (const auto& odd : cases) {
    SCOPED_TRACE(odd.name);
    const ConsoleLines log;
    // Taken before the change, so that the end of the pass can restore it and no case starts on
    // the damage of the one before.
    const std::string before = UserDataToJson(UserDoc());
    RelaunchOn(odd.change);
    // Checked before the lobby tour, which could itself change the document.
    odd.expect();
    EXPECT_TRUE(Contains(log.text, "The save")) << log.text;
    Drive(kLobbyTour);
    User().SetData(ParseUserData(before).document);
    // The set-aside list has its own key, so restoring the user document does not clear it.
    WriteSubDocument(UserDataTableCheck::kSetAsideKey, SetAsideItems{});
  }
}

TEST_F(SaveTableCheckTest, WhatIsSetAsideIsKeptInTheSaveAndComesBackOnceTheTablesKnowIt) {
  RelaunchOn([](UserData& document) { Add(document, {.type = "Hero", .tableID = "99999", .uuid = "99999"}); });
  const auto setAside = ReadSubDocument<SetAsideItems>(UserDataTableCheck::kSetAsideKey).items;
  // An assertion rather than an expectation, because the next line indexes the first element.
  ASSERT_EQ(setAside.size(), 1u);
  EXPECT_EQ(setAside[0]->uuid, "99999");

  // As a content update would, by naming a hero that the tables have.
  RelaunchOn([](UserData&) {
    // Edits the set-aside list, not the user document, but inside the callback so that it precedes
    // the flush and relaunch. Both ids change because Item() searches by uuid while the tables are
    // asked by table id.
    EditSubDocument<SetAsideItems>(UserDataTableCheck::kSetAsideKey,
                                   [](SetAsideItems& kept) { kept.items[0]->uuid = kept.items[0]->tableID = "10004"; });
  });
  ASSERT_TRUE(Item("10004"));
  // Once returned, the hero must leave the list, or it would be held in both places.
  EXPECT_TRUE(ReadSubDocument<SetAsideItems>(UserDataTableCheck::kSetAsideKey).items.empty());
}

}  // namespace

/*
 * Checks how the player's save is written, read back, repaired and uploaded. Most tests change the
 * live document or plant a text in the key-value store, load again through LoadAt, Relaunch or
 * LoadData, and compare the document, the stored text or the log with what was expected. The live
 * document, the store and the clock are shared by the helpers, so the order of calls matters: a
 * text has to be planted before the load that reads it, and a log has to be captured before the
 * action that writes to it.
 */
#include "config/tables/shop/ShopData.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/KernelContr.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/save/SaveGenerations.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "services/requests/NetModule.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class SaveTest : public PlayerTest {
 protected:
  static KeyValueStore& Store() { return KeyValueStore::Instance(); }
  static std::string StoredText() { return Store().GetText(UserDataHandler::userSaveKey); }
  /// Stores the text as the game stores a save, with its checksum, so that the load reads it.
  static void StoreSave(const std::string& text) {
    Store().SetText(UserDataHandler::userSaveKey, text);
    // The check is made from the same string that was just stored; a check of another text would
    // not match the save.
    SaveGenerations::WriteCheck(UserDataHandler::userSaveKey, text);
  }
};

TEST_F(SaveTest, AFirstStartBuildsACurrentSaveThatTheSecondLeavesAlone) {
  // Version 8 is what a newly built save carries, so a second load has no older version to bring
  // forward.
  EXPECT_EQ(GetUserKVData("UserDataVersion")->l, 8);
  EXPECT_TRUE(UserFundData_Utility::GetIsNewPlayer());
  EXPECT_EQ(UserDoc().levelProgress3.nowLevelID, "30001");

  Grant({"Holiday1Currency1_7"});  // A migration would wipe these.
  LoadAt(Now());
  EXPECT_EQ(Owned("Holiday1Currency1"), 7);
}

TEST_F(SaveTest, GrantsAndSpendsSurviveARestartInTheSameFrame) {
  const int before = Owned("Gem");
  Grant({"Gem_100"});
  // No Step separates the grant, the spending and the restart, so both changes have to outlive a
  // frame that never ended. The sum is 100 - 30 = 70 above the start, and the 5 granted by the
  // script make it 75 after the second launch.
  UserItemData_Utility::ReduceUserItemCount("Gem", 30);
  KernelContr::Restart();
  Drive(fmt::format("expect-item Gem {}\ngrant Gem_5", before + 70));
  Relaunch();
  EXPECT_EQ(Owned("Gem"), before + 75);
}

TEST_F(SaveTest, AKillLosesOnlyTheFrameThatItInterrupts) {
  Grant({"Pickaxe_10"});
  // Ends the frame of the grant, so 10 pickaxes reach the store. The spending of 3 below belongs
  // to a frame that is still open when the folder is copied, which is why 10 and not 7 are
  // expected.
  Step();
  UserItemData_Utility::ReduceUserItemCount("Pickaxe", 3);

  // The copy's own file is renamed into place on the store's worker, which would race the folder's copy.
  SaveGenerations::FinishWriting();
  const TemporaryFolder leftBehind;
  std::filesystem::copy(Store().Folder(), leftBehind.Path());
  // A second store on the copied folder plays the next process: it sees just what was on disk, not
  // what the running store holds in memory.
  KeyValueStore recovered;
  ASSERT_FALSE(recovered.Open(leftBehind.Path()));
  User().SetData(ParseUserData(recovered.GetText(UserDataHandler::userSaveKey)).document);
  EXPECT_EQ(Owned("Pickaxe"), 10);
}

TEST_F(SaveTest, ReadsBackWhatItWrote) {
  // The record gathers values that a round trip easily damages: quotes that need escaping, text
  // outside ASCII, a fraction with no exact binary form, an empty string in a list and the largest
  // 64-bit integer.
  SetUserKVData({"Everything", "\"quoted\" 齿轮", 0.1f, {"a", ""}, INT64_MAX});
  const std::string text = StoredText();
  // Comparing whole texts also catches a changed field order or number format, which comparing
  // documents would miss.
  EXPECT_EQ(UserDataToJson(*ParseUserData(text).document), text);
}

TEST_F(SaveTest, AnUnreadableSaveIsReportedAndKeptWhileItsCopyGoesOn) {
  ConsoleLines log;
  const std::string good = StoredText();
  // The cases are a text cut in half, a number among the item records, very deep nesting, an
  // invalid UTF-8 byte, documents without content, and parts of the wrong kind. In the last three
  // the real content moves under the unknown key "x", so the text remains well-formed JSON and
  // just the kind of the named field is wrong.
  const std::string broken[] = {
      good.substr(0, good.size() / 2),
      ReplaceAll(good, R"("itemList":[)", R"("itemList":[7,)"),
      std::string(100000, '['),
      "{\"name\":\"\xff\"}",
      "{}",
      "null",
      ReplaceAll(good, R"("itemList":[)", R"("itemList":null,"x":[)"),
      ReplaceAll(good, R"("itemList":[)", R"("itemList":{},"x":[)"),
      ReplaceAll(good, R"("castle":{)", R"("castle":null,"x":{)"),
  };
  for (const std::string& text : broken) {
    StoreSave(text);
    LoadAt(Now());
    // The exchange empties the captured warnings, so a warning from one round cannot satisfy the
    // next.
    EXPECT_TRUE(Contains(std::exchange(log.warnings, ""), "it cannot be read")) << text.substr(0, 40);
    EXPECT_TRUE(ParseUserData(StoredText()).document);
  }
  // The first text is kept under the plain key and later ones under a number that starts at 2, so
  // index 1 is found under "_2" and index 8 under "_9". None may overwrite another. Comparing
  // inside EXPECT_TRUE keeps a failure from printing the 100000 brackets.
  for (size_t i = 0; i < std::size(broken); ++i) {
    EXPECT_TRUE(Store().GetText("SaveUserData_Unreadable" + (i ? "_" + ToText(i + 1) : "")) == broken[i]) << i;
  }
}

TEST_F(SaveTest, NullsInListsAndUnknownFieldsDoNoHarm) {
  // Null entries are dropped and the unknown "future" field is passed over. Neither counts as lost
  // data, hence no backup is expected below.
  StoreSave(R"({"future": 1, "taskList": [null],
    "itemList": [null, {"uuid": "Gem", "type": "Gem", "count": 9}], "kvDatas": [null, {"key": "A"}],
    "levelProgress": {"nowLevelID": "10001", "unLockLevels": ["10001"]}, "heroGroup": {"groups": ["||Lock|Lock|Lock"]}})");
  LoadAt(Now());
  EXPECT_EQ(Owned("Gem"), 9);
  EXPECT_FALSE(Store().Has(UserDataHandler::kBackupKey));
}

TEST_F(SaveTest, AValueThatCannotBeReadTakesItsDefaultWhileTheRestLoadsAndTheTextIsKept) {
  const ConsoleLines log;
  // The values are a fraction, a number one above the 32-bit maximum of 2147483647, a quoted
  // number, a null, and a time too large for getIndex. A null here is an error, unlike a null
  // entry in a list.
  const std::string bad[] = {R"("count": 1.5)", R"("count": 2147483648)", R"("count": "7")", R"("count": null)",
                             R"("count": 0, "getIndex": 4102444800)"};
  for (const std::string& value : bad) {
    // The same fragment goes into the second item and into the only task, while the Gem record
    // before it stays good and shows that one bad value does not spoil its neighbours.
    const std::string text = R"({"itemList": [{"uuid": "Gem", "type": "Gem", "count": 9},
      {"uuid": "Coin", "type": "Coin", )" +
                             value + R"(}], "taskList": [{"id": "Day_1", )" + value + R"(}],
      "levelProgress": {"nowLevelID": "10001", "unLockLevels": ["10001"]}, "heroGroup": {"groups": ["||Lock|Lock|Lock"]}})";
    StoreSave(text);
    LoadAt(Now());
    EXPECT_EQ(Owned("Gem"), 9) << value;
    EXPECT_EQ(Owned("Coin"), 0) << value;
    EXPECT_TRUE(Store().GetText(UserDataHandler::kBackupKey) == text) << value;
    // Without this, the backup of an earlier round would still be there, and the next check would
    // not show that a new one was written.
    Store().Delete(UserDataHandler::kBackupKey);
  }
  // Messages name the path with indexes from 0: Coin is the second item, so it appears as
  // itemList[1].
  EXPECT_TRUE(Contains(log.text, "itemList[1].count: expected a whole number")) << log.text;
  EXPECT_TRUE(Contains(log.text, "taskList[0].getIndex: 4102444800 is out of range")) << log.text;
}

TEST_F(SaveTest, AbsurdLevelsInASeatedHeroLoadAtOnce) {
  const std::string seated = ReplaceAll(StoredText(), R"("rare":1,"level":1,"uuid":"10002")",
                                        R"("rare":2147483647,"level":2147483647,"uuid":"10002")");
  // ReplaceAll leaves the text as it was if the pattern is not found, and the test would then pass
  // without an absurd level in the save.
  ASSERT_NE(seated, StoredText());
  StoreSave(seated);
  // The steady clock does not follow changes of the system time, so the game clock that LoadAt
  // sets cannot distort the measurement. Work that loops over two thousand million levels would
  // exceed the limit. The level itself has to survive unclamped.
  const auto started = std::chrono::steady_clock::now();
  LoadAt(Now());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_EQ(UserItemData_Utility::GetItem("10002")->level, 2147483647);
}

// The grant leaves a change waiting in the same frame; if it were written after the clearing, the
// old player would come back.
TEST_F(SaveTest, ClearingWinsOverEarlierChangesOfTheFrame) {
  Grant({"Gem_100"});
  User().ClearData();
  EXPECT_EQ(StoredText(), "");
}

TEST_F(SaveTest, AnUploadCountsTheVersionAndLogsNoSecret) {
  const ConsoleLines log;
  User().SetAppleOpenId("apple-account");
  // With just the Apple id set, the call leaves the version at 0. Once the Google id is there, the
  // same call raises it to 1.
  User().CloudSave(false);
  EXPECT_EQ(UserDoc().dataVersion, 0);

  User().SetFacebookOpenId("facebook-account");
  User().SetGoogleOpenId("google-account");
  EXPECT_EQ(User().GetOpenID(), "google-account");
  User().CloudSave(false);
  EXPECT_EQ(ParseUserData(StoredText()).document->dataVersion, 1);
  // The three ids share the ending "-account", so one search covers them all; "itemList" stands
  // for the body of the save.
  EXPECT_FALSE(Contains(log.text, "-account"));
  EXPECT_FALSE(Contains(log.text, "itemList"));
}

TEST_F(SaveTest, ANewSaveIsLoggedByItsSizeAlone) {
  const ConsoleLines log;
  User().ClearData();
  LoadAt(Now());
  EXPECT_TRUE(Contains(log.text, "使用建初始玩家数据 (")) << log.text;
  EXPECT_FALSE(Contains(log.text, "itemList"));
}

TEST_F(SaveTest, ALoginAnswerBringsItsOwnClockAndIsTakenAsItIs) {
  User().netUserData = ParseUserData(StoredText()).document;
  // The reference is kept to compare addresses after the load: the answer itself has to become the
  // live document, not a copy of it.
  UserData& answer = *User().netUserData;
  answer.nowTime = At("2030-05-05");
  answer.pratolData.startMsTs = 0;
  answer.endlessData = nullptr;
  answer.kvDatas.clear();  // No version record: a migration would run every step.
  // The answer's clock lies years ahead, which would count as a new day on an ordinary start. The
  // unchanged login day, zero start time, null record and empty list show that this path fills in
  // nothing.
  const int loginDay = UserDoc().loginDay;
  User().LoadData();
  EXPECT_EQ(&UserDoc(), &answer);
  EXPECT_EQ(Now(), At("2030-05-05"));
  EXPECT_EQ(UserDoc().loginDay, loginDay);
  EXPECT_EQ(UserDoc().pratolData.startMsTs, 0);
  EXPECT_EQ(UserDoc().endlessData, nullptr);
  EXPECT_TRUE(UserDoc().kvDatas.empty());
}

TEST_F(SaveTest, TheCloudCopyIsTheSaveWithoutTheRecordsThatEveryLoadMakesAnew) {
  User().SetGoogleOpenId("google-account");
  // If the record were missing from the live document, its absence from the cloud copy would prove
  // nothing.
  ASSERT_TRUE(UserDoc().endlessData);
  const json::Value copy = json::Value::Parse(UserDataToCloudJson(UserDoc()));
  json::Value local = json::ToValue(UserDoc());
  EXPECT_TRUE(local.Find("endlessData") && local.Find("buffHeroData"));
  local.Remove("endlessData");
  local.Remove("buffHeroData");
  EXPECT_EQ(copy, local);

  const ParsedUserData readBack = ParseUserData(copy.Dump());
  ASSERT_TRUE(readBack.document);
  EXPECT_EQ(readBack.document->endlessData, nullptr);
  EXPECT_EQ(readBack.document->googleOpenId, "google-account");
}

TEST_F(SaveTest, TheServersTimeRulesUnlessTheDeveloperSwitchIsOn) {
  SetNow(At("2027-01-04"));
  // The server's time is held in UTC, so the local date is converted before it is stored. It wins
  // over the device's January clock until the text under "timeChanger" is set.
  NetModule::Instance()->serverTp = Date::LocalToUtc(At("2027-02-01"));
  EXPECT_EQ(Timestamp_Utility::GetNowTp(), At("2027-02-01"));
  Store().SetText("timeChanger", "b");
  EXPECT_EQ(Timestamp_Utility::GetNowTp(), At("2027-01-04"));
}

TEST_F(SaveTest, EachStartResetsThePeriodsThatHaveTurned) {
  SetRows<ShopDataHandler>(R"([{"ID": "d", "LimitCycle": "daily", "BuyLimit": 1},
    {"ID": "w", "LimitCycle": "weekly", "BuyLimit": 1}, {"ID": "m", "LimitCycle": "monthly", "BuyLimit": 1},
    {"ID": "o", "LimitCycle": "once", "BuyLimit": 1}, {"ID": "1001_1"}])");
  // The rows build on each other, because a pack bought in one start stays used up until its
  // period turns. Friday 26 March sells all four, Sunday the 28th renews the day, Monday the 29th
  // also the week, and 1 April the month but not the week. The last row sets the clock back, which
  // renews nothing.
  const struct {
    const char *start, *onSale;
    int newDays;
  } starts[] = {{"2027-03-26 09:00:00", "dwmo", 1},
                {"2027-03-26 23:59:59", "", 0},
                {"2027-03-28", "d", 1},
                {"2027-03-29", "dw", 1},
                {"2027-04-01", "dm", 1},
                {"2026-12-30", "", 0}};
  for (const auto& [start, onSale, newDays] : starts) {
    SCOPED_TRACE(start);
    const int loginDay = UserDoc().loginDay;
    // Set to 1 before the load, the counter shows whether the day was reset: it falls to 0 on a
    // new day and otherwise stays 1.
    EditUserDoc().pratolData.todayRapidPatrolTimes_Video = 1;
    LoadAt(At(start));
    std::string bought;
    for (const char* pack : {"d", "w", "m", "o"})
      bought += UserGiftBagData_Utility::TryPurchaseGiftBag(pack) ? pack : "";
    EXPECT_EQ(bought, onSale);
    EXPECT_EQ(UserDoc().loginDay, loginDay + newDays);
    EXPECT_EQ(UserDoc().pratolData.todayRapidPatrolTimes_Video, 1 - newDays);
  }
}

TEST_F(SaveTest, RecordsAreFoundWhateverHappensToTheList) {
  const KVRecord first = GetUserKVData("First"), second = GetUserKVData("Second");
  // A hundred more records make the list grow, and the removal below shifts its entries; a lookup
  // that remembers positions or addresses has to follow both.
  for (int i = 0; i < 100; ++i) GetUserKVData(ToText(i));
  EXPECT_EQ(GetUserKVData("Second"), second);
  // The key passed in belongs to the record being removed.
  RemovetUserKVData(first->key);
  EXPECT_EQ(GetUserKVData("Second"), second);
  EXPECT_EQ(FindUserKVData("First"), nullptr);
}

struct TestTally {
  // A default other than 0 lets the test tell a fallback to the default from a value that was
  // merely zeroed.
  int count = 5;
  JSON_FIELDS(count)
};

TEST_F(SaveTest, ASubDocumentFollowsItsText) {
  EditSubDocument<TestTally>("Tally", [](TestTally& tally) { tally.count += 1; });
  LoadAt(Now());
  const auto snapshot = PeekSubDocument<TestTally>("Tally");
  EXPECT_EQ(snapshot->count, 6);
  // The text is broken behind the accessors' back. The next read has to notice the change and fall
  // back to 5, while the snapshot taken earlier keeps its 6.
  GetUserKVData("Tally")->s = "{broken";
  EXPECT_EQ(ReadSubDocument<TestTally>("Tally").count, 5);
  EXPECT_EQ(snapshot->count, 6);
}

}  // namespace

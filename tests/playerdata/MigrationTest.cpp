/*
 * Puts old and implausible save data through the migration steps and checks both what they change
 * and what they leave alone. One test runs the whole adapter over the same save text, marked with
 * each version from 0 to 7; the others call single time repairs with a chosen present. The repairs
 * also read the rules, the clock and the server's time, which are shared state, so a test sets
 * those it needs before it calls them.
 */
#include "engine/store/KeyValueStore.h"
#include "playerdata/migration/UserDataAdapter_Utility.h"
#include "playerdata/migration/UserTimeOneCheck_Utility.h"
#include "services/requests/NetModule.h"
#include "tests/support/PlayerTest.h"

namespace {

using MigrationTest = PlayerTest;

/// Holds something for each step to change. VERSION and AHEAD are filled in.
constexpr std::string_view kOldSave = R"({
  "levelProgress": {"nowLevelID": "10008", "unLockLevels": ["10001", "10008"]},
  "levelProgress2": {"nowLevelID": "20002", "unLockLevels": ["20001", "20002"]},
  "heroGroup": {"groups": ["50001||Lock|Lock|Lock"]},
  "itemList": [{"uuid": "50001", "type": "King"}, {"uuid": "Holiday1Currency2", "type": "Holiday1Currency2", "count": 9}],
  "castle": {"level": 3, "useSkinIndex": 2, "skillSkinList": ["a"]},
  "kvDatas": [{"key": "UserDataVersion", "l": VERSION}, {"key": "HPBuff", "v": 99}, {"key": "SpeedTime", "l": AHEAD},
              {"key": "Vip", "l": AHEAD}]})";

// In the expectations, `version < n` marks a change that saves from version n on do not get; those
// without a condition hold for all eight starting versions.
TEST_F(MigrationTest, ASaveOfEachVersionGetsTheStepsThatItLacks) {
  SetRules(R"([{"Setting": "BUFF_HP", "F3": 3, "F4": 10}])");
  const int64_t now = At("2027-01-04 10:00:00"), ahead = At("2028-01-01");
  SetNow(now);
  // Without a server time the Vip end would stay as it is, because cards are redated against that
  // time.
  NetModule::Instance()->serverTp = Date::LocalToUtc(now);
  for (int version = 0; version < 8; ++version) {
    SCOPED_TRACE(version);
    const std::string text = ReplaceAll(ReplaceAll(kOldSave, "VERSION", ToText(version)), "AHEAD", ToText(ahead));
    User().SetData(ParseUserData(text).document);
    UserDataAdapter_Utility::Adapter();

    // The text is read back from the store with no save call in between, so the adapter has to
    // write its result itself.
    const auto saved = ParseUserData(KeyValueStore::Instance().GetText(UserDataHandler::userSaveKey)).document;
    EXPECT_EQ(UserDataToJson(*saved), UserDataToJson(UserDoc()));
    EXPECT_EQ(GetUserKVData("UserDataVersion")->l, 8);
    EXPECT_EQ(saved->levelProgress2.nowLevelID, "20002");
    EXPECT_EQ(saved->levelProgress3.nowLevelID, version < 1 ? "30001" : "");
    // The group names item 50001, so its entry is emptied in the same saves in which that item is
    // removed.
    EXPECT_EQ(saved->heroGroup.groups.at(0), version < 3 ? "||Lock|Lock|Lock" : "50001||Lock|Lock|Lock");
    EXPECT_EQ(UserItemData_Utility::GetItem("50001") == nullptr, version < 3);
    EXPECT_EQ(Owned("Holiday1Currency2"), version < 4 ? 0 : 9);
    EXPECT_EQ(GetUserKVData("HPBuff")->v, version < 6 ? 27 : 99);
    EXPECT_EQ(GetUserKVData("Vip")->l, version < 7 ? At("2027-02-14 23:59:59") : ahead);
    EXPECT_EQ(GetUserKVData("SpeedTime")->l, now + 900);
    EXPECT_EQ(saved->castle.skillSkinList, (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(saved->castle.useSkinIndex, 0);
    EXPECT_EQ(saved->castle.level, 3);
  }
}

TEST_F(MigrationTest, OnlyImplausibleTimesAreRepaired) {
  using namespace UserTimeOneCheck_Utility;
  // StaminaRecover counts in seconds and AdCD in minutes, so both come to a wait of 300 seconds: 5
  // * 60 for the latter.
  SetRules(R"([{"Setting": "StaminaRecover", "F1": 300}, {"Setting": "AdCD", "F2": 5}])");
  const int64_t now = At("2027-01-04 10:00:00");
  // With 0 each time lies exactly on its limit and must stay; with 1 it is a second past it and
  // must be repaired.
  for (const int beyond : {0, 1}) {
    UserData doc;
    const int64_t ahead = now + kSecondsPerHour + beyond, patrol = now - 36 * kSecondsPerHour - beyond;
    doc.energy.lastTime = GetUserKVData(doc, "SpStroeCD_7001_1")->l = GetUserKVData(doc, "CoinsBuff")->l = ahead;
    GetUserKVData(doc, "PowerBuff")->s = ToText(ahead);
    doc.pratolData.startMsTs = patrol;
    for (const auto fix : {FixEnergy, FixPatrolTime, FixLimitedTime, FixShopAndDivnationTime}) fix(doc, now);

    EXPECT_EQ(doc.energy.lastTime, beyond ? now + 300 : ahead);
    EXPECT_EQ(doc.pratolData.startMsTs, beyond ? now : patrol);
    EXPECT_EQ(GetUserKVData(doc, "SpStroeCD_7001_1")->l, beyond ? 0 : ahead);
    EXPECT_EQ(GetUserKVData(doc, "CoinsBuff")->l, beyond ? now + 1200 : ahead);
    EXPECT_EQ(GetUserKVData(doc, "PowerBuff")->s, ToText(beyond ? now + 300 : ahead));
  }
}

TEST_F(MigrationTest, CardsAreRedatedOnlyWithTheServersTime) {
  using namespace UserTimeOneCheck_Utility;
  const int64_t now = At("2027-01-04 10:00:00");
  const auto repairedEnd = [&](int64_t end, int64_t deviceTime, int64_t serverTime) {
    SetNow(deviceTime);
    NetModule::Instance()->serverTp = serverTime;
    UserData doc;
    GetUserKVData(doc, "SVip")->l = end;
    FixVipAndSvipTimeData(doc, now);
    return Timestamp_Utility::TimestampToDateTime(GetUserKVData(doc, "SVip")->l);
  };
  // A server time of 0 counts as none, so even an end in 2030 stands.
  EXPECT_EQ(repairedEnd(At("2030-01-01"), now, 0), "2030-01-01 00:00:00");
  EXPECT_EQ(repairedEnd(At("2027-01-20"), now, now), "2027-01-20 00:00:00");
  EXPECT_EQ(repairedEnd(At("1970-01-31 23:59:59"), now, now), "2027-02-14 23:59:59");
  // By the device's clock 10 days were left, from 1 to 11 June, so the card gets 10 days from the
  // server's 4 January and ends with the 14th.
  EXPECT_EQ(repairedEnd(At("2026-06-11"), At("2026-06-01"), now), "2027-01-14 23:59:59");
}

TEST_F(MigrationTest, ASeasonEndOutOfReachIsMoved) {
  SetRules(R"([{"Setting": "EndlessModeUnlock", "F2": 7}])");
  // F2 allows 7 days from 4 January. The 9th is within reach and keeps its text as written; 1
  // March and a text that is no date both become the 11th.
  for (const auto& [stored, repaired] : {std::pair("2027-01-09", "2027-01-09"),
                                         {"2027-03-01", "2027-01-11 00:00:00"},
                                         {"soon", "2027-01-11 00:00:00"}}) {
    GetUserKVData("EndlessSeasonTime")->s = stored;
    UserTimeOneCheck_Utility::FixEndlessTime(UserDoc(), At("2027-01-04 10:00:00"));
    EXPECT_EQ(GetUserKVData("EndlessSeasonTime")->s, repaired);
  }
}

}  // namespace

/*
 * Plays out cloud saves, account linking and gift codes against a database file that serves as the
 * cloud. That file lives outside the game's data folder, so emptying the data folder and
 * relaunching acts out a second device. Helpers sign in or upload and then wait for the answers,
 * while Arrange makes a named platform call fail, cancel, arrive late or answer twice. The rule
 * behind most tests is that a save already in the cloud is not replaced until the player has
 * chosen.
 */
#include "config/DataModule.h"
#include "engine/net/Encoding.h"
#include "engine/store/Database.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/cloud/CloudCodeStore.h"
#include "services/cloud/CloudSaveStore.h"
#include "tests/services/ServicesTest.h"
#include "ui/screens/profile/settings/SettingAskUI.h"
#include "ui/screens/rewards/ShowRewardUI.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CloudTest : public ServicesTest {
 protected:
  // The members are built before this body runs, so cloudFile is ready to use. It is derived from
  // cloudFolder, which therefore has to be declared first.
  CloudTest() { Set("cloudPath", cloudFile.string()); }
  // The engine belongs to the base class and would outlive cloudFolder. Resetting it here ends its
  // use of the database before the folder is removed.
  ~CloudTest() override { engine.reset(); }

  void SignIn() {
    PlatformModule::GoogleSignIn();
    Wait(1);
  }

  void Upload(bool byHand) {
    DataModule::Instance()->GetUser()->CloudSave(byHand);
    Wait(0.2);
  }

  /// Uploads a save named "first", and starts a new game named "second" in an emptied data folder.
  void MoveToASecondDevice() {
    EditUserDoc().name = "first";
    SignIn();
    // The engine has to stop before its data folder is emptied, or it could write to the folder
    // afterwards.
    engine.reset();
    std::filesystem::remove_all(dataFolder.Path());
    Relaunch();
    EditUserDoc().name = "second";
  }

  std::string CopyInTheCloud() const {
    // Throws when nothing has been uploaded, so a missing copy fails the test at once.
    const auto record = json::Parse<DBData>(Database(cloudFile).Query("SELECT json FROM tree").at(0).at(0));
    return Base64Decode(record.data).value();
  }
  std::string NameInTheCloud() const { return json::Parse<UserData>(CopyInTheCloud()).name; }

  /// Whether the choice between two saves was offered since the last time this was asked.
  bool WasOffered() { return Contains(std::exchange(log.text, {}), "Version:  "); }

  TemporaryFolder cloudFolder;
  const std::filesystem::path cloudFile = cloudFolder.Path() / "cloud.db";
};

TEST_F(CloudTest, AFirstSignInUploadsTheSaveAndNamesTheAccountInNoLog) {
  EditUserDoc().name = "first";
  SignIn();
  EXPECT_EQ(UserDoc().googleOpenId, NativePlugin::kGoogleAccount);
  EXPECT_EQ(NameInTheCloud(), "first");
  const json::Value copy = json::Value::Parse(CopyInTheCloud());
  // These two sections are left out of the uploaded copy.
  EXPECT_FALSE(copy.Find("endlessData") || copy.Find("buffHeroData"));
  EXPECT_TRUE(IsShown("TopMessageUI"));
  EXPECT_THAT(Sent("Func", "ThinkingData_loginWithAccountId", "Params"), ElementsAre(NativePlugin::kGoogleAccount));

  // Shows that the event file has content, so the checks for absent text below cannot pass on an
  // empty file.
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr("init_info"));
  const std::string logs = log.text + dataFolder.Read("analytics.jsonl");
  // The last entry looks for the save in its encoded form. Its nine bytes encode to twelve Base64
  // characters without padding, so they match the start of any longer text that begins the same
  // way.
  for (const std::string& secret :
       {UserDoc().googleOpenId, std::string(R"("name":"first")"), Base64Encode(R"({"openId")")}) {
    EXPECT_THAT(logs, Not(HasSubstr(secret)));
  }
}

TEST_F(CloudTest, ASaveFromAnotherDeviceIsOfferedAndSafeUntilThePlayerHasChosen) {
  MoveToASecondDevice();
  SignIn();
  EXPECT_TRUE(WasOffered());

  // Neither a credential message nor a restart counts as the player's choice. The automatic upload
  // afterwards stays silent and leaves the cloud alone, while an upload by hand offers the choice
  // again.
  PlatformModule::OnMessageReceived(R"({"Func":"GoogleCredentiale","idToken":"a","accessToken":"b","providerId":"c"})");
  Relaunch();
  Upload(false);
  EXPECT_FALSE(WasOffered());
  Upload(true);
  EXPECT_TRUE(WasOffered());
  EXPECT_EQ(NameInTheCloud(), "first");

  // Once the choice is confirmed, even an automatic upload may replace the cloud copy.
  CloudSaveStore::ConfirmChoice();
  Upload(false);
  EXPECT_EQ(NameInTheCloud(), "second");
}

TEST_F(CloudTest, ACopyWhoseDataIsQuotedIsOfferedAsTheSame) {
  MoveToASecondDevice();
  Database cloud(cloudFile);
  auto record = json::Parse<DBData>(cloud.Query("SELECT json FROM tree").at(0).at(0));
  // Wraps the encoded save in an extra pair of quotes, which the reader has to accept.
  record.data = '"' + record.data + '"';
  cloud.Run("UPDATE tree SET json = ?", {json::Stringify(record)});
  SignIn();
  EXPECT_TRUE(WasOffered());
}

TEST_F(CloudTest, TheChoiceScreenKeepsEitherSaveOrCancelsTheLink) {
  MoveToASecondDevice();
  SignIn();
  Drive("audit\ntap SignSaveSelectUI.m_closeBtn\nwait 3");
  // Joining the two fields checks both at once: the local save kept its name and the account link
  // was removed.
  EXPECT_EQ(UserDoc().name + UserDoc().googleOpenId, "second");
  EXPECT_EQ(NameInTheCloud(), "first");

  SignIn();
  // Picking the cloud side takes two confirmations before the save named "first" replaces the
  // local one.
  Drive("tap SignSaveSelectUI.m_saveCubeCloud.m_selectBtn\ntap SignSaveSelectUI.m_SelectBtn\naudit");
  Drive("tap SignSaveSelectUI.m_SureBtn\nwait 1");
  EXPECT_FALSE(IsShown("SignSaveSelectUI"));
  EXPECT_EQ(UserDoc().name, "first");
}

TEST_F(CloudTest, ARemoteCodePaysOnlyOnceItIsMarkedAndAnEmptyOneStaysUnused) {
  const auto redeem = [this](const std::string& code) {
    Drive("show SettingAskUI\nwait 1\ntap SettingAskUI.m_inputText\ntype " + code +
          "\ntap SettingAskUI.m_yesBtn\nwait 1");
    HideUI<SettingAskUI>();
    HideUI<ShowRewardUI>();
  };
  Host::Instance()->cloud.SetDocument("CDKEY", "GEMS", R"({"Info":{"Items":"Gem_70"}})");
  Host::Instance()->cloud.SetDocument("CDKEY", "DUD", R"({"Info":{"Items":"Gem_5,Nonsense"}})");
  // Marking the code fails the first time, so GEMS pays nothing at first, then 70 gems, then
  // nothing again. DUD lists an item that cannot be granted, so even its 5 gems are held back and
  // the code still reads as "ok".
  Arrange("AddField", {.fails = true});
  redeem("GEMS");
  redeem("DUD");
  Drive("expect-item Gem 0");
  redeem("GEMS");
  redeem("GEMS");
  Drive("expect-item Gem 70");

  std::string status;
  CloudCodeStore::ReadCDKData("DUD", [&](auto answer, auto, auto) { status = answer; });
  Step(3);
  EXPECT_EQ(status, "ok");
}

TEST_F(CloudTest, ACopyThatCannotBeReadIsNotOverwritten) {
  MoveToASecondDevice();
  // The failed read leaves the game unable to compare the saves, so the automatic upload must not
  // write over a copy it has not seen.
  Arrange("GetValue", {.fails = true});
  SignIn();
  Upload(false);
  EXPECT_EQ(NameInTheCloud(), "first");

  // The record now holds no player name. An upload by hand neither offers a choice nor replaces
  // it.
  Database(cloudFile).Run(R"(UPDATE tree SET json = '{"data":"e30="}')");
  Upload(true);
  EXPECT_FALSE(WasOffered());
  EXPECT_EQ(NameInTheCloud(), "");
}

TEST_F(CloudTest, SigningOutWipesTheSaveAndALateReadIsDropped) {
  MoveToASecondDevice();
  // The answer arrives after the player has signed out, and the wait of 3 seconds outlasts the
  // delay of 2.
  Arrange("GetValue", {.lateSeconds = 2});
  SignIn();
  PlatformModule::Signout();
  Wait(3);
  EXPECT_EQ(UserDoc().name + UserDoc().googleOpenId, "");
  EXPECT_FALSE(WasOffered());
  EXPECT_EQ(NameInTheCloud(), "first");
}

TEST_F(CloudTest, AnAbandonedSignInOnlyClosesTheOverlay) {
  for (const Mishap& mishap : {Mishap{.fails = true}, Mishap{.cancels = true}}) {
    Arrange("GoogleSignIn", mishap);
    SignIn();
    EXPECT_FALSE(IsShown("WaitUI"));
    EXPECT_EQ(UserDoc().googleOpenId, "");
  }
}

TEST_F(CloudTest, AGiftCodeWorksOnce) {
  std::vector<std::string> heard;
  const auto read = [&](const std::string& code) {
    CloudCodeStore::ReadCDKData(code, [&](auto status, auto info, auto) { heard.push_back(status + info); });
    Step(3);
  };
  const auto mark = [&](const char* code) {
    CloudCodeStore::SaveCDKData(code, "", [&](auto status) { heard.push_back(status); });
  };
  // All three documents exist, so "not_exist" for the last two shows that such codes are refused
  // and not just missing. The quote in the first one must not upset the lookup.
  for (const char* code : {"GIFT'42", "a/b", ".."})
    Host::Instance()->cloud.SetDocument("CDKEY", code, R"({"Info":{}})");

  for (const char* code : {"", "a/b", "..", "OTHER"}) read(code);
  EXPECT_THAT(std::exchange(heard, {}), testing::AllOf(testing::SizeIs(4), testing::Each("not_exist")));

  read("GIFT'42");
  Arrange("AddField", {.fails = true});
  // The second mark is answered twice, yet the caller must hear a single "ok". The four marks give
  // error, ok, already_used and not_exist in turn.
  Arrange("AddField", {.twice = true});
  for (const char* code : {"GIFT'42", "GIFT'42", "GIFT'42", "OTHER"}) mark(code);
  read("GIFT'42");
  EXPECT_THAT(heard, ElementsAre(R"(ok{"Info":{}})", "error", "ok", "already_used", "not_exist", "already_used"));
  EXPECT_THAT(log.text, Not(HasSubstr("GIFT")));
}

}  // namespace

// The save from the store, with its migration, and from the developers' import: a mutant is either a save that the
// game goes on with, all of whose lobby screens open, or it is refused and kept, and nothing of the old save is lost.
#include "engine/net/Encoding.h"
#include "engine/store/KeyValueStore.h"
#include "playerdata/save/SaveGenerations.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/LobbyTour.h"
#include "tests/support/PlayerTest.h"
#include "ui/screens/profile/debug/GMSaves.h"

namespace {

class SaveFuzzTest : public PlayerTest {
 protected:
  SaveFuzzTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  static KeyValueStore& Store() { return KeyValueStore::Instance(); }
  static std::string StoredSave() { return Store().GetText(UserDataHandler::userSaveKey); }

  std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = fuzz::Corpus("save");
    seeds.push_back(UserDataToJson(UserDoc()));
    return seeds;
  }

  /// Opens each of the lobby's screens on the loaded save; an error that it logs fails the test.
  void Play() { Drive(kLobbyTour); }
};

TEST_F(SaveFuzzTest, AStoredSaveLoadsOrIsKeptAside) {
  fuzz::Fuzz("stored-save", Seeds(), [this](const std::string& text) {
    // A restart would save the ended game over the text before it is read, so the load comes alone.
    Store().SetText(UserDataHandler::userSaveKey, text);
    SaveGenerations::WriteCheck(UserDataHandler::userSaveKey, text);  // So that the text reaches the reader.
    LoadAt(Now());
    if (Store().Has(UserDataHandler::kBackupKey)) {
      EXPECT_EQ(Store().GetText(UserDataHandler::kBackupKey), text);
      Store().Delete(UserDataHandler::kBackupKey);
    } else {
      EXPECT_TRUE(ParseUserData(text).document) << "A save that does not read was not kept";
    }
    const ParsedUserData now = ParseUserData(StoredSave());
    ASSERT_TRUE(now.document) << now.problem;
    EXPECT_GE(GetUserKVData("UserDataVersion")->l, 8);  // A newer game's save is left as it is.
    Play();
  });
}

TEST_F(SaveFuzzTest, AnImportReplacesTheSaveOnlyWithAWholeOne) {
  const auto import = [this](const std::string& packed) {
    const std::string before = UserDataToJson(UserDoc());
    GMSaves::Import(packed);
    Step(3);
    const std::string after = UserDataToJson(UserDoc());
    const std::optional<std::string> bytes = Base64Decode(packed);
    const std::optional<std::string> json = bytes ? Gunzip(*bytes) : std::nullopt;
    if (!json || !ParseUserData(*json).document) {
      EXPECT_TRUE(after == before);
    }
    ASSERT_TRUE(ParseUserData(StoredSave()).document);
    Play();
  };
  std::vector<std::string> packedSeeds = fuzz::Corpus("import");
  packedSeeds.push_back(GMSaves::Export());
  fuzz::Fuzz("import-text", packedSeeds, import);
  fuzz::Fuzz("import-save", Seeds(), [&](const std::string& json) { import(Base64Encode(Gzip(json))); });
}

}  // namespace

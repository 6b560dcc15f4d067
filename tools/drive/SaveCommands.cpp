// Commands that read and change the player's save.
#include "config/DataModule.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "tools/drive/Driver.h"

namespace {

// Runs frames until the user's data exists, or throws after 30 seconds' worth of them. The
// commands that touch the save or inventory call it first, so a script may use them right from the
// start.
void AwaitSave(Driver& driver) {
  constexpr double kLongestStartUp = 30;
  // The module may not exist yet in the first frames, so it is tested before it is used.
  const auto isLoaded = [] { return DataModule::Instance() && DataModule::Instance()->GetUser()->GetData(); };
  if (!driver.WaitUntil(isLoaded, kLongestStartUp)) throw DriveError("The save is not loaded");
}

const DriveCommand kSave("save", "prints the save as JSON", [](Driver& driver, const Words&) {
  AwaitSave(driver);
  driver.Print(UserDataToJson(UserDoc()));
});

const DriveCommand kGrant("grant KEY", "grants a reward key, such as Gem_500", [](Driver& driver, const Words& words) {
  AwaitSave(driver);
  // An empty result is the sign that the key gave nothing.
  if (UserItemData_Utility::GrantRewardKeys({words.Text(0)}).empty())
    throw DriveError(words.Text(0) + " grants nothing");
  driver.Step();
});

const DriveCommand kExpectItem("expect-item UUID COUNT", "fails unless the inventory holds that many",
                               [](Driver& driver, const Words& words) {
                                 AwaitSave(driver);
                                 const int count = UserItemData_Utility::GetItemCount(words.Text(0));
                                 // The count must match exactly: holding more than COUNT fails as
                                 // well.
                                 if (count != words.Integer(1))
                                   throw DriveError(fmt::format("The inventory holds {}", count));
                               });

// Used both to create and to drop the triggers, so the names refuseINSERT and refuseUPDATE agree
// in both commands.
constexpr const char* kChanges[] = {"INSERT", "UPDATE"};

/// Another connection to the store, which adds triggers to it that refuse every write, and drops them again.
std::unique_ptr<Database> refusal;

const DriveCommand kRefuseSaves("refuse-saves", "makes every commit of the store fail, as on a disk that fails",
                                [](Driver& driver, const Words&) {
                                  // Kept open in a variable outside the handler, because
                                  // accept-saves needs it later and takes its presence as the sign
                                  // that saves are refused.
                                  refusal = std::make_unique<Database>(KeyValueStore::Instance().Folder() / "store.db");
                                  for (const char* change : kChanges) {
                                    // The triggers become part of the database file and not of
                                    // this connection. Closing the connection would not remove
                                    // them, and they stay until accept-saves drops them.
                                    refusal->Run(
                                        fmt::format("CREATE TRIGGER refuse{0} BEFORE {0} ON entries "
                                                    "BEGIN SELECT RAISE(FAIL, 'refused'); END",
                                                    change));
                                  }
                                  // The failures are wanted here, so errors with this text must
                                  // not end the run.
                                  driver.Forgive("Cannot save to");
                                });

const DriveCommand kAcceptSaves("accept-saves", "lets the store commit again", [](Driver& driver, const Words&) {
  if (!refusal) throw DriveError("Saves are not refused");
  for (const char* change : kChanges) refusal->Run(fmt::format("DROP TRIGGER refuse{}", change));
  // Comes after the drops, which still need the connection.
  refusal.reset();
  // Clears the forgiven text, so a failed save counts as an error again.
  driver.Forgive("");
});

}  // namespace

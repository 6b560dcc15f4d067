// A save text that no longer reads costs at most what came after the last older copy, and the player is told.
#include <sys/stat.h>

#include <fstream>

#include "ecs/progress/BattleSnapshots.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/save/SaveGenerations.h"
#include "tests/support/CaseName.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/OddFiles.h"
#include "tests/support/PlayerTest.h"
#include "views/UI_BaseDialogUI.h"

namespace {

constexpr std::string_view kStage = "10014";
constexpr int kGems = 3897;

class SaveCopiesTest : public PlayerTest {
 protected:
  static KeyValueStore& Store() { return KeyValueStore::Instance(); }
  static std::string StoredText() { return Store().GetText(UserDataHandler::userSaveKey); }

  /// Quits, lets `spoil` change the store's file as it lies on the disk, and starts again 25 minutes later.
  void DamageAndRelaunch(const std::function<void()>& spoil) {
    engine.reset();
    spoil();
    Relaunch(25 * 60);
    Wait(0.2);
  }

  /// The text that the one dialog shows; empty if it is not up.
  static std::string Told() {
    return IsShown("DialogUI") ? GetUI<DialogUI>()->view->m_window->m_info->Text() : std::string();
  }

  bool NewestReads() {
    Database file(dataFolder.Path() / "store.db");
    const auto rows =
        file.Query("SELECT value FROM entries WHERE key = ?", {std::string(UserDataHandler::userSaveKey)});
    return !rows.empty() && ParseUserData(rows.front()[0]).document != nullptr;
  }

 public:
  /// A player some way in: stage 14 open, 3,897 gems, a copy of that made a minute ago, and some progress after.
  void PlayUntilACopyAndOn() {
    Drive(fmt::format("reach {}", kStage));
    Grant({fmt::format("Gem_{}", kGems - Owned("Gem"))});
    AdvanceClock(SaveGenerations::kRotationSeconds);
    SaveData();
    Step();
    Grant({"Gem_100"});
    Step();
  }

  /// Flips one bit of a byte early in the newest save's JSON, right after its key in the file. Old copies of the row
  /// may linger in free space, so it goes on until the stored text no longer reads.
  void FlipAByteInTheSaveText() {
    const std::string marker = fmt::format("{}{{\"openId\"", UserDataHandler::userSaveKey);
    const std::string original = dataFolder.Read("store.db");
    for (size_t at = original.find(marker); at != std::string::npos; at = original.find(marker, at + 1)) {
      std::string bytes = original;
      bytes[at + marker.size()] ^= 0x01;  // The colon after the first field becomes a semicolon.
      dataFolder.Write("store.db", bytes);
      if (!NewestReads()) return;
    }
    FAIL() << "The save text was not found in the file";
  }

  void RunSql(const std::string& statement) { Database(dataFolder.Path() / "store.db").Run(statement); }

  void ReshapeTheSaveText() { RunSql("UPDATE entries SET value = '[' || value || ']' WHERE key = 'SaveUserData'"); }

  void DeleteTheSaveText() { RunSql("DELETE FROM entries WHERE key = 'SaveUserData'"); }

  /// The newer copy, made into the second slot, goes first by its number, and its age cannot be told.
  void FlipAByteReshapeTheOlderCopyAndSpoilTheNewersTime() {
    FlipAByteInTheSaveText();
    RunSql("UPDATE entries SET value = '[' || value || ']' WHERE key = 'SaveUserData_Generation_1'");
    RunSql("UPDATE entries SET value = 'x' WHERE key = 'SaveUserData_Generation_2_Time'");
  }

  void FlipAByteAndReshapeEveryCopy() {
    FlipAByteInTheSaveText();
    RunSql("UPDATE entries SET value = '[' || value || ']' WHERE key LIKE 'SaveUserData_Generation__'");
    const std::string text = CopyFileText();
    WriteCopyFile(CopyFileHeading(), "[" + text + "]");
  }

  /// The copies as a game before numbered copies left them: with their times alone, without checksums, and none in a
  /// file of its own.
  void FlipAByteWithCopiesOfTheFormerKind() {
    FlipAByteInTheSaveText();
    RunSql("DELETE FROM entries WHERE key LIKE 'SaveUserData_Generation_%_Number' OR key LIKE 'SaveUserData%_Check'");
    std::filesystem::remove(dataFolder.Path() / SaveGenerations::kFileName);
  }

  /// The save and its copies as a game before checksums left them.
  void TakeAwayTheChecksums() {
    RunSql("DELETE FROM entries WHERE key LIKE 'SaveUserData%_Check'");
    std::vector<std::string> heading = Split(CopyFileHeading(), ' ');
    heading[1] = "copy";
    WriteCopyFile(Join(heading, " "), CopyFileText());
  }

  /// One bit of the character after `marker` in the text stored under `key` flipped: a letter's case or a digit's
  /// lowest bit, so that the text still reads.
  void FlipABitIn(const std::string& key, std::string_view marker, char bit) {
    Database file(dataFolder.Path() / "store.db");
    std::string text = file.Query("SELECT value FROM entries WHERE key = ?", {key}).at(0).at(0);
    FlipABitAfter(text, marker, bit);
    file.Run("UPDATE entries SET value = ? WHERE key = ?", {text, key});
  }
  void FlipABitInTheSave(std::string_view marker, char bit) {
    FlipABitIn(std::string(UserDataHandler::userSaveKey), marker, bit);
  }
  void FlipABitInTheNewerCopy(std::string_view marker, char bit) {
    const auto newer = Database(dataFolder.Path() / "store.db")
                           .Query(
                               "SELECT substr(key, 1, length(key) - 7) FROM entries WHERE key LIKE "
                               "'SaveUserData_Generation_%_Number' ORDER BY CAST(value AS INTEGER) DESC LIMIT 1");
    FlipABitIn(newer.at(0).at(0), marker, bit);
  }
  void FlipABitInTheCopysFile(std::string_view marker, char bit) {
    std::string text = CopyFileText();
    FlipABitAfter(text, marker, bit);
    WriteCopyFile(CopyFileHeading(), text);
  }

  /// The copies of the store, with their pages, are cut off with the end of the file, and so is the save itself.
  void CutTheStoreBelowEveryCopy() {
    std::string store = dataFolder.Read("store.db");
    size_t lowest = store.size();
    for (const std::string_view key : {"SaveUserData{", "SaveUserData_Generation_1{", "SaveUserData_Generation_2{"}) {
      for (size_t at = store.find(key); at != std::string::npos; at = store.find(key, at + 1)) {
        lowest = std::min(lowest, at);
      }
    }
    ASSERT_LT(lowest, store.size());
    store.resize(lowest / 4096 * 4096);
    dataFolder.Write("store.db", store);
  }

  /// The copy's file, which alone is left, made after the clock's present: its age cannot be told.
  void CutTheStoreBelowEveryCopyAndPutTheCopysTimeAhead() {
    CutTheStoreBelowEveryCopy();
    SetTheCopysFileHeading(kHeadingTime, ToText(Now() + 3600));
  }

  void CutTheStoreBelowEveryCopyAndLoseTheCopysFile() {
    CutTheStoreBelowEveryCopy();
    std::filesystem::remove(dataFolder.Path() / SaveGenerations::kFileName);
  }

  /// The store's rows written again without the copies, the save last, and then its last page cut off: the save is
  /// lost with the copy's file, while the rest, and with it the sign that the store held a game, reads.
  void CutTheSaveAloneWithoutCopies() {
    const std::filesystem::path path = dataFolder.Path() / "store.db";
    std::vector<Database::Row> rows = Database(path).Query(
        "SELECT key, value FROM entries WHERE key NOT LIKE 'SaveUserData_Generation%' ORDER BY key = 'SaveUserData'");
    LoseTheStore();
    {
      Database file(path);
      file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
      for (const Database::Row& row : rows) file.Run("INSERT INTO entries VALUES (?, ?)", {row[0], row[1]});
    }
    std::string store = dataFolder.Read("store.db");
    store.resize(store.size() - 4096);
    dataFolder.Write("store.db", store);
    std::filesystem::remove(dataFolder.Path() / SaveGenerations::kFileName);
  }

  /// The start after the store was cut below every copy goes back to the copy's file, and the player quits before
  /// answering.
  void GoBackToACopyAfterASalvage() {
    CutTheStoreBelowEveryCopy();
    Relaunch(25 * 60);
    Wait(0.2);
    engine.reset();
  }

  /// Then the save and every copy are damaged as well: no copy is left to go on from.
  void GoBackToACopyAfterASalvageAndThenSpoilEveryCopy() {
    GoBackToACopyAfterASalvage();
    FlipAByteAndReshapeEveryCopy();
  }

  /// Then the store's first page is zeroed: a second salvage reads every row, the save among them, and its notice
  /// takes the place of the first; the note of the copy names the older salvage's file.
  void GoBackToACopyAfterASalvageAndThenZeroTheFirstPage() {
    GoBackToACopyAfterASalvage();
    std::string store = dataFolder.Read("store.db");
    store.replace(0, 4096, 4096, '\0');
    dataFolder.Write("store.db", store);
  }

  /// The note that the game went back to a copy, in a store whose salvage the player has answered: as a game leaves it
  /// that is killed after the answer's first commit, which drops the salvage's notice, and before the frame's.
  void LeaveTheNoteOfACopyAfterAnAnsweredSalvage() {
    Database(dataFolder.Path() / "store.db")
        .Run("INSERT INTO entries VALUES (?, ?)",
             {UserDataHandler::kCopyAfterSalvageKey, fmt::format("store.db.damaged-1\n{}", Now() - 3600)});
  }

  /// The store and its log gone, and a pipe where the new store's journal would be.
  void LoseTheStoreAndPutAPipeAtTheNewStoresJournal() {
    LoseTheStore();
    MakePipe(dataFolder.Path() / "store.db.new-journal");
  }

  void PutAPipeInPlaceOfTheStore() {
    LoseTheStore();
    MakePipe(dataFolder.Path() / "store.db");
  }

  void LoseTheStore() {
    for (const std::string_view name : {"store.db", "store.db-wal", "store.db-shm"}) {
      std::filesystem::remove(dataFolder.Path() / name);
    }
  }

  /// The battle that was under way stays behind.
  void LoseTheSaveAndEveryCopy() {
    RunSql("DELETE FROM entries WHERE key LIKE 'SaveUserData%'");
    std::filesystem::remove(dataFolder.Path() / SaveGenerations::kFileName);
  }

  void SetTheGemCount(std::string_view count) {
    Database file(dataFolder.Path() / "store.db");
    const std::string key(UserDataHandler::userSaveKey);
    std::string text = file.Query("SELECT value FROM entries WHERE key = ?", {key}).at(0).at(0);
    constexpr std::string_view kGemCount = R"("type":"Gem","count":)";
    const size_t at = text.find(kGemCount) + kGemCount.size();
    ASSERT_NE(at, std::string::npos + kGemCount.size());
    text.replace(at, text.find(',', at) - at, count);
    file.Run("UPDATE entries SET value = ? WHERE key = ?", {text, key});
    file.Run("DELETE FROM entries WHERE key = ?", {key + "_Check"});  // As a game before checksums left it.
  }

  /// A notice of a damaged store beside a sound one, as no game writes it: its lists are given as SQL values.
  void WriteANotice(std::string_view entries, std::string_view lost) {
    RunSql(fmt::format("INSERT INTO untold_salvage VALUES ('store.db.damaged-1', {}, {})", entries, lost));
  }

  /// A list of keys, but longer than any notice: read, it would tell of a damage that did not happen.
  void WriteAHugeNotice() {
    std::string keys = "[";
    while (keys.size() < (size_t{2} << 20)) keys += "\"Key_0123456789\",";
    keys += "\"SaveUserData\"]";
    Database(dataFolder.Path() / "store.db")
        .Run("INSERT INTO untold_salvage VALUES ('store.db.damaged-1', ?, '[]')", {keys});
  }

  /// A copy, then the clock set back by an hour and a copy at once, the newest; then more progress.
  void PlayOnAfterTheClockIsSetBack() {
    Drive(fmt::format("reach {}", kStage));
    const auto copyWith = [this](int gems) {
      Grant({fmt::format("Gem_{}", gems - Owned("Gem"))});
      Step();
    };
    AdvanceClock(SaveGenerations::kRotationSeconds);
    copyWith(kGems - 200);
    AdvanceClock(-3600);
    copyWith(kGems);
    Grant({"Gem_100"});
    Step();
  }

  /// Only the copy made before the set-back reads: its time lies ahead of the clock.
  void FlipAByteAndReshapeTheCopiesAfterTheSetBack() {
    FlipAByteInTheSaveText();
    Database file(dataFolder.Path() / "store.db");
    for (const Database::Row& row : file.Query("SELECT key FROM entries WHERE key LIKE 'SaveUserData_Generation__'")) {
      const std::string time = file.Query("SELECT value FROM entries WHERE key = ?", {row[0] + "_Time"}).at(0).at(0);
      if (std::stoll(time) <= Now()) file.Run("UPDATE entries SET value = '[' || value || ']' WHERE key = ?", {row[0]});
    }
    std::filesystem::remove(dataFolder.Path() / SaveGenerations::kFileName);
  }

  /// The copy's file made something that is not a copy; the store's copies are whole.
  void FlipAByteAndPutInTheCopysFile(const std::function<void(const std::filesystem::path&)>& make) {
    FlipAByteInTheSaveText();
    const std::filesystem::path file = dataFolder.Path() / SaveGenerations::kFileName;
    std::filesystem::remove(file);
    make(file);
  }

  /// In place of the copy's file, a link to a copy numbered past the rest and with more gems: read, it would hand the
  /// player progress that this game never had.
  void FlipAByteAndLinkTheCopysFileToAnother() {
    FlipAByteInTheSaveText();
    std::vector<std::string> heading = Split(CopyFileHeading(), ' ');
    heading[2] = "99";
    std::string text = CopyFileText();
    constexpr std::string_view kGemCount = R"("type":"Gem","count":)";
    const size_t at = text.find(kGemCount) + kGemCount.size();
    ASSERT_NE(at, std::string::npos + kGemCount.size());
    text.replace(at, text.find(',', at) - at, ToText(kGems + 5000));
    WriteCopyFile(Join(heading, " "), text);
    const std::filesystem::path file = dataFolder.Path() / SaveGenerations::kFileName;
    std::filesystem::rename(file, dataFolder.Path() / "another");
    std::filesystem::create_symlink("another", file);
  }

  /// Ten minutes of play, a copy a minute, after the slot of the newer copy came to name the highest number there is.
  void PlayOnAfterACopyIsNumberedAtTheTop() { PlayOnAfterTheNewerSlotIsNumbered("9223372036854775807"); }

  /// Ten minutes of play, a copy a minute, after the slot of the newer copy came to be numbered `number`.
  void PlayOnAfterTheNewerSlotIsNumbered(std::string_view number) {
    PlayUntilACopyAndOn();
    engine.reset();
    RunSql(fmt::format("UPDATE entries SET value = '{}' WHERE key = 'SaveUserData_Generation_2_Number'", number));
    Relaunch();
    PlayMinutes(10);
  }

  /// The same after the copy's file came to be numbered `number`.
  void PlayOnAfterTheCopysFileIsNumbered(std::string_view number) {
    PlayUntilACopyAndOn();
    engine.reset();
    SetTheCopysFileHeading(kHeadingNumber, number);
    Relaunch();
    PlayMinutes(10);
  }

  /// The time that the newer copy's slot names, as damage may leave it.
  void FlipAByteAndSetTheNewerSlotsTime(std::string_view time) {
    FlipAByteInTheSaveText();
    RunSql(fmt::format("UPDATE entries SET value = '{}' WHERE key = 'SaveUserData_Generation_2_Time'", time));
  }

  /// The same for the copy's file, which alone is left.
  void LoseTheStoreAndSetTheCopysFileTime(std::string_view time) {
    LoseTheStore();
    SetTheCopysFileHeading(kHeadingTime, time);
  }

  /// The store loses its copies while the copy's file cannot be written, and keeps its higher number; then a copy.
  void PlayOnAfterTheStoreLosesItsCopies() {
    PlayUntilACopyAndOn();
    engine.reset();
    RunSql("DELETE FROM entries WHERE key LIKE 'SaveUserData_Generation_%'");
    std::filesystem::path written = dataFolder.Path() / SaveGenerations::kFileName;
    std::filesystem::create_directory(written += ".new");
    Relaunch();
    PlayMinutes(1);
  }

 private:
  static void FlipABitAfter(std::string& text, std::string_view marker, char bit) {
    const size_t at = text.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    text[at + marker.size()] ^= bit;
  }

  /// A gem and a copy a minute.
  void PlayMinutes(int minutes) {
    for (int minute = 0; minute < minutes; ++minute) {
      AdvanceClock(SaveGenerations::kRotationSeconds + 1);
      Grant({"Gem_1"});
      Step();
    }
  }

  static constexpr size_t kHeadingNumber = 2, kHeadingTime = 3;

  /// One of the numbers of the copy's first line, "SaveUserData copy NUMBER TIME LENGTH".
  void SetTheCopysFileHeading(size_t field, std::string_view value) {
    std::vector<std::string> fields = Split(CopyFileHeading(), ' ');
    fields.at(field) = value;
    WriteCopyFile(Join(fields, " "), CopyFileText());
  }

  std::string CopyFileHeading() {
    const std::string contents = dataFolder.Read(std::string(SaveGenerations::kFileName));
    return contents.substr(0, contents.find('\n'));
  }
  std::string CopyFileText() {
    const std::string contents = dataFolder.Read(std::string(SaveGenerations::kFileName));
    return contents.substr(contents.find('\n') + 1);
  }
  void WriteCopyFile(const std::string& heading, const std::string& text) {
    std::vector<std::string> fields = Split(heading, ' ');
    fields.back() = ToText(text.size());
    dataFolder.Write(std::string(SaveGenerations::kFileName), Join(fields, " ") + "\n" + text);
  }
};

constexpr std::string_view kBackAMinuteBefore =
    "Your save could not be read, so you go on from a copy made about 25 minutes ago. What you did after that is lost.";
constexpr std::string_view kBackToACopy =
    "Your save could not be read, so you go on from an older copy of it. What you did after that copy is lost.";
constexpr std::string_view kValuesReset =
    "Part of your save could not be read, and those values are now as in a new game. The save as it was is set aside.";
constexpr std::string_view kNothingReads = "nor any older copy of it";
constexpr std::string_view kNoCopyReads =
    "Your save could not be read, nor could any older copy of it. It is set aside, and a new game begins.";
constexpr std::string_view kSalvageLostTheSave =
    "Your save was damaged and could not be read. It is set aside, and a new game begins.";
constexpr std::string_view kSalvageKeptTheSave = "Your save was damaged. All that could be read of it was kept";
/// As many days as the longest time there is.
constexpr std::string_view kBackLongAgo =
    "Your save could not be read, so you go on from a copy made about 106751991167300 days ago.";
constexpr std::string_view kLowestTime = "-9223372036854775808";
/// The highest number that a copy can have, and the one below it.
constexpr std::string_view kTopNumber = "1000000000000000";
constexpr std::string_view kJustBelowTheTop = "999999999999999";

/// Where one flipped bit leaves a text that reads: the gem count's field name, read as "counT", and its first digit.
constexpr std::string_view kGemFieldName = R"("type":"Gem","coun)";
constexpr std::string_view kGemCount = R"("type":"Gem","count":)";
constexpr char kLetterCase = 0x20, kLowestBit = 0x01;

/// A way in which the save text in a sound store is damaged, what the game starts from after it, which keys keep the
/// texts that no longer read, and what the player is told.
struct DamagedSave {
  std::string_view damage;
  std::function<void(SaveCopiesTest&)> spoil;
  /// The gems that the game goes on with; none where a new game begins.
  std::optional<int> gems;
  std::vector<std::string_view> kept;
  /// The dialogs, in turn.
  std::vector<std::string_view> told;
  /// What the error that is logged says, if there is one.
  std::string_view error = {};
  /// Whether the battle that was under way can still be resumed: only while the save that it belongs to goes on.
  bool battleStays = false;
  std::function<void(SaveCopiesTest&)> play = &SaveCopiesTest::PlayUntilACopyAndOn;
  /// How many more times the game starts before the player answers: each start tells the first dialog again.
  int startsBeforeTheAnswer = 0;
};

void PrintTo(const DamagedSave& row, std::ostream* out) { *out << row.damage; }

int GemsIn(const UserData& document) {
  for (const std::shared_ptr<UserItemData>& item : document.itemList) {
    if (item->uuid == "Gem") return item->count;
  }
  return 0;
}

/// The player's gem count in the stored save text made one that no game writes.
DamagedSave GemCount(std::string_view damage, std::string_view count, bool keptAside = true) {
  return {
      .damage = damage,
      .spoil = [count](SaveCopiesTest& test) { test.SetTheGemCount(count); },
      .gems = 0,
      .kept = keptAside ? std::vector<std::string_view>{"SaveUserData_Unreadable"} : std::vector<std::string_view>{},
      .told = {kValuesReset},
      .battleStays = true};
}

/// A flipped byte in the save, and in place of the copy's file something that cannot be read to its end.
DamagedSave CopysFileOfTheWrongKind(std::string_view damage, std::function<void(const std::filesystem::path&)> make) {
  return {.damage = damage,
          .spoil = [make = std::move(make)](SaveCopiesTest& test) { test.FlipAByteAndPutInTheCopysFile(make); },
          .gems = kGems,
          .kept = {"SaveUserData_Unreadable"},
          .told = {kBackAMinuteBefore}};
}

/// A copy numbered past the rest, whose first line names all of a file of 128 MB, a thousand times a late-game save:
/// sparse, so that it costs no disk.
void MakeHugeCopy(const std::filesystem::path& file) {
  constexpr uintmax_t kSize = uintmax_t{128} << 20;
  const std::string heading = "SaveUserData copy 99 0 ";
  const std::string length = ToText(kSize - heading.size() - 1 - ToText(kSize).size());
  std::ofstream(file, std::ios::binary) << heading << length << '\n';
  std::filesystem::resize_file(file, kSize);
}

/// A damaged store whose rows hold no save that reads, beside the copy's file, which goes on.
DamagedSave SalvageGoesBackToACopy(std::string_view damage, std::function<void(SaveCopiesTest&)> spoil,
                                   int startsBeforeTheAnswer = 2, std::string_view told = kBackAMinuteBefore) {
  return {.damage = damage,
          .spoil = std::move(spoil),
          .gems = kGems,
          .told = {told},
          .error = "It is kept as",
          .startsBeforeTheAnswer = startsBeforeTheAnswer};
}

/// A notice of a damaged store in a sound one: the save goes on as it was, with its battle.
DamagedSave NoticeOfNoDamage(std::string_view damage, std::function<void(SaveCopiesTest&)> spoil,
                             std::vector<std::string_view> told = {}) {
  return {
      .damage = damage, .spoil = std::move(spoil), .gems = kGems + 100, .told = std::move(told), .battleStays = true};
}

const DamagedSave kDamagedSaves[] = {
    {"a flipped byte in the save text",
     &SaveCopiesTest::FlipAByteInTheSaveText,
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackAMinuteBefore}},
    {"a document of the wrong shape",
     &SaveCopiesTest::ReshapeTheSaveText,
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackAMinuteBefore}},
    {"the save text gone from the store", &SaveCopiesTest::DeleteTheSaveText, kGems, {}, {kBackAMinuteBefore}},
    {"a flipped byte, the older copy of the wrong shape and the newer one's time unreadable",
     &SaveCopiesTest::FlipAByteReshapeTheOlderCopyAndSpoilTheNewersTime,
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackToACopy}},
    {"a flipped byte, and every copy of the wrong shape",
     &SaveCopiesTest::FlipAByteAndReshapeEveryCopy,
     std::nullopt,
     {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2", "SaveUserData_Unreadable_3", "SaveUserData_Unreadable_4"},
     {kNoCopyReads},
     kNothingReads},
    {"a flipped byte, with copies of the former kind",
     &SaveCopiesTest::FlipAByteWithCopiesOfTheFormerKind,
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackAMinuteBefore}},

    // A text that still reads but no longer matches the checksum written with it is damaged all the same.
    {"a flipped letter of a field name in the save text",
     [](SaveCopiesTest& test) { test.FlipABitInTheSave(kGemFieldName, kLetterCase); },
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackAMinuteBefore}},
    {"a flipped digit of the gem count in the save text",
     [](SaveCopiesTest& test) { test.FlipABitInTheSave(kGemCount, kLowestBit); },
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackAMinuteBefore}},
    {"the save's checksum unreadable",
     [](SaveCopiesTest& test) { test.RunSql("UPDATE entries SET value = 'x' WHERE key = 'SaveUserData_Check'"); },
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackAMinuteBefore}},
    {"a flipped digit in the save text and a flipped letter in the store's newer copy",
     [](SaveCopiesTest& test) {
       test.FlipABitInTheSave(kGemCount, kLowestBit);
       test.FlipABitInTheNewerCopy(kGemFieldName, kLetterCase);
     },
     kGems,
     {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2"},
     {kBackAMinuteBefore}},
    {.damage = "a flipped digit in the save text, in the store's newer copy and in the copy's file",
     .spoil =
         [](SaveCopiesTest& test) {
           test.FlipABitInTheSave(kGemCount, kLowestBit);
           test.FlipABitInTheNewerCopy(kGemCount, kLowestBit);
           test.FlipABitInTheCopysFile(kGemCount, kLowestBit);
         },
     .gems = kGems - 200,
     .kept = {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2", "SaveUserData_Unreadable_3"},
     .told = {kBackToACopy},
     .play = &SaveCopiesTest::PlayOnAfterTheClockIsSetBack},
    {.damage = "a save and copies without checksums, as a game before them left them",
     .spoil = &SaveCopiesTest::TakeAwayTheChecksums,
     .gems = kGems + 100,
     .battleStays = true},

    // The copies go by the order in which they were made, whatever the clock said.
    {.damage = "the copy after a clock set-back",
     .spoil = &SaveCopiesTest::FlipAByteInTheSaveText,
     .gems = kGems,
     .kept = {"SaveUserData_Unreadable"},
     .told = {kBackAMinuteBefore},
     .play = &SaveCopiesTest::PlayOnAfterTheClockIsSetBack},
    {.damage = "only the copy from before a clock set-back reads",
     .spoil = &SaveCopiesTest::FlipAByteAndReshapeTheCopiesAfterTheSetBack,
     .gems = kGems - 200,
     .kept = {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2"},
     .told = {kBackToACopy},  // Not "about 1 minute ago", nor an age below it.
     .play = &SaveCopiesTest::PlayOnAfterTheClockIsSetBack},

    // The latest copy lies in a file of its own, out of the store's reach.
    // Where the salvage goes back to a copy, its notice says so, at every start until the player answers.
    SalvageGoesBackToACopy("a store cut below every copy", &SaveCopiesTest::CutTheStoreBelowEveryCopy, 0),
    SalvageGoesBackToACopy("a store cut below every copy, until the player answers",
                           &SaveCopiesTest::CutTheStoreBelowEveryCopy),
    SalvageGoesBackToACopy("a store cut below every copy, the copy made ahead of the clock, until the player answers",
                           &SaveCopiesTest::CutTheStoreBelowEveryCopyAndPutTheCopysTimeAhead, 2, kBackToACopy),
    SalvageGoesBackToACopy("a pipe in place of the store, until the player answers",
                           &SaveCopiesTest::PutAPipeInPlaceOfTheStore),
    {.damage = "a store cut below every copy, and the copy's file lost",
     .spoil = &SaveCopiesTest::CutTheStoreBelowEveryCopyAndLoseTheCopysFile,
     .told = {kSalvageLostTheSave},
     .error = "It is kept as"},
    {.damage = "a store cut below every copy, and the copy's file lost, until the player answers",
     .spoil = &SaveCopiesTest::CutTheStoreBelowEveryCopyAndLoseTheCopysFile,
     .told = {kSalvageLostTheSave},
     .error = "It is kept as",
     .startsBeforeTheAnswer = 2},
    {.damage = "a store cut below every copy, then the save and every copy spoilt before the player answers",
     .spoil = &SaveCopiesTest::GoBackToACopyAfterASalvageAndThenSpoilEveryCopy,
     .kept = {"SaveUserData_Unreadable", "SaveUserData_Unreadable_2", "SaveUserData_Unreadable_3"},
     .told = {kSalvageLostTheSave, kNoCopyReads},
     .error = kNothingReads},
    {.damage = "a note of a copy after an older salvage, beside a newer salvage that kept the save",
     .spoil = &SaveCopiesTest::GoBackToACopyAfterASalvageAndThenZeroTheFirstPage,
     .gems = kGems,
     .told = {kSalvageKeptTheSave},
     .error = "It is kept as",
     .startsBeforeTheAnswer = 2},
    {.damage = "the store lost", .spoil = &SaveCopiesTest::LoseTheStore, .gems = kGems, .told = {kBackAMinuteBefore}},
    CopysFileOfTheWrongKind("a flipped byte, and a pipe as the copy's file", MakePipe),
    CopysFileOfTheWrongKind("a flipped byte, and endless zeros as the copy's file", MakeLinkToADevice),
    CopysFileOfTheWrongKind("a flipped byte, and a huge copy's file", MakeHugeCopy),
    {.damage = "the store lost, and a pipe at the new store's journal",
     .spoil = &SaveCopiesTest::LoseTheStoreAndPutAPipeAtTheNewStoresJournal,
     .gems = kGems,
     .told = {kBackAMinuteBefore}},
    {"a flipped byte, and a link to another copy as the copy's file",
     &SaveCopiesTest::FlipAByteAndLinkTheCopysFileToAnother,
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackAMinuteBefore}},

    // No copy outranks one that was made after it.
    {.damage = "a flipped byte after play on from a copy numbered at the top",
     .spoil = &SaveCopiesTest::FlipAByteInTheSaveText,
     .gems = kGems + 110,
     .kept = {"SaveUserData_Unreadable"},
     .told = {kBackAMinuteBefore},
     .play = &SaveCopiesTest::PlayOnAfterACopyIsNumberedAtTheTop},
    {.damage = "a flipped byte after play on from a slot numbered at the top of the range",
     .spoil = &SaveCopiesTest::FlipAByteInTheSaveText,
     .gems = kGems + 110,
     .kept = {"SaveUserData_Unreadable"},
     .told = {kBackAMinuteBefore},
     .play = [](SaveCopiesTest& test) { test.PlayOnAfterTheNewerSlotIsNumbered(kTopNumber); }},
    {.damage = "a flipped byte after play on from a copy's file numbered just below the top of the range",
     .spoil = &SaveCopiesTest::FlipAByteInTheSaveText,
     .gems = kGems + 110,
     .kept = {"SaveUserData_Unreadable"},
     .told = {kBackAMinuteBefore},
     .play = [](SaveCopiesTest& test) { test.PlayOnAfterTheCopysFileIsNumbered(kJustBelowTheTop); }},
    {.damage = "a flipped byte after play on from a store that lost its copies beside the copy's file",
     .spoil = &SaveCopiesTest::FlipAByteInTheSaveText,
     .gems = kGems + 101,
     .kept = {"SaveUserData_Unreadable"},
     .told = {kBackAMinuteBefore},
     .play = &SaveCopiesTest::PlayOnAfterTheStoreLosesItsCopies},

    // Where the store's notice says that a new game begins, the load does not say it again.
    {.damage = "the save cut from a store that held a game, without copies",
     .spoil = &SaveCopiesTest::CutTheSaveAloneWithoutCopies,
     .told = {kSalvageLostTheSave},
     .error = kNothingReads},
    {.damage = "the save cut from a store that held a game, without copies, until the player answers",
     .spoil = &SaveCopiesTest::CutTheSaveAloneWithoutCopies,
     .told = {kSalvageLostTheSave},
     .error = kNothingReads,
     .startsBeforeTheAnswer = 2},

    {.damage = "the save and every copy gone from a store that holds other keys",
     .spoil = &SaveCopiesTest::LoseTheSaveAndEveryCopy,
     .told = {"Your save could not be found, nor any older copy of it. A new game begins."},
     .error = kNothingReads},

    // A notice of a damaged store that does not read is dropped, and a save that loads was kept, whatever it says.
    NoticeOfNoDamage("a notice whose lists are numbers", [](SaveCopiesTest& test) { test.WriteANotice("5", "7"); }),
    NoticeOfNoDamage("a notice whose lists are blobs",
                     [](SaveCopiesTest& test) { test.WriteANotice("X'00ff5b'", "X'5d'"); }),
    NoticeOfNoDamage("a notice whose lists are objects",
                     [](SaveCopiesTest& test) { test.WriteANotice(R"('{"SaveUserData": 1}')", "'{}'"); }),
    NoticeOfNoDamage("a huge notice", &SaveCopiesTest::WriteAHugeNotice),
    NoticeOfNoDamage("the note of a copy after a salvage whose notice was answered",
                     &SaveCopiesTest::LeaveTheNoteOfACopyAfterAnAnsweredSalvage),
    NoticeOfNoDamage("a notice that names the save lost while it is whole",
                     [](SaveCopiesTest& test) { test.WriteANotice(R"('["Music"]')", R"('["SaveUserData"]')"); },
                     {kSalvageKeptTheSave}),

    // A copy's time at the bottom of its range is one from long ago.
    {"a flipped byte, and the newer copy's time at the bottom of its range",
     [](SaveCopiesTest& test) { test.FlipAByteAndSetTheNewerSlotsTime(kLowestTime); },
     kGems,
     {"SaveUserData_Unreadable"},
     {kBackLongAgo}},
    {"the store lost, and the copy's file's time at the bottom of its range",
     [](SaveCopiesTest& test) { test.LoseTheStoreAndSetTheCopysFileTime(kLowestTime); },
     kGems,
     {},
     {kBackLongAgo}},

    // A value that the game cannot read is lost, and the player hears of it.
    GemCount("a gem count in quotes", R"("500")"),
    GemCount("a gem count with a fraction", "1.5"),
    GemCount("a gem count beyond 32 bits", "2147483648"),
    GemCount("a gem count beyond every integer", "1e30"),
    GemCount("a gem count that is a flag", "true"),
    GemCount("a gem count that is null", "null"),
    GemCount("a negative gem count", "-5", false),
};

class DamagedSaveTest : public SaveCopiesTest, public testing::WithParamInterface<DamagedSave> {};

// Only a start without any copy that reads is an error: the rest are recovered from, with a warning.
TEST_P(DamagedSaveTest, CostsAtMostWhatCameAfterTheLastCopyAndThePlayerIsTold) {
  const DamagedSave& row = GetParam();
  row.play(*this);
  Drive("start main\nwait 1");
  ASSERT_TRUE(Store().Has(InGameMainSaveDataUtility::SaveKey));

  DamageAndRelaunch([&] { row.spoil(*this); });

  const std::string errors = Join(TakeErrors(), "");
  if (row.gems) {
    EXPECT_EQ(Owned("Gem"), *row.gems);  // What came after the copy is lost, and nothing before it.
    EXPECT_THAT(UserDoc().levelProgress.unLockLevels, testing::Contains(kStage));
  } else {
    EXPECT_THAT(UserDoc().levelProgress.unLockLevels, testing::Not(testing::Contains(kStage)));
  }
  if (row.error.empty()) {
    EXPECT_EQ(errors, "");
  } else {
    EXPECT_THAT(errors, testing::HasSubstr(row.error));
  }
  EXPECT_EQ(Store().Has(InGameMainSaveDataUtility::SaveKey), row.battleStays);
  // Each text kept aside is one that the game could not go on with as it is: one that does not read, lost a value, or
  // reads as other progress than what the game goes on with.
  for (const std::string_view key : row.kept) {
    const ParsedUserData kept = ParseUserData(Store().GetText(key));
    EXPECT_TRUE(Store().Has(key) &&
                (!kept.document || !kept.unreadable.empty() || GemsIn(*kept.document) != Owned("Gem")))
        << key;
  }
  EXPECT_FALSE(Store().Has(fmt::format("{}_{}", UserDataHandler::kBackupKey, row.kept.size() + 1)));

  for (int start = 0; start < row.startsBeforeTheAnswer; ++start) {
    EXPECT_THAT(Told(), testing::StartsWith(row.told.at(0)));
    engine.reset();
    Relaunch();
    Wait(0.2);
  }

  for (const std::string_view told : row.told) {
    EXPECT_THAT(Told(), testing::StartsWith(told));
    Drive("tap DialogUI.m_window.m_OKBtn\nwait 0.5");
  }
  EXPECT_EQ(Told(), "");
  if (row.startsBeforeTheAnswer > 0) {  // Once answered, it is told no more.
    engine.reset();
    Relaunch();
    Wait(0.2);
    EXPECT_EQ(Told(), "");
    EXPECT_FALSE(Store().Has(UserDataHandler::kNewGameAfterSalvageKey));
    EXPECT_FALSE(Store().Has(UserDataHandler::kCopyAfterSalvageKey));
  }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, testing::ValuesIn(kDamagedSaves),
                         [](const auto& info) { return CaseName(info.param.damage); });

TEST_F(SaveCopiesTest, AStoreOfTheOlderFormWithOnlyTheNewestOpensAsItDidAndGetsItsFirstCopy) {
  PlayUntilACopyAndOn();
  const int gems = Owned("Gem");
  DamageAndRelaunch([&] {
    RunSql("DELETE FROM entries WHERE key LIKE 'SaveUserData_Generation_%'");
    std::filesystem::remove(dataFolder.Path() / SaveGenerations::kFileName);
  });
  EXPECT_EQ(Owned("Gem"), gems);
  EXPECT_EQ(Told(), "");
  Step();
  const std::vector<SaveGenerations::Generation> copies = SaveGenerations::Stored();
  ASSERT_EQ(copies.size(), 2u);  // In the store, and in a file of its own.
  for (const SaveGenerations::Generation& copy : copies) {
    EXPECT_EQ(copy.number, 1);
    const std::shared_ptr<UserData> document = ParseUserData(SaveGenerations::Text(copy)).document;
    ASSERT_TRUE(document);
    EXPECT_EQ(document->levelProgress.nowLevelID, kStage);
  }
}

// The newest is rewritten at every change; a copy costs one more write, so it is made at most once a minute, into
// the older of the two slots, and into the file of its own.
TEST_F(SaveCopiesTest, CopiesAreMadeAtMostOnceAMinuteIntoTheOlderSlot) {
  const auto copyTimes = [] {
    std::vector<int64_t> times;
    for (const SaveGenerations::Generation& generation : SaveGenerations::Stored())
      times.push_back(*generation.copiedAt);
    return times;
  };
  Step();
  const int64_t start = Now();
  ASSERT_EQ(copyTimes(), (std::vector<int64_t>{start, start}));

  AdvanceClock(SaveGenerations::kRotationSeconds - 1);
  Grant({"Gem_1"});
  Step();
  EXPECT_EQ(copyTimes(), (std::vector<int64_t>{start, start}));

  AdvanceClock(1);
  Grant({"Gem_1"});
  Step();
  const int64_t second = Now();
  EXPECT_EQ(copyTimes(), (std::vector<int64_t>{second, second, start}));
  EXPECT_TRUE(SaveGenerations::Text(SaveGenerations::Stored().front()) == StoredText());
  EXPECT_TRUE(SaveGenerations::Text(SaveGenerations::Stored()[1]) == StoredText());

  AdvanceClock(-3600);  // A clock set back still gets its copies, which are the newest, over the oldest.
  Grant({"Gem_1"});
  Step();
  EXPECT_EQ(copyTimes(), (std::vector<int64_t>{Now(), Now(), second}));
}

// The copy that the game went back to names a time at the bottom of its range: the next copy is due at once.
TEST_F(SaveCopiesTest, CopiesGoOnFromACopyOfTheLowestTime) {
  PlayUntilACopyAndOn();
  DamageAndRelaunch([this] { FlipAByteAndSetTheNewerSlotsTime(kLowestTime); });
  ASSERT_EQ(Owned("Gem"), kGems);
  const std::vector<SaveGenerations::Generation> copies = SaveGenerations::Stored();
  ASSERT_FALSE(copies.empty());
  EXPECT_EQ(copies.front().copiedAt, Now());
}

TEST_F(SaveCopiesTest, ClearingTheSaveClearsItsCopies) {
  Step();
  ASSERT_EQ(SaveGenerations::Stored().size(), 2u);
  User().ClearData();
  Step();
  EXPECT_TRUE(SaveGenerations::Stored().empty());
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / SaveGenerations::kFileName));
}

}  // namespace

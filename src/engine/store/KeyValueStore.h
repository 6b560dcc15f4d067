// What the game keeps between runs: the save, battle snapshots and the player's settings. See docs/storage.md.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Database;
class FolderLock;
class LogFolder;
class StoreFileLock;
class StoreWorker;

/// Reads and writes go to memory; Flush commits all changes since the last one together. The frame loop flushes at
/// the end of each frame and on pause. Until it is opened, a store works in memory alone. Main thread only.
class KeyValueStore {
 public:
  /// What was read from a damaged file when the store was opened, or from one kept aside by an earlier start whose
  /// salvage did not finish.
  struct Salvage {
    /// The keys that could be read, and so go on in the fresh file.
    std::vector<std::string> entries;
    /// The keys that were found but whose values could no longer be read whole.
    std::vector<std::string> lost;
    /// The name of the damaged file as it was set aside, which tells one salvage from another.
    std::string file;
  };

  /// The game's store.
  static KeyValueStore& Instance();

  KeyValueStore();
  ~KeyValueStore();

  /// Takes the data folder for this process and reads its store. A damaged file is set aside, and what it still holds
  /// goes on in a fresh one; a file set aside by an earlier start that could not finish that is read again.
  /// Returns a message for the player if the folder is unwritable, full or another game has it; nothing on success.
  [[nodiscard]] std::optional<std::string> Open(const std::filesystem::path& dataFolder);
  /// Flushes, waits for the files that it writes, lets go of the folder and forgets every value.
  void Close();
  /// The folder that is open; empty while there is none.
  const std::filesystem::path& Folder() const { return folder; }
  /// Why the last commit failed.
  struct Failure {
    std::string message;
    bool diskFull = false;
  };

  /// Set if the file was damaged when it was opened, or an earlier start's salvage is not yet told to the player;
  /// the damaged file is kept aside as it was.
  const std::optional<Salvage>& Salvaged() const { return salvage; }
  /// The player has seen what Salvaged() holds: later starts no longer tell it.
  void SalvageTold();

  bool Has(std::string_view key) const;
  /// Empty for a missing key.
  std::string GetText(std::string_view key);
  int GetInt(std::string_view key, int fallback = 0);

  void SetText(std::string_view key, std::string text);
  void SetInt(std::string_view key, int value);
  /// For a large text that changes many times a frame: `compose` runs once, when the key is next read or flushed,
  /// and must own what it reads. A later write to the key replaces it.
  void SetTextLazily(std::string_view key, std::function<std::string()> compose);
  void Delete(std::string_view key);

  /// Commits now; free when nothing has changed. On failure the file keeps its old state, the error is reported once,
  /// and the next flush tries again.
  bool Flush();
  /// Set from a failed commit until one succeeds: what was changed since is not on the disk.
  const std::optional<Failure>& CommitFailure() const { return failure; }

  /// Writes `contents` to the file `name` in the data folder on a thread of the store's own, whole under another name
  /// and then renamed into place, so that the file always holds one whole version. Of the writes and removals handed
  /// over, only the last counts. A failure is logged when it happens. Nothing happens while no folder is open.
  void WriteFile(std::string_view name, std::string contents);
  /// Removes the file `name` in the data folder on the same thread.
  void RemoveFile(std::string_view name);
  /// Waits until the files hold what was handed over last. Close waits, too, before it lets go of the folder.
  void FinishWritingFiles();

 private:
  struct Found;
  using Readable = std::map<std::string, Found, std::less<>>;

  void ReadOrSetAside();
  void Read();
  void HoldStoreFile();
  std::optional<std::filesystem::path> UnfinishedSalvage();
  void SalvageFrom(const std::filesystem::path& keptAs, const std::string& why);
  void TellWhatWasRead(const std::filesystem::path& keptAs, const std::string& why) const;
  static Readable ReadWhatIsLeft(const std::filesystem::path& keptAs, std::vector<std::string>& lost);
  void Restore(Readable readable, std::vector<std::string> lost, const std::filesystem::path& keptAs);
  void RecallUntoldSalvage();
  void DropUntoldSalvage(const std::string& why);
  void Compose(std::string_view key);
  void DropComposer(std::string_view key);
  void WriteChanges();
  void FoldLogElsewhere();
  void HandToFileWriter(std::function<void()> job);

  std::filesystem::path folder;
  /// The store's file: in the folder, or where a link there leads.
  std::filesystem::path storeFile;
  std::unique_ptr<FolderLock> lock;
  /// On the store's file, wherever a link has it lie, or on what stands for it where it is missing. Closing it would
  /// drop the library's locks on the file: it goes only once no connection is open there, so it comes before them.
  std::unique_ptr<StoreFileLock> storeLock;
  /// On a damaged file set aside, from before it was moved until the salvage has read it.
  std::unique_ptr<StoreFileLock> keptAsideLock;
  std::unique_ptr<Database> database;
  std::unique_ptr<LogFolder> logFolder;  // After the database, so that it stops before the database closes.
  std::unique_ptr<StoreWorker> fileWriter;
  std::map<std::string, std::string, std::less<>> values;
  std::map<std::string, std::function<std::string()>, std::less<>> composers;
  std::set<std::string, std::less<>> changedKeys;
  std::optional<Salvage> salvage;
  std::optional<Failure> failure;
};

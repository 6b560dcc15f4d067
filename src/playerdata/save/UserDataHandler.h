// Owns the player's one save document: loads it at start-up, writes it back, and uploads the cloud copy.
// Most code needs only UserDoc() and SaveData() of UserData.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "playerdata/save/SaveGenerations.h"

struct ParsedUserData;
struct UserData;

class UserDataHandler {
 public:
  /// The store key of the local save, the newest. Older copies lie beside it: see SaveGenerations.h.
  static constexpr std::string_view userSaveKey = "SaveUserData";
  /// A save that cannot be read is kept under this key, followed by "_2", "_3" ... when that is taken.
  static constexpr std::string_view kBackupKey = "SaveUserData_Unreadable";
  /// Set in the store once a save has been loaded or begun there, so that a store that has lost it can tell.
  static constexpr std::string_view kHeldAGameKey = "HeldAGame";
  /// Set in the store with the first save of a new game that began because the salvage of a damaged store kept
  /// nothing of the save, to the name of that salvage's file, until the player has been told of it.
  static constexpr std::string_view kNewGameAfterSalvageKey = "NewGameAfterSalvage";
  /// Set in the store where the load after the salvage of a damaged store went back to an older copy of the save, to
  /// the name of that salvage's file and, on a second line, the copy's time, until the player has been told of it.
  static constexpr std::string_view kCopyAfterSalvageKey = "CopyAfterSalvage";

  /// What a load could not read of the stored save, for the notice to the player.
  struct SaveLoss {
    /// Where the game goes on from: the stored save, an older copy of it, or a new game.
    enum class From { TheSave, ACopy, ANewGame };
    From from = From::TheSave;
    /// When the copy was made, by the game clock; empty if that is not known.
    std::optional<int64_t> copiedAt;
    /// Whether the save was missing from a store that held a game, rather than unreadable.
    bool missing = false;
    /// Whether values that could not be read took their defaults.
    bool valuesReset = false;
  };

  void Init();
  /// Takes the document from the login answer, the store or the default table, and brings it up to date.
  void LoadData();
  /// Sets the game clock from the login answer.
  void TimeNetLoad();
  /// Start-up work that depends on the saved state.
  void OtherLoad();
  /// Start-up work that depends on the time that has passed.
  void TimeLoad();

  /// Marks the document for writing. Cheap: the text is made once, when the store is next read or committed.
  void SaveData();
  /// Deletes the local save, its older copies and the battle snapshots. The live document stays.
  void ClearData();

  /// The live document; null before the load.
  const std::shared_ptr<UserData>& GetData() const { return userData; }
  /// Replaces the live document and saves it.
  void SetData(std::shared_ptr<UserData> document);

  /// Commits the store, and uploads a copy if an account is linked.
  void CloudSave(bool isShowTip);
  /// The account of the cloud copy: Google, else Facebook, else empty.
  std::string GetOpenID() const;
  void SetAppleOpenId(std::string_view openId);
  void SetGoogleOpenId(std::string_view openId);
  void SetFacebookOpenId(std::string_view openId);
  void ClearOpenId();

  /// Whether the load took the stored save or an older copy of it, rather than beginning a new game.
  bool GoesOnFromTheStore() const { return goesOnFromTheStore; }
  /// Whether the save is the new game that began because the salvage of a damaged store, whose notice the player has
  /// not yet answered, kept nothing of the save. Its save loads at the starts after that one, but it was not kept.
  static bool IsTheNewGameAfterTheSalvage();
  /// Set by a load that had to give up the newest save, until the player has been told.
  const std::optional<SaveLoss>& LoadLoss() const { return loadLoss; }
  void ForgetLoadLoss() { loadLoss.reset(); }

  /// The document of a successful login answer; null in stand-alone mode.
  std::shared_ptr<UserData> netUserData;

 private:
  void Adopt(std::shared_ptr<UserData> document);
  UserData& Edit();
  bool LoadStoredSave();
  bool LoadOlderCopy(std::string_view whyNotTheNewest);
  static bool StoreHeldAGame();
  void NoteValuesReset();
  void NoteOrRecallTheCopyAfterTheSalvage();
  void AdoptStored(ParsedUserData stored, std::string text);
  void StartNewSave();
  bool CopyIsDue();
  /// A battle that can be resumed belongs to the newest save.
  static void DropUnfinishedBattles();

  std::shared_ptr<UserData> userData;
  std::optional<SaveLoss> loadLoss;
  bool goesOnFromTheStore = false;
  std::optional<int64_t> lastCopy;
  /// Shared with the composer of the save text, which makes the copy with it.
  std::shared_ptr<std::optional<SaveGenerations::DueCopy>> dueCopy =
      std::make_shared<std::optional<SaveGenerations::DueCopy>>();
};

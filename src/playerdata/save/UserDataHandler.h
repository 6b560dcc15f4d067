// Owns the player's one save document: loads it at start-up, writes it back, and uploads the cloud copy.
// Most code needs only UserDoc() and SaveData() of UserData.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UserData;

class UserDataHandler {
 public:
  /// The store key of the local save.
  static constexpr std::string_view userSaveKey = "SaveUserData";
  /// A save that cannot be read is kept under this key, followed by "_2", "_3" ... when that is taken.
  static constexpr std::string_view kBackupKey = "SaveUserData_Unreadable";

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
  /// Deletes the local save and the battle snapshots. The live document stays.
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

  /// The document of a successful login answer; null in stand-alone mode.
  std::shared_ptr<UserData> netUserData;

 private:
  void Adopt(std::shared_ptr<UserData> document);
  UserData& Edit();
  bool LoadStoredSave();
  void StartNewSave();

  std::shared_ptr<UserData> userData;
};

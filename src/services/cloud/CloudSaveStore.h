// The cloud copy of the save, one per account. Where there is no cloud, nothing happens.
//
// A newly signed-in account may already have a copy that the local save must not replace unasked. Its uploads are
// therefore held, also across runs, until a read has found no copy or the player has chosen between the two.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// The record at "users/<account id>".
struct DBData {
  std::string openID;
  std::string data;  ///< Base64 of the save's JSON.

  JSON_FIELDS(openID, data)
};

namespace CloudSaveStore {

/// Writes the copy; `json` is the save in Base64. With `ShowTip` the player is told how it went.
/// For a held account it reads the copy again instead, and offers the choice if the player asked for the upload.
void Save(std::string_view userId, std::string_view json, bool ShowTip);
/// Reads the copy and offers the choice between it and the local save; uploads the local save if there is none.
void Get(std::string_view userId);
void Del(std::string_view userId);

void HoldUploads(std::string_view userId);
/// The choice screen calls this once the player has confirmed either save: uploads may go ahead.
void ConfirmChoice();

/// Set it to offer the player a reload in the next frame.
inline bool beginRestart = false;
/// The platform module calls this every frame.
void Update();

}  // namespace CloudSaveStore

// The way from the data folder's `store.db` to the file that holds the store: where it leads, what it runs through and
// what lies beside each link on it. A player who moved the store to a bigger disk leaves a link there, through as many
// further links as the system follows; the store is the file at its end, and nothing that the way runs through (a
// folder, a link to a folder, a link on the way) is ever moved, removed or set aside. See docs/storage.md.
#pragma once

#include <filesystem>

/// The store's name in the data folder.
inline constexpr const char* kStoreFileName = "store.db";

/// The file that holds the store of the game on `folder`: its `store.db`, or the regular file that a link there leads
/// to. Where the way leads to nothing, but the folder that its last link leads into holds that name set aside as
/// ".damaged-N", a salvage there was cut short, and that name is the store. Throws a DatabaseError that names the way
/// where it holds no store.
std::filesystem::path StoreFileIn(const std::filesystem::path& folder);

/// Throws a DatabaseError where a folder, or a link that the way from `link` to the store runs through, stands under
/// `file` or a name that the library keeps beside it: set aside as damage, removed or moved, it would refuse the start
/// all the same, or take the store out of reach.
void RefuseWhatMustNotBeMoved(const std::filesystem::path& link, const std::filesystem::path& file);

/// Keeps aside, with a warning, a log, its index or a journal that stands beside a link on the way from `link` to
/// `file`, the store, and so is none of the store's. What cannot be moved beside `link` itself throws
/// std::filesystem::filesystem_error; further on, it stays with a warning.
void SetAsideALogBesideALink(const std::filesystem::path& link, const std::filesystem::path& file);

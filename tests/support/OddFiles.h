// What may stand under a name where a regular file belongs: each kind that the game must neither wait on, nor follow,
// nor read to no end, nor write through. One table, for the tests of every file that the game opens.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

/// Where a link to nowhere leads: a name beside it, which nothing makes.
inline std::filesystem::path Nowhere(const std::filesystem::path& name) { return name.parent_path() / "nowhere"; }

inline void MakePipe(const std::filesystem::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); }

/// Endless zeros, where the tests may make a device, as the superuser may. Elsewhere a socket stands in: like a
/// device, it is neither a file, nor a folder, nor a link, nor a pipe.
inline void MakeDevice(const std::filesystem::path& name) {
  if (::mknod(name.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0) return;
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  ASSERT_LT(name.native().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, name.c_str());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);
}

inline void MakeLinkToADevice(const std::filesystem::path& name) { std::filesystem::create_symlink("/dev/zero", name); }

inline void MakeLinkToNowhere(const std::filesystem::path& name) {
  std::filesystem::create_symlink(Nowhere(name), name);
}

struct OddFile {
  const char* what;
  /// Makes it under `name`; a link leads to `elsewhere`, a regular file that the test has made.
  void (*make)(const std::filesystem::path& name, const std::filesystem::path& elsewhere);
  /// A symbolic link, which a name that may be linked follows.
  bool link = false;
};

/// Every kind but a folder, which most names refuse where they pass over the rest.
inline const OddFile kOddFiles[] = {
    {"a pipe", [](const auto& name, const auto&) { MakePipe(name); }},
    {"a device", [](const auto& name, const auto&) { MakeDevice(name); }},
    {"a link", [](const auto& name, const auto& elsewhere) { std::filesystem::create_symlink(elsewhere, name); }, true},
    {"a link to a device", [](const auto& name, const auto&) { MakeLinkToADevice(name); }, true},
    {"a link to nowhere", [](const auto& name, const auto&) { MakeLinkToNowhere(name); }, true},
};

inline const OddFile kAFolder = {"a folder",
                                 [](const auto& name, const auto&) { std::filesystem::create_directory(name); }};

/// For a name where a folder is passed over as the rest are.
inline std::vector<OddFile> OddFilesAndAFolder() {
  std::vector<OddFile> kinds(std::begin(kOddFiles), std::end(kOddFiles));
  kinds.push_back(kAFolder);
  return kinds;
}

#include "engine/store/StoreWay.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/store/Database.h"
#include "engine/store/KeptAside.h"

namespace {

/// A link leads through no more links than the system itself follows.
constexpr size_t kMostLinksOnTheWay = 40;

/// What a name stands for on its disk, as `lstat` tells it: a link itself, never what it leads to.
using Identity = std::pair<dev_t, ino_t>;

std::optional<Identity> IdentityOf(const std::filesystem::path& name) {
  struct stat status {};
  if (lstat(name.c_str(), &status) != 0) return std::nullopt;
  return Identity(status.st_dev, status.st_ino);
}

/// A link that the way comes to the end of a name on, and what it leads to.
struct LinkOnTheWay {
  /// The first link as it was given; each further one as the link before it names it, that link's folder joined with
  /// what it leads to, as the system reads it.
  std::filesystem::path name;
  std::filesystem::path target;
};

/// The way from a link to the file that it leads to.
struct Way {
  /// The links from the first to the file, the first first. A relative one leads on from its own folder.
  std::vector<LinkOnTheWay> links;
  /// Every folder that the system enters and every link that it follows on the way; the file itself is not among
  /// them.
  std::set<Identity> through;
};

/// Walks the way from `link` to the file that it leads to, resolving one name at a time as the system does. A way that
/// cannot be followed further ends where it stops.
Way WayThrough(const std::filesystem::path& link) {
  Way way;
  const std::filesystem::path start = std::filesystem::absolute(link).relative_path();
  std::deque<std::filesystem::path> ahead(start.begin(), start.end());
  std::filesystem::path reached = "/";  // Named without links, so that ".." leads to its own parent.
  std::filesystem::path endOfTheName = link;
  size_t linksFollowed = 0;
  while (!ahead.empty()) {
    const std::filesystem::path name = ahead.front();
    ahead.pop_front();
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      reached = reached.parent_path();
      continue;
    }
    const std::filesystem::path next = reached / name;
    struct stat status {};
    if (lstat(next.c_str(), &status) != 0) break;
    if (S_ISLNK(status.st_mode)) {
      std::error_code error;
      const std::filesystem::path target = std::filesystem::read_symlink(next, error);
      if (error || ++linksFollowed > kMostLinksOnTheWay) break;
      if (ahead.empty()) {
        way.links.push_back({.name = endOfTheName, .target = target});
        endOfTheName = endOfTheName.parent_path() / target;
      }
      const std::filesystem::path rest = target.relative_path();
      ahead.insert(ahead.begin(), rest.begin(), rest.end());
      if (target.is_absolute()) reached = "/";
    } else if (ahead.empty()) {
      break;  // The file itself.
    } else {
      reached = next;
    }
    way.through.emplace(status.st_dev, status.st_ino);
  }
  return way;
}

/// Whether the way to the store runs through whatever stands under `name`.
bool IsOnTheWay(const Way& way, const std::filesystem::path& name) {
  const std::optional<Identity> identity = IdentityOf(name);
  return identity && way.through.contains(*identity);
}

/// Where the last link on the way leads to nothing, a start that salvaged the file there may have been killed between
/// setting it aside and moving the new store in: where a file was set aside under that name, the start goes on there,
/// as it would without the link, and makes the new store and reads the kept-aside file again. Anything else (a disk
/// that is not mounted, a folder that cannot be listed, the data folder itself) refuses the start, naming that link.
std::filesystem::path StoreFileWhereNothingIs(const std::filesystem::path& link, const std::filesystem::path& folder) {
  const Way way = WayThrough(link);
  const LinkOnTheWay last =
      way.links.empty() ? LinkOnTheWay{.name = link, .target = std::filesystem::read_symlink(link)} : way.links.back();
  std::error_code error;
  const std::filesystem::path there =
      std::filesystem::canonical((last.name.parent_path() / last.target).parent_path(), error);
  if (!error && !std::filesystem::equivalent(there, folder, error)) {
    try {
      if (!KeptAside(there / last.target.filename()).empty()) return there / last.target.filename();
    } catch (const std::filesystem::filesystem_error&) {
      // A folder that cannot be listed shows nothing set aside.
    }
  }
  throw DatabaseError(fmt::format("{} is a link to {}, where nothing is", last.name.string(), last.target.string()),
                      false);
}

}  // namespace

// The library keeps the log and its index beside the file that it opens, whatever link led there, so the store is
// read, checked, set aside and made anew under that file's own name, and the link stays as it is. A link that leads to
// anything else holds no store and refuses the start; so does one to another file of the data folder, which is never
// the store, and would be set aside as a damaged one.
std::filesystem::path StoreFileIn(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kStoreFileName;
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  const std::string link =
      fmt::format("{} is a link to {}", file.string(), std::filesystem::read_symlink(file).string());
  const std::filesystem::path target = std::filesystem::canonical(file, error);
  if (error == std::errc::no_such_file_or_directory) return StoreFileWhereNothingIs(file, folder);
  if (error) throw DatabaseError(fmt::format("{}, which cannot be followed: {}", link, error.message()), false);
  switch (std::filesystem::status(target, error).type()) {
    case std::filesystem::file_type::regular:
      if (std::filesystem::equivalent(target.parent_path(), folder, error)) {
        throw DatabaseError(link + ", a file of the data folder itself", false);
      }
      return target;
    case std::filesystem::file_type::directory: throw DatabaseError(link + ", which is a folder, not a file", false);
    default: throw DatabaseError(link + ", which is not a regular file", false);
  }
}

void RefuseWhatMustNotBeMoved(const std::filesystem::path& link, const std::filesystem::path& file) {
  Database::RefuseAFolder(file);
  std::error_code error;
  if (!std::filesystem::is_symlink(link, error)) return;
  const Way way = WayThrough(link);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::string name = file.string() + suffix;
    if (IsOnTheWay(way, name)) {
      throw DatabaseError(fmt::format("{} is a link on the way to the saved game, not a file", name), false);
    }
  }
}

// A log, its index or a journal under a link's name was left by the file that lay there before it was moved, or by
// another program, and the file that the link leads to keeps its own beside it. Laid over that file once it is moved
// back, it would undo what was played since: what stands beside each link on the way to the file is kept aside, as it
// was. Further on than the data folder, where the game may not write, that is done where it can be.
void SetAsideALogBesideALink(const std::filesystem::path& link, const std::filesystem::path& file) {
  if (link == file) return;
  const Way way = WayThrough(link);
  for (const LinkOnTheWay& onTheWay : way.links) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      const std::filesystem::path name = onTheWay.name.string() + suffix;
      std::error_code error;
      // The store itself, or a folder or link on the way to it, under a name like a log's is no log.
      if (std::filesystem::equivalent(name, file, error) || IsOnTheWay(way, name)) continue;
      if (!std::filesystem::exists(std::filesystem::symlink_status(name, error))) continue;
      try {
        KeepAside(name, "lies beside a link to the saved game, which keeps its log beside the file it leads to");
      } catch (const std::filesystem::filesystem_error& failure) {
        if (onTheWay.name == link) throw;  // Beside the data folder's own, where the game has just written its lock.
        Console::Warning("{} lies beside a link to the saved game, but cannot be kept aside ({}): it stays as it is.",
                         name.string(), failure.code().message());
      }
    }
  }
}

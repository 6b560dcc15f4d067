// All that the UI packages say: their items, and the colours, styles and motions that layouts share.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>

#include "toolkit/package/Blueprint.h"
#include "toolkit/package/Markup.h"

namespace ui {

inline constexpr std::string_view kScheme = "ui://";

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Package;

struct Item {
  const Package* package = nullptr;
  std::string name;
  std::string url;                 // By id if it has one.
  const Markup* view = nullptr;    // Its members, if it has a class.
  const Markup* layout = nullptr;  // Its own; a view that extends another may borrow that one's.
};

struct Package {
  std::string name;
  std::string id;
  std::string suffix;  // Of its twins of another package's items.
  ByName<Item> items;
};

class Library {
 public:
  /// The game's packages, read on first use.
  static Library& Instance();

  /// Reads a folder laid out as docs/ui.md says. What is wrong with a file goes to Errors() and spares the others.
  void Read(const std::filesystem::path& folder);
  /// Takes in one file of a package, or of no package if that is empty.
  void Add(std::string_view package, std::string file, std::string_view text);
  const std::vector<std::string>& Errors() const { return errors; }

  const ByName<Package>& Packages() const { return packages; }
  const Package* FindPackage(std::string_view name) const;
  /// By either form of address.
  const Item* FindItem(std::string_view url) const;
  /// A `color`, `style` or `motion`.
  const Markup* FindShared(std::string_view tag, std::string_view name) const;

  /// Compiled on first use. Throws a PackageError.
  const Blueprint& BlueprintOf(const Item& item);

 private:
  void Define(Package* package, const Markup& markup);
  void DefineItem(Package& package, const Markup& markup);

  std::deque<std::string> fileNames;
  std::deque<Markup> files;
  ByName<Package> packages;
  ByName<const Item*> itemsByUrl;
  ByName<const Markup*> shared;
  std::map<const Item*, std::unique_ptr<Blueprint>> blueprints;  // Null while it is being compiled.
  std::vector<std::string> errors;
};

}  // namespace ui

/*
 * Serves the game's requests for UI by name or address, using the packages that the Library has
 * read. Adding a package loads nothing here: it only puts it in a set that CreateObject consults
 * before it builds. CreateObject finds the item, gets its blueprint and has the Builder make the
 * widgets; an unknown item or a PackageError is logged and gives null.
 */
#include "toolkit/Packages.h"

#include <set>

#include "engine/core/Console.h"
#include "engine/render/SpriteCatalog.h"
#include "toolkit/Root.h"
#include "toolkit/package/Builder.h"

namespace ui {
namespace {

std::set<const Package*> addedPackages;
std::function<std::string(std::string_view)> currentTranslator;

std::string UrlByName(std::string_view package, std::string_view item) {
  return fmt::format("{}{}/{}", kScheme, package, item);
}

}  // namespace

bool AddPackage(std::string_view nameOrPath) {
  // Only the part after the last slash counts, so "art/ui/Shop" finds "Shop". Without a slash the
  // position wraps round to 0 and the whole text is the name.
  const Package* const package = Library::Instance().FindPackage(nameOrPath.substr(nameOrPath.rfind('/') + 1));
  if (!package) Console::Error("There is no UI package {}", nameOrPath);
  if (package) addedPackages.insert(package);
  return package != nullptr;
}

void AddAllPackages() {
  // Bound by reference because the set keeps the address of the Library's own package, which
  // CreateObject compares.
  for (const auto& [name, package] : Library::Instance().Packages()) addedPackages.insert(&package);
}

Ptr<Component> CreateObject(std::string_view package, std::string_view item) {
  return CreateObject(UrlByName(package, item));
}

Ptr<Component> CreateObject(std::string_view url) {
  Root::Instance();  // It drives every widget, also one that is never added to it.
  const Item* const item = Library::Instance().FindItem(url);
  if (!item || !addedPackages.contains(item->package)) {
    Console::Error("No UI package that has been added holds the item \"{}\"", url);
    return nullptr;
  }
  try {
    const Blueprint& blueprint = Library::Instance().BlueprintOf(*item);
    return Builder::Build(blueprint, blueprint.size);
  } catch (const PackageError& error) {
    Console::Error("{}", error.what());
    return nullptr;
  }
}

// Needs no added package and builds no widget, but compiles the blueprint if this is its first
// use. An unknown item has size zero.
Vec2 ItemSize(std::string_view url) {
  const Item* const item = Library::Instance().FindItem(url);
  return item ? Library::Instance().BlueprintOf(*item).size : Vec2(0);
}

std::string ItemUrl(std::string_view package, std::string_view item) {
  const std::string url = UrlByName(package, item);
  // Returns the item's own address, which is by id if it has one. A picture that is no item keeps
  // the address by name, and anything else gives an empty text.
  if (const Item* const found = Library::Instance().FindItem(url)) return found->url;
  return FindPicture(url) ? url : "";
}

SpriteHandle FindPicture(std::string_view url) {
  if (!url.starts_with(kScheme)) return nullptr;
  const std::string_view path = url.substr(kScheme.size());
  const std::string_view name = path.substr(path.find('/') + 1);
  for (const std::string_view inArtFolder : {path, name}) {
    if (SpriteHandle picture = SpriteCatalog::Find(std::string("UI/").append(inArtFolder))) return picture;
  }
  return SpriteCatalog::Find(name);
}

void RegisterClass(std::string_view url, Ptr<Component> (*make)()) { Builder::Classes()[std::string(url)] = make; }

void SetTranslator(std::function<std::string(std::string_view)> translator) {
  currentTranslator = std::move(translator);
}

// Until a translator is set, the key itself is the text.
std::string Translate(std::string_view key) { return currentTranslator ? currentTranslator(key) : std::string(key); }

}  // namespace ui

/*
 * Reads the package sources and answers lookups of items, shared definitions and blueprints. Read
 * feeds files to Add, which parses them and passes their top elements to Define; views and layouts
 * become items, while colours, styles and motions go into one table for all packages. Mistakes in
 * sources are collected as errors and loading goes on. Blueprints are compiled on first request
 * and kept.
 */
#include "toolkit/package/Library.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "toolkit/package/Compiler.h"

namespace ui {
namespace {

// With the tag in the key, a colour and a style can have the same name.
std::string SharedKey(std::string_view tag, std::string_view name) { return fmt::format("{} {}", tag, name); }

/// In order, but each package's own description first: its id is part of its items' addresses.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  std::error_code unreadable;
  // With the error code, a folder that cannot be opened yields no files instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
    if (entry.path().extension() == ".xml") paths.push_back(entry.path().lexically_relative(folder));
  }
  // False sorts before true, so the "package.xml" files lead and the rest follow by path.
  std::ranges::sort(paths, {}, [](const auto& path) { return std::pair(path.filename() != "package.xml", path); });
  return paths;
}

}  // namespace

Library& Library::Instance() {
  static Library& library = *[] {
    auto* const read = new Library;  // Widgets point into it until the very end.
    read->Read(Assets::Root() / "ui");
    for (const std::string& error : read->Errors()) Console::Error("{}", error);
    return read;
  }();
  return library;
}

void Library::Read(const std::filesystem::path& folder) {
  for (const std::filesystem::path& path : SourceFiles(folder)) {
    std::ostringstream text;
    text << std::ifstream(folder / path).rdbuf();
    const std::string package = path.begin()->string();
    // The first part of the path is a package only if it holds a "package.xml". Other files can
    // still define shared things, but no items.
    const bool inPackage = std::filesystem::exists(folder / package / "package.xml");
    Add(inPackage ? package : "", "content/ui/" + path.generic_string(), text.view());
  }
}

void Library::Add(std::string_view packageName, std::string file, std::string_view text) {
  Package* const package = packageName.empty() ? nullptr : &packages[std::string(packageName)];
  if (package) package->name = packageName;
  try {
    // Items and shared definitions point into this parsed tree, so it has to stay where it is for
    // as long as they are used.
    const Markup& root = files.emplace_back(Markup::Parse(fileNames.emplace_back(std::move(file)), text));
    if (package && root.tag == "package") {
      package->id = root.Require("id").value;
      package->suffix = root.attributes.Value("suffix");
    }
    for (const Markup& markup : root.children) Define(package, markup);
  } catch (const PackageError& error) {
    // One mistake gives up the rest of this file; what was defined before it stays.
    errors.emplace_back(error.what());
  }
}

void Library::Define(Package* package, const Markup& markup) {
  const Attribute& name = markup.Require("name");
  if (markup.tag == "color" || markup.tag == "style" || markup.tag == "motion") {
    // The first definition stays in force, and a second is reported with both places.
    const auto [known, isNew] = shared.emplace(SharedKey(markup.tag, name.value), &markup);
    if (!isNew)
      errors.push_back(markup.place.Describe(known->second->place.Describe(known->first + " is defined twice")));
  } else if (package && (markup.tag == "layout" || KindNamed(markup.tag))) {
    DefineItem(*package, markup);
  } else {
    markup.place.Fail(fmt::format("<{}> does not belong here", markup.tag));
  }
}

void Library::DefineItem(Package& package, const Markup& markup) {
  const std::string& name = markup.Require("name").value;
  Item& item = package.items[name];
  // An item has two halves under one name, a view and a layout, which may come in either order and
  // from different files.
  const Markup*& role = markup.tag == "layout" ? item.layout : item.view;
  if (role) return errors.push_back(markup.place.Describe(role->place.Describe(name + " is defined twice")));

  const std::string urlByName = fmt::format("{}{}/{}", kScheme, package.name, name);
  // With package id "ab" and item id "12", a view's address ends in "ab12". An item with just a
  // layout goes by package and name.
  if (markup.tag != "layout") item.url = fmt::format("{}{}{}", kScheme, package.id, markup.Require("id").value);
  if (item.url.empty()) item.url = urlByName;
  role = &markup;
  item.package = &package;
  item.name = name;
  // Both addresses lead to the item, so it can be found by id or by name.
  itemsByUrl[urlByName] = itemsByUrl[item.url] = &item;
}

const Package* Library::FindPackage(std::string_view name) const {
  const auto found = packages.find(name);
  return found == packages.end() ? nullptr : &found->second;
}

const Item* Library::FindItem(std::string_view url) const {
  const auto found = itemsByUrl.find(url);
  return found == itemsByUrl.end() ? nullptr : found->second;
}

const Markup* Library::FindShared(std::string_view tag, std::string_view name) const {
  const auto found = shared.find(SharedKey(tag, name));
  return found == shared.end() ? nullptr : found->second;
}

const Blueprint& Library::BlueprintOf(const Item& item) {
  // An entry without a blueprint marks an item that is still being compiled. Meeting one again
  // means that the item was reached from within itself.
  const auto [entry, isNew] = blueprints.try_emplace(&item);
  if (!isNew && !entry->second) (item.layout ? item.layout : item.view)->place.Fail(item.name + " contains itself");
  if (!isNew) return *entry->second;
  try {
    return *(entry->second = Compile(*this, item));
  } catch (const PackageError&) {
    // Left empty, the entry would make a later request report that the item contains itself, and
    // hide the real error.
    blueprints.erase(entry);
    throw;
  }
}

}  // namespace ui

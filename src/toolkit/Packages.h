// Makes widgets from the items of the UI packages (see docs/ui.md).
// An item's address is "ui://" + package id + item id, or "ui://" + package name + "/" + item name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace ui {

class Component;

/// Makes a package's items available. Only the last name of a path counts. Logs an error and gives false if there is
/// none.
bool AddPackage(std::string_view nameOrPath);
void AddAllPackages();

/// Null, and a line in the log, if there is no such item or its package has not been added.
Ptr<Component> CreateObject(std::string_view package, std::string_view item);
Ptr<Component> CreateObject(std::string_view url);
/// The size that an item's layout gives its instances, without making one; zero if there is no such item.
Vec2 ItemSize(std::string_view url);
/// The address by id of an item, or by name of a picture; empty if the package has neither.
std::string ItemUrl(std::string_view package, std::string_view item);
/// The picture at "ui://Package/name". Null, silently, if there is none.
SpriteHandle FindPicture(std::string_view url);

/// Sets the class to build wherever an item stands, by its address by id. The package need not be there yet.
void RegisterClass(std::string_view url, Ptr<Component> (*make)());

/// Supplies the texts that layouts name by key ("@Common_016"). Without one, the key itself shows.
void SetTranslator(std::function<std::string(std::string_view key)> translator);
std::string Translate(std::string_view key);

}  // namespace ui

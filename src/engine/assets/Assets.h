// Everything that the content build made, by address. See docs/scenes.md for what an address may name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Node;
class SoundClip;

/// A loaded asset. It stays loaded for as long as somebody holds it: to release it, let go.
struct Asset {
  enum class Kind { Text, Picture, Atlas, Sound, Template };

  std::string address;
  Kind kind = Kind::Text;

  // The one that its kind names is set.
  std::string text;
  SpriteHandle picture;
  std::shared_ptr<const SoundClip> sound;
  std::string templateName;

  /// A template's tree, built when first asked for: Clone it for an instance. Null for another kind.
  Ptr<const Node> Prototype() const;
  /// A picture of an atlas. Null if it has none of that name.
  SpriteHandle FindInAtlas(std::string_view name) const;
};

using AssetHandle = std::shared_ptr<const Asset>;

namespace Assets {

/// The folder of built assets: "assets" beside the program.
const std::filesystem::path& Root();
/// The file that an address names, whether it is there or not. Empty for an address that would leave the folder.
std::filesystem::path PathOf(std::string_view address);

bool Exists(std::string_view address);
/// The addresses of all files under a folder, in order. A folder's address serves as the label of what it holds.
std::vector<std::string> WithLabel(std::string_view folder);

/// Loads it now, or shares the one that is loaded. Null, silently, if there is none.
AssetHandle Load(std::string_view address);
bool IsLoaded(std::string_view address);
/// A file's contents. A missing one logs an error and reads empty.
std::string ReadText(std::string_view address);

}  // namespace Assets

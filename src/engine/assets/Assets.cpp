/*
 * Turns addresses into shared assets. Load first looks for a living asset in a table of weak
 * pointers; failing that, KindOf decides what the address names and ReadAsset fills the field for
 * that kind. Templates, pictures and atlases are looked up in their own catalogues, and other
 * addresses must name a file that PathOf finds below the root.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Templates.h"

namespace {

constexpr std::string_view kTemplateFolder = "/Prefab/";
constexpr std::string_view kTemplateSuffix = ".prefab";

// Weak, so that the table keeps nothing loaded. An expired entry stays until its address is loaded
// again and overwrites it.
std::unordered_map<std::string, std::weak_ptr<const Asset>, TextHash, std::equal_to<>> loadedAssets;

/// ".../Prefab/Base/MyRule.prefab" is the template "Base_MyRule".
std::string TemplateNameOf(std::string_view address) {
  // The address must end in the suffix, as this cuts by length alone. Without the template folder
  // the whole path makes the name: "A/B.prefab" gives "A_B".
  address.remove_suffix(kTemplateSuffix.size());
  const size_t folder = address.find(kTemplateFolder);
  if (folder != address.npos) address.remove_prefix(folder + kTemplateFolder.size());
  return ReplaceAll(address, "/", "_");
}

bool IsSound(std::string_view address) { return address.ends_with(".wav") || address.ends_with(".mp3"); }

bool IsFile(const std::filesystem::path& path) {
  // With an error code to fill, a failed query gives false instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// The order matters: a template suffix settles the matter even if such a file exists, and a
// catalogued picture needs no file under its address. Text is what remains for a file of no other
// kind.
std::optional<Asset::Kind> KindOf(std::string_view address) {
  if (address.ends_with(kTemplateSuffix))
    return Templates::Exists(TemplateNameOf(address)) ? std::optional(Asset::Kind::Template) : std::nullopt;
  if (SpriteCatalog::Find(address)) return Asset::Kind::Picture;
  if (address.ends_with(".spriteatlas") && SpriteCatalog::HasAtlas(address)) return Asset::Kind::Atlas;
  if (!IsFile(Assets::PathOf(address))) return std::nullopt;
  return IsSound(address) ? Asset::Kind::Sound : Asset::Kind::Text;
}

AssetHandle ReadAsset(std::string_view address, Asset::Kind kind) {
  auto asset = std::make_shared<Asset>(Asset{std::string(address), kind});
  if (kind == Asset::Kind::Text) asset->text = Assets::ReadText(address);
  if (kind == Asset::Kind::Picture) asset->picture = SpriteCatalog::Find(address);
  if (kind == Asset::Kind::Sound) asset->sound = std::make_shared<SoundClip>(Assets::PathOf(address));
  if (kind == Asset::Kind::Template) asset->templateName = TemplateNameOf(address);
  return asset;
}

AssetHandle FindLoaded(std::string_view address) {
  const auto found = loadedAssets.find(address);
  return found == loadedAssets.end() ? nullptr : found->second.lock();
}

}  // namespace

SpriteHandle Asset::FindInAtlas(std::string_view name) const { return SpriteCatalog::FindInAtlas(address, name); }

Ptr<const Node> Asset::Prototype() const { return kind == Kind::Template ? Templates::Find(templateName) : nullptr; }

const std::filesystem::path& Assets::Root() {
  // On Linux this link leads to the running program, so the folder is found from whatever
  // directory it was started in.
  static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return root;
}

std::filesystem::path Assets::PathOf(std::string_view address) {
  // Normalised before the check, so that "a/../b" passes as "b" while "a/../../b" becomes "../b"
  // and is refused.
  const auto relative = std::filesystem::path(address).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  return Root() / relative;
}

bool Assets::Exists(std::string_view address) { return KindOf(address).has_value(); }

std::vector<std::string> Assets::WithLabel(std::string_view folder) {
  std::vector<std::string> addresses;
  std::error_code missingFolder;
  // For a missing folder the error code makes this an empty range, not an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf(folder), missingFolder)) {
    if (entry.is_regular_file()) addresses.push_back(entry.path().lexically_relative(Root()).generic_string());
  }
  // Directories are walked in no fixed order, and Definitions lets the first of two equal names
  // win.
  std::ranges::sort(addresses);
  return addresses;
}

AssetHandle Assets::Load(std::string_view address) {
  if (AssetHandle shared = FindLoaded(address)) return shared;
  const std::optional<Asset::Kind> kind = KindOf(address);
  if (!kind) return nullptr;

  AssetHandle asset = ReadAsset(address, *kind);
  loadedAssets[asset->address] = asset;
  return asset;
}

bool Assets::IsLoaded(std::string_view address) { return FindLoaded(address) != nullptr; }

std::string Assets::ReadText(std::string_view address) {
  const std::filesystem::path path = PathOf(address);
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can open as a stream too, so opening alone does not prove that there is a
  // file.
  if (!file || !IsFile(path)) {
    Console::Error("The asset \"{}\" is missing from {}", address, Root().string());
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

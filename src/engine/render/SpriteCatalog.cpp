/*
 * Holds one global table of sprites, which Open fills from pictures.json and Find searches by
 * short name. Each sprite's texture knows its size and how to read its file, but reads nothing
 * yet. Atlases have no data of their own: an atlas address is cut to its folder, and the sprites
 * are looked up under that. Until Open succeeds, lookups find nothing.
 */
#include "engine/render/SpriteCatalog.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"

namespace SpriteCatalog {
namespace {

constexpr std::string_view kPictureSuffix = ".png";
constexpr std::string_view kAtlasSuffix = ".spriteatlas";

struct ListedPicture {
  std::string name;
  std::string digest;  // Equal for equal pictures, which then share a texture.
  int width = 0, height = 0;
  bool opaque = false;
  bool pixels = false;  // Also kept in the game's own form, beside the PNG, which reads much faster.
  Vec2 size, pivot;
  Vec4 border;
  JSON_FIELDS(name, digest, width, height, opaque, pixels, size, pivot, border)
};

struct Listing {
  std::string root;
  std::vector<ListedPicture> pictures;
  JSON_FIELDS(root, pictures)
};

struct Catalog {
  std::filesystem::path folder;
  std::string root;
  std::unordered_map<std::string, SpriteHandle, TextHash, std::equal_to<>> sprites;
  std::unordered_set<std::string, TextHash, std::equal_to<>> folders;
};

Catalog catalog;

// "Icon/Common/Coin" gives "Icon/Common/". Without a slash, npos + 1 wraps to 0 and the folder is
// empty.
std::string_view FolderOf(std::string_view name) { return name.substr(0, name.rfind('/') + 1); }

// Brings full addresses and short names to the same key. The result is a view into the caller's
// text and must not outlive it.
std::string_view ShortName(std::string_view address) {
  if (address.starts_with(catalog.root)) address.remove_prefix(catalog.root.size());
  if (address.ends_with(kPictureSuffix)) address.remove_suffix(kPictureSuffix.size());
  return address;
}

// Pictures of one digest share the texture slot: the first of them fills it, and its file serves
// them all.
void Add(const ListedPicture& picture, std::shared_ptr<Texture>& texture) {
  const std::string address = catalog.root + picture.name + std::string(kPictureSuffix);
  if (!texture) {
    std::filesystem::path file = catalog.folder / address;
    if (picture.pixels) file.replace_extension(Image::kPixelsSuffix);
    const auto load = [file] { return Image::Load(file).value_or(Image()); };
    // May stay silent: after a failed fetch Texture::Pixels falls back to load, which logs the
    // error.
    const auto fetch = [file] { return Image::Decode(file); };
    texture = Texture::Still(picture.width, picture.height, load, picture.opaque, fetch);
  }
  const std::string_view folder = FolderOf(picture.name);
  catalog.folders.emplace(folder);
  catalog.sprites[picture.name] = std::make_shared<Sprite>(Sprite{
      .address = address,
      .name = picture.name.substr(folder.size()),
      .texture = texture,
      .size = picture.size,
      .border = {picture.border[0], picture.border[1], picture.border[2], picture.border[3]},
      .pivot = picture.pivot,
  });
}

}  // namespace

bool Open(const std::filesystem::path& assetFolder) {
  if (catalog.folder == assetFolder) return true;
  const std::optional<Listing> listing = json::Load<Listing>(assetFolder / "pictures.json");
  if (!listing) return false;

  // Comes after the list has loaded, so a failed Open leaves the old catalog in place, and before
  // Add, which reads the folder and the root.
  catalog = {.folder = assetFolder, .root = listing->root};
  // The keys are views of the digests in listing, which outlives this map.
  std::unordered_map<std::string_view, std::shared_ptr<Texture>> textures;
  for (const ListedPicture& picture : listing->pictures) Add(picture, textures[picture.digest]);
  return true;
}

SpriteHandle Find(std::string_view address) {
  const auto found = catalog.sprites.find(ShortName(address));
  return found == catalog.sprites.end() ? nullptr : found->second;
}

bool HasAtlas(std::string_view atlasAddress) {
  return atlasAddress.ends_with(kAtlasSuffix) && catalog.folders.contains(FolderOf(ShortName(atlasAddress)));
}

// The folder may still carry the root, which Find strips along with any ".png".
SpriteHandle FindInAtlas(std::string_view atlasAddress, std::string_view name) {
  return Find(std::string(FolderOf(atlasAddress)).append(name));
}

}  // namespace SpriteCatalog

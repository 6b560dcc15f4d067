/*
 * Keeps the game's one registry of fonts, which maps names to lists of faces. Open fills it from
 * fonts.json, and FacesOf looks names up with a fallback to the default. A file and index pair has
 * one FontFace, shared by the fonts that list it. Changes to the list or the default raise the
 * edition, by which holders of finished layouts notice that these are stale.
 */
#include "engine/text/Fonts.h"

#include <map>

#include "engine/core/JsonFile.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontFaces.h"
#include "engine/text/ShapedText.h"

namespace Fonts {
namespace {

struct ListedFace {
  std::string file;
  int index = 0;
  bool display = false;
  JSON_FIELDS(file, index, display)
};

using Listing = OrderedMap<std::string, std::vector<ListedFace>>;

struct Registry {
  std::filesystem::path folder;
  // A map's nodes stay where they are, so the pointers in `fonts` survive later insertions.
  // Opening another folder clears the names but not the faces, so pointers handed out earlier stay
  // good.
  std::map<std::pair<std::filesystem::path, int>, FontFace> faces;
  std::map<std::string, std::vector<FontFace*>, std::less<>> fonts;
  std::string firstName;
  std::string defaultName;
  int edition = 0;
};

Registry registry;

const std::vector<FontFace*>* FindFont(std::string_view name) {
  constexpr std::string_view kFolder = "Fonts/";
  if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
  const auto found = registry.fonts.find(name);
  return found == registry.fonts.end() ? nullptr : &found->second;
}

FontFace* FaceFor(const ListedFace& face) {
  const std::filesystem::path file = registry.folder / face.file;
  // A face already there is kept as it is, so the display flag of its first listing counts.
  return &registry.faces.try_emplace({file, face.index}, file, face.index, face.display).first->second;
}

}  // namespace

bool Open(const std::filesystem::path& assetFolder) {
  if (registry.folder != assetFolder) {
    const std::optional<Listing> listing = json::Load<Listing>(assetFolder / "fonts.json");
    if (!listing) return false;

    // Set only once the list is read, so a failed Open leaves the former fonts in use, and before
    // the loop, as FaceFor builds its paths from it.
    registry.folder = assetFolder;
    registry.fonts.clear();
    for (const auto& [name, faces] : *listing) {
      if (registry.fonts.empty()) registry.firstName = name;
      std::ranges::transform(faces, std::back_inserter(registry.fonts[name]), FaceFor);
    }
    ++registry.edition;
  }
  // Done for an unchanged folder too, so opening it again undoes an earlier SetDefault.
  SetDefault(registry.firstName);
  return true;
}

bool Exists(std::string_view name) { return FindFont(name); }

void SetDefault(std::string_view name) {
  if (registry.defaultName == name) return;
  registry.defaultName = name;
  ++registry.edition;
}

const std::string& Default() { return registry.defaultName; }

std::span<FontFace* const> FacesOf(std::string_view name) {
  // The first name is the last resort because SetDefault takes names that no font has.
  for (const std::string_view candidate : {name, std::string_view(Default()), std::string_view(registry.firstName)}) {
    if (const auto* faces = FindFont(candidate)) return *faces;
  }
  return {};
}

int Edition() { return registry.edition; }

bool CanDraw(std::string_view text, std::string_view name) { return !ShapedText(text, FacesOf(name)).lacksGlyph; }

}  // namespace Fonts

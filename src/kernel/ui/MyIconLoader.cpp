/*
 * Turns an icon address into a sprite, which is either a picture of its own or a named part of an
 * atlas.
 */
#include "kernel/ui/MyIconLoader.h"

#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"

SpriteHandle MyIconLoader::LoadIcon(std::string_view url) {
  const std::vector<std::string> atlasAndName = Split(ResPath::GetIconAtlas(url), '|');
  // Without a '|' in the looked-up text there is no atlas, and the address itself is loaded.
  const bool inAtlas = atlasAndName.size() > 1;
  const AssetHandle asset = ResModule::Instance()->LoadOrGetSingleRes(inAtlas ? atlasAndName[0] : url, ResTag::kIcon);
  if (!asset) return nullptr;
  return inAtlas ? asset->FindInAtlas(atlasAndName[1]) : asset->picture;
}

/*
 * Loads pictures through ResModule and puts them on sprite views. ItemIconLoader and
 * UGUIIconLoader share ShowIcon, which works on the view of their own node; ItemSpriteIconLoader
 * looks a picture up by name in an atlas and gives it to the view in icon. When no asset comes
 * back, the old picture stays.
 */
#include "battle/presentation/scene/IconLoaders.h"

#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"

REGISTER_BEHAVIOUR(ItemIconLoader);
REGISTER_BEHAVIOUR(UGUIIconLoader);
REGISTER_BEHAVIOUR(ItemSpriteIconLoader);

namespace {

AssetHandle LoadIconAsset(std::string_view path) {
  return path.empty() ? nullptr : ResModule::Instance()->LoadOrGetSingleRes(path, "Icon");
}

/// The view that now shows the picture; null if there is no view or no such picture.
Ptr<SpriteView> ShowIcon(const Behaviour& loader, std::string_view path) {
  const AssetHandle asset = LoadIconAsset(path);
  const Ptr<SpriteView> view = loader.GetNode()->Get<SpriteView>();
  if (!view || !asset || !asset->picture) return nullptr;
  view->picture = asset->picture;
  // Centres the picture on its node, whatever pivot the view had before.
  view->pivot = Vec2(0.5f);
  return view;
}

}  // namespace

void ItemIconLoader::LoadSprite(std::string_view iconPath) { ShowIcon(*this, iconPath); }

void UGUIIconLoader::LoadSprite(std::string_view iconPath, bool setnative) {
  const Ptr<SpriteView> image = ShowIcon(*this, iconPath);
  // ShowIcon's null result keeps the old box when the picture could not be shown.
  if (image && setnative) image->size.reset();
}

void ItemSpriteIconLoader::LoadSprite(std::string_view iconPath) {
  // One string holds the atlas address and the picture's name with a bar between them: from "a|b",
  // a is loaded and b is looked up in it.
  const std::string atlasAndName = ResPath::GetIconAtlas(iconPath);
  const AssetHandle atlas = LoadIconAsset(BeforeFirst(atlasAndName, '|'));
  if (atlas && icon) icon->picture = atlas->FindInAtlas(AfterFirst(atlasAndName, '|'));
}

void ItemSpriteIconLoader::SetIconScale(float scale) { icon->GetNode()->localScale = {scale, scale, 1}; }

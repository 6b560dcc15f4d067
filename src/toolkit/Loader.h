// A box that shows whatever it is given the address of: a package's picture or item, an asset, or a texture.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "toolkit/Widget.h"

struct Material;

namespace ui {

class Loader : public Widget {
 public:
  enum class Fit { Contain, Stretch, Cover, None };

  /// Makes every loader of a layout from now on, so that a subclass can fetch assets its own way. Empty for plain ones.
  static void SetFactory(std::function<Ptr<Loader>()> factory);
  static Ptr<Loader> Create();

  Loader() { SetSolid(true); }

  const std::string& Url() const { return url; }
  /// "ui://..." is a package's picture or item, nothing empties it, and anything else goes to LoadExternal.
  void SetUrl(std::string_view value);
  std::string Icon() const override { return url; }
  void SetIcon(std::string_view value) override { SetUrl(value); }

  /// Shows a texture or a part of one (see Sprite::Of) in place of any address.
  void SetPicture(SpriteHandle value);
  const SpriteHandle& Picture() const { return picture; }
  /// The item that it shows, if it shows one.
  Ptr<Component> Content() const;

  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  void SetMaterial(std::shared_ptr<const Material> value) { material = std::move(value); }
  void SetAdditive(bool value) { additive = value; }
  bool IsAdditive() const { return additive; }
  void SetFit(Fit value) { fit = value; }
  /// Where content of another size lies: 0 is left or top, 1 right or bottom.
  void SetAlignment(Vec2 value) { alignment = value; }
  void SetFlip(bool x, bool y);

 protected:
  /// Fetches the asset at Url() and hands it to OnExternalLoaded, now or later. By default from the sprite catalogue.
  virtual void LoadExternal();
  /// The loader has stopped showing what LoadExternal fetched.
  virtual void FreeExternal() {}
  /// Ignored if the loader has moved on to another address or been disposed.
  void OnExternalLoaded(std::string_view forUrl, SpriteHandle loaded);

  void Draw(Batcher& batcher, const Placement& at, const Paint& paint) override;
  void OnDispose() override { Clear(); }

 private:
  void Clear();
  Rect ContentBox(Vec2 naturalSize) const;

  std::string url;
  SpriteHandle picture;
  Ref<Widget> content;
  std::shared_ptr<const Material> material;
  Color tint{1, 1, 1, 1};
  Vec2 alignment{0.5f, 0.5f};
  Fit fit = Fit::Contain;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
};

}  // namespace ui

/*
 * Shows one thing at a time in a box: a sprite, or a component built from a package item. SetUrl
 * clears the old content first, then picks the source by the address; an external fetch may answer
 * later through OnExternalLoaded, which checks the address again. Draw fits what is there through
 * ContentBox.
 */
#include "toolkit/Loader.h"

#include "engine/render/Batcher.h"
#include "engine/render/SpriteCatalog.h"
#include "toolkit/Component.h"
#include "toolkit/Packages.h"
#include "toolkit/package/Library.h"

namespace ui {
namespace {

std::function<Ptr<Loader>()> loaderFactory;

}  // namespace

void Loader::SetFactory(std::function<Ptr<Loader>()> factory) { loaderFactory = std::move(factory); }

Ptr<Loader> Loader::Create() { return loaderFactory ? loaderFactory() : Make<Loader>(); }

void Loader::SetUrl(std::string_view value) {
  // A picture from SetPicture has an empty address too, so setting an empty one must still clear
  // it.
  if (value == url && (!url.empty() || !picture)) return;
  std::string wanted(value);  // `value` may be a view of `url`.
  Clear();
  url = std::move(wanted);
  if (url.empty() || IsDisposed()) return;
  if (!url.starts_with(kScheme)) return LoadExternal();
  if (Library::Instance().FindItem(url)) {
    content = CreateObject(url);
  } else {
    picture = FindPicture(url);
  }
}

void Loader::SetPicture(SpriteHandle value) {
  Clear();
  picture = std::move(value);
}

Ptr<Component> Loader::Content() const { return As<Component>(content); }

void Loader::SetFlip(bool x, bool y) {
  flipX = x;
  flipY = y;
}

void Loader::LoadExternal() { OnExternalLoaded(url, SpriteCatalog::Find(url)); }

void Loader::OnExternalLoaded(std::string_view forUrl, SpriteHandle loaded) {
  if (forUrl == url && !IsDisposed()) picture = std::move(loaded);
}

void Loader::Clear() {
  // This comes before the address is cleared, as only the address tells a fetched picture from one
  // set by hand or taken from a package.
  if (picture && !url.empty() && !url.starts_with(kScheme)) FreeExternal();
  if (content) std::exchange(content, nullptr)->Dispose();
  picture = nullptr;
  url.clear();
}

// A 100x100 picture in a 200x100 box has ratios 2 and 1: Contain shows it at 100x100, Cover at
// 200x200 with its corner at y -50 when centred, which is why Draw clips for Cover.
Rect Loader::ContentBox(Vec2 naturalSize) const {
  const Vec2 ratios = Size() / naturalSize;
  Vec2 shown = naturalSize;
  if (fit == Fit::Stretch) shown = Size();
  if (fit == Fit::Contain) shown *= std::min(ratios.x, ratios.y);
  if (fit == Fit::Cover) shown *= std::max(ratios.x, ratios.y);
  const Vec2 corner = (Size() - shown) * alignment;
  return {corner.x, corner.y, shown.x, shown.y};
}

void Loader::Draw(Batcher& batcher, const Placement& at, const Paint& paint) {
  Paint own = paint;
  own.color = paint.color * tint;
  own.additive = additive;
  own.material = material.get();
  if (fit == Fit::Cover) batcher.PushClip(at, {0, 0, Width(), Height()});
  if (picture) batcher.DrawSprite(*picture, at, ContentBox(picture->size), own, {.flipX = flipX, .flipY = flipY});
  if (content) {
    const Rect box = ContentBox(content->Size());
    content->DrawIn(batcher, at * Placement::Move(box.Min()) * Placement::Scale(box.Size() / content->Size()), own);
  }
  if (fit == Fit::Cover) batcher.PopClip();
}

}  // namespace ui

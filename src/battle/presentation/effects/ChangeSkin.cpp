/*
 * Swaps the materials of two groups of visuals for those listed under a key, and remembers what
 * each visual wore so that Restore can put it back. Both directions go through Wear, which carries
 * the current flash, glaze and grey over.
 */
#include "battle/presentation/effects/ChangeSkin.h"

#include "engine/core/Text.h"

REGISTER_BEHAVIOUR(ChangeSkin);

namespace {

// Takes the skin by value, since the running effects are written into it and the shared material
// must not change.
void Wear(Visual& visual, Material skin) {
  Material& worn = visual.OwnMaterial();
  skin.flash = worn.flash;
  skin.glaze = worn.glaze;
  skin.grey = worn.grey;
  worn = skin;
}

}  // namespace

void ChangeSkin::SetSkin(std::string_view key) {
  Dress(meshRenderers, changeSkinDatas, key);
  Dress(meshRenderers1, changeSkinDatas1, key);
}

void ChangeSkin::Dress(const std::vector<Ref<Visual>>& group, const std::vector<ChangeSkinData>& skins,
                       std::string_view key) {
  const auto skin = std::ranges::find(skins, key, &ChangeSkinData::key);
  if (skin == skins.end() || !skin->material) return;
  for (const Ref<Visual>& visual : group) {
    // Only the first material is recorded: after Blue and then Red, Restore must bring back the
    // look from before Blue.
    if (std::ranges::none_of(replaced, [&](const auto& entry) { return entry.first == visual; }))
      replaced.emplace_back(visual, visual->OwnMaterial());
    Wear(*visual, *skin->material);
  }
}

void ChangeSkin::Restore() {
  // Emptying the list here lets the next SetSkin record afresh.
  for (const auto& [visual, original] : std::exchange(replaced, {})) {
    if (visual) Wear(*visual, original);
  }
}

void ChangeSkin::AutoGetSkinRender() {
  meshRenderers.clear();
  for (const Ptr<Visual> visual : GetNode()->GetAllInTree<Visual>()) {
    const std::string& name = visual->GetNode()->name;
    if (Contains(name, "Head") || Contains(name, "Body")) meshRenderers.emplace_back(visual);
  }
}

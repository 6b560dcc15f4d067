// Recolours two groups of visuals by a key, such as "Blue" or "Red". Flashes and greying go on undisturbed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/Visual.h"

struct ChangeSkinData {
  std::string key;
  std::shared_ptr<Material> material;
  JSON_FIELDS(key, material)
};

class ChangeSkin : public Behaviour {
 public:
  std::vector<Ref<Visual>> meshRenderers, meshRenderers1;
  std::vector<ChangeSkinData> changeSkinDatas, changeSkinDatas1;
  BEHAVIOUR_FIELDS(meshRenderers, changeSkinDatas, meshRenderers1, changeSkinDatas1)

  /// A group that has no such key stays as it is.
  void SetSkin(std::string_view key);
  void Restore();
  /// Makes the first group of every visual whose node has "Head" or "Body" in its name.
  void AutoGetSkinRender();

 private:
  void OnDisable() override { Restore(); }
  void Dress(const std::vector<Ref<Visual>>& group, const std::vector<ChangeSkinData>& skins, std::string_view key);

  std::vector<std::pair<Ref<Visual>, Material>> replaced;  ///< What each dressed visual had at first.
};

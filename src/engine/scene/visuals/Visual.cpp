/*
 * Holds what visuals share: their place in the drawing order and their colour and material. A
 * layer is read by name but compared by rank, and materials are shared between copies until one
 * visual asks for its own.
 */
#include "engine/scene/visuals/Visual.h"

#include <algorithm>
#include <array>

#include "engine/core/Console.h"
#include "engine/scene/BehaviourFields.h"

REGISTER_BEHAVIOUR(SortGroup);
REGISTER_BEHAVIOUR(Canvas);

namespace {

// The order here is the drawing order. Ranks count from "Default", so "Background" is -4 and "Hud"
// is 2.
constexpr auto kLayerNames =
    std::to_array<std::string_view>({"Background", "Ground", "Board", "Gear", "Default", "Effect", "Hud"});
constexpr auto kDefaultLayer = std::ranges::find(kLayerNames, "Default");

}  // namespace

SortLayer::SortLayer(std::string_view name) {
  const auto found = std::ranges::find(kLayerNames, name);
  if (found != kLayerNames.end()) {
    rank = static_cast<int>(found - kDefaultLayer);
  } else if (!name.empty()) {
    Console::Error("There is no sorting layer \"{}\"", name);
  }
}

// A negative rank steps back from "Default" within the same array.
std::string_view SortLayer::Name() const { return kDefaultLayer[rank]; }

void Sorted::ReadFields(json::FieldReader& reader) {
  std::string layerName;
  reader("layer", layerName);
  layer = layerName;
  reader("order", order);
}

void Sorted::CopyFields(const Behaviour& original, const NodeCopy&) {
  const auto& from = static_cast<const Sorted&>(original);
  layer = from.layer;
  order = from.order;
}

Material& Visual::OwnMaterial() {
  // The count is 0 for no material, 1 for one held here alone, and more for a shared one, which is
  // copied.
  if (material.use_count() != 1)
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
  return *material;
}

void Visual::ReadFields(json::FieldReader& reader) {
  Sorted::ReadFields(reader);
  reader("color", color);
  reader("material", material);
  bool additive = false;
  reader("additive", additive);
  // Read after the material, so that the flag lands on a private copy and not on other holders'
  // material.
  if (additive) OwnMaterial().additive = true;
}

void Visual::CopyFields(const Behaviour& original, const NodeCopy& copy) {
  Sorted::CopyFields(original, copy);
  const auto& from = static_cast<const Visual&>(original);
  color = from.color;
  material = from.material;
}

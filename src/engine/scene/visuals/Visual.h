// The base of every behaviour that shows something. Visuals lie in their node's x/y plane and are drawn by layer, then
// by order, then from far to near.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

struct DrawContext;

/// Art is drawn at about the size it has on the screen in battle. Under a Canvas a unit is one pixel instead.
inline constexpr float kPixelsPerUnit = 32;

/// One of "Background", "Ground", "Board", "Gear", "Default", "Effect" and "Hud", from back to front.
class SortLayer {
 public:
  SortLayer() = default;
  /// An empty name is "Default"; an unknown one logs an error and is too.
  SortLayer(std::string_view name);
  SortLayer(const char* name) : SortLayer(std::string_view(name)) {}
  SortLayer(const std::string& name) : SortLayer(std::string_view(name)) {}

  std::string_view Name() const;
  auto operator<=>(const SortLayer&) const = default;

 private:
  int rank = 0;  // From "Default".
};

/// Anything that has a place in the drawing order.
class Sorted : public Behaviour {
 public:
  SortLayer layer;
  int order = 0;

  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;

 protected:
  explicit Sorted(Drawn drawn) : Behaviour(drawn) {}
};

/// Makes its node and all under it one thing in the drawing order. Inside, ties go by the order of the tree.
class SortGroup : public Sorted {
 public:
  SortGroup() : Sorted(Drawn::kSortGroup) {}

 protected:
  explicit SortGroup(Drawn drawn) : Sorted(drawn) {}
};

/// A sort group whose pictures and labels are measured in pixels. Scale its node to size it: 1/32 is natural size.
class Canvas : public SortGroup {
 public:
  Canvas() : SortGroup(Drawn::kCanvas) {}
};

class Visual : public Sorted {
 public:
  Visual() : Sorted(Drawn::kVisual) {}

  Color color{1, 1, 1, 1};
  /// Shared with whoever else holds it, copies of this visual included. Null draws plainly.
  std::shared_ptr<Material> material;

  /// The material, to change for this visual alone: it is made or copied first if need be.
  Material& OwnMaterial();

  virtual void Draw(const DrawContext& context) const = 0;
  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;
};

// Where an entity is: x runs across the lanes, z from the castle to the enemy, y up.
#pragma once

#include <cstdint>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct TransformComponent : ComponentOf<ComponentId::TransformComponent> {
  TransformComponent() = default;
  TransformComponent(const TransformComponent& other)
      : ComponentOf(other), eulerAngles(other.eulerAngles), place(other.place), size(other.size) {}
  TransformComponent& operator=(const TransformComponent&) = delete;

  /// Read here, written by MoveTo and Resize: the searches of units keep up with what they watch.
  const Vec3& pos = place;
  const Vec3& scale = size;  ///< A negative x mirrors.
  Vec3 eulerAngles{};        ///< Degrees; y is the facing.

  void MoveTo(Vec3 to) {
    place = to;
    if (watched) ++watchedChanges;
  }
  void MoveBy(Vec3 step) { MoveTo(place + step); }
  void Resize(Vec3 to) {
    size = to;
    if (watched) ++watchedChanges;
  }

  /// From now on, each move or resize of this entity counts in WatchedChanges.
  void Watch() { watched = true; }
  /// Goes up whenever something watched moves or is resized: a search that saw the same count saw the same places.
  static std::uint64_t WatchedChanges() { return watchedChanges; }

  /// 1 when facing right, else -1.
  float GetFaceDir() const { return eulerAngles.y == 0 ? 1.0f : -1.0f; }

  void VisitFields(auto& field) {
    field("pos", place);
    field("scale", size);
    field("eulerAngles", eulerAngles);
    if (watched) ++watchedChanges;
  }

 private:
  Vec3 place{};
  Vec3 size{};
  bool watched = false;
  static inline std::uint64_t watchedChanges = 0;
};

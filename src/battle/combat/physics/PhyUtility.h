// The limits of the field, and whether two trigger shapes touch.
#pragma once

#include "ecs/core/EcsEntity.h"

namespace PhyUtility {

// "Y" in these names is the field's z axis. The field's centre is the origin.
inline constexpr float mapSizeXLeft = -9.5f;
inline constexpr float mapSizeXRight = 9.5f;
inline constexpr float mapSizeYBottom = -4;
inline constexpr float kUsualMapTop = 26;
/// Each wave sets it: an enemy wall shortens the field.
inline float mapSizeYTop = kUsualMapTop;

// The borders by which a position is given its lane.
inline constexpr float mapSizeTrackLeft = -3.7f;
inline constexpr float mapSizeTrackRight = 3.7f;
// The edges within which a lane holds its units, from left to right.
inline constexpr float mapSizeTrackLeft1 = -5.25f;
inline constexpr float mapSizeTrackLeft2 = -2.7f;
inline constexpr float mapSizeTrackRight1 = 2.7f;
inline constexpr float mapSizeTrackRight2 = 5.25f;

/// On the ground plane. Two rectangles never touch.
bool DetectTrigger(Ptr<EcsEntity> collider1Entity, Ptr<EcsEntity> collider2Entity);
bool DetectCircleAndCircle(const TransformComponent& c1Transform, const ColliderComponent& c1Collider,
                           const TransformComponent& c2Transform, const ColliderComponent& c2Collider);
bool DetectRectAndCircle(const TransformComponent& rectTransform, const ColliderComponent& rect,
                         const TransformComponent& circleTransform, const ColliderComponent& circle);

}  // namespace PhyUtility

/*
 * Judges by angle whether a listed protector catches a blast, and keeps that list. Ids and times
 * sit in parallel vectors, so adding and removing must touch both at the same index.
 */
#include "ecs/components/AreaProtection.h"

#include "ecs/components/TransformComponent.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"

namespace {

constexpr float kPointBlankDistance = 2;
constexpr float kCoverHalfAngle = 45;

/// In degrees; 0 when either has no direction.
float AngleBetweenDirections(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

}  // namespace

bool AreaProtection::isWillBeProtect(Vec3 bulletpos, Vec3 bulletdir, Vec3 beHitPos) const {
  if (allProtect) return true;
  // From this close no listed protector helps; only `allProtect`, tested first, still does.
  if (Distance(bulletpos, beHitPos) <= kPointBlankDistance) return false;
  return std::ranges::any_of(protectTargets, [&](int protectorId) {
    const Ptr<TransformComponent> protector = GameCore::World()->Get<TransformComponent>(protectorId);
    // A blast flying along +x at a unit at x = 5 is caught by a protector at x = 3 (0 degrees) but
    // not by one at x = 7 (180).
    return protector && AngleBetweenDirections(bulletdir, Normalized(beHitPos - protector->pos)) < kCoverHalfAngle;
  });
}

void AreaProtection::AddProtect(int targetID, float time) {
  if (const int index = IndexOf(protectTargets, targetID); index >= 0) {
    protectTime.at(index) = time;
    return;
  }
  protectTargets.push_back(targetID);
  protectTime.push_back(time);
}

void AreaProtection::RemoveProtect(int targetID) {
  const int index = IndexOf(protectTargets, targetID);
  if (index < 0) return;
  protectTargets.erase(protectTargets.begin() + index);
  if (HasIndex(protectTime, index)) protectTime.erase(protectTime.begin() + index);
}

// Looks along its node's z axis. Screen positions are pixels from the bottom left.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

class Texture;
struct Lens;

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
  /// Where it meets the level plane at that height, if it does.
  std::optional<Vec3> HitGround(float height = 0) const;
};

class Camera : public Behaviour {
 public:
  /// The one that draws the screen: the running camera without a target that was enabled last. May be null.
  static Ptr<Camera> Main();
  static std::vector<Ptr<Camera>> Running();

  bool orthographic = false;
  float size = 5;          // Half the height that an orthographic camera sees.
  float fieldOfView = 60;  // From top to bottom, in degrees.
  /// Width over height that the two above are meant for: a narrower screen sees as much across, and more up and down.
  /// With 0 the height is always kept.
  float designAspect = 0;
  /// Draws the world this much taller; billboards keep their shape. An orthographic camera that looks down at 45
  /// degrees with the root of 2 here shows the ground and whatever stands on it both without foreshortening.
  float stretch = 1;
  Color background{0, 0, 0, 1};
  /// Draws into this Texture::Target instead of the screen.
  std::shared_ptr<Texture> target;

  /// z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray ScreenToRay(Vec2 screen) const;
  /// The size of what it draws into.
  Vec2 ViewSize() const;
  /// Pixels per world unit; in perspective, at a distance of 1.
  float Zoom() const;
  Lens GetLens() const;

  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/*
 * Converts between world positions and screen pixels, and keeps the list of enabled cameras from
 * which drawing picks. Zoom holds the framing rules, and GetLens and both conversions build on it,
 * so what is drawn and what is pointed at agree.
 */
#include "engine/scene/visuals/Camera.h"

#include <ranges>

#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/DrawContext.h"

REGISTER_BEHAVIOUR(Camera);

namespace {

// In the order they were enabled, which Main relies on.
std::vector<Ptr<Camera>> runningCameras;

/// A camera's scale does not change what it sees.
Transform ViewToWorld(const Camera& camera) {
  const Node& node = *camera.GetNode();
  // Dividing here makes the inverse, world to view, multiply: with a stretch of 2, something 1
  // unit tall comes out 2 tall.
  return Transform::Of(node.WorldPosition(), node.WorldRotation(), {1, 1 / camera.stretch, 1});
}

}  // namespace

std::optional<Vec3> Ray::HitGround(float height) const {
  if (direction.y == 0) return std::nullopt;
  const float distance = (height - origin.y) / direction.y;
  // A negative distance means the plane lies behind the ray. From y 10 with direction.y -0.5,
  // height 0 is met at distance 20.
  if (distance < 0) return std::nullopt;
  const Vec3 hit = At(distance);
  return Vec3(hit.x, height, hit.z);
}

Ptr<Camera> Camera::Main() {
  for (const Ptr<Camera> camera : runningCameras | std::views::reverse) {
    if (!camera->target) return camera;
  }
  return nullptr;
}

// Gives a copy, so cameras may be enabled or disabled while a caller loops over it.
std::vector<Ptr<Camera>> Camera::Running() { return runningCameras; }

void Camera::OnEnable() { runningCameras.push_back(this); }
void Camera::OnDisable() { std::erase(runningCameras, this); }

Vec2 Camera::ViewSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }

float Camera::Zoom() const {
  const Vec2 view = ViewSize();
  // On an 800 by 600 view with designAspect 2, the framed height is 400. At size 5 that gives 40
  // pixels per unit, so 20 units are seen across and 15 up.
  const float framedHeight = designAspect > 0 ? std::min(view.y, view.x / designAspect) : view.y;
  return framedHeight / 2 / (orthographic ? size : std::tan(fieldOfView / 2 * kDegToRad));
}

Lens Camera::GetLens() const {
  return {ViewToWorld(*this).Inverse(), !orthographic, Zoom(), Placement::Move(ViewSize() / 2.0f)};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Lens lens = GetLens();
  const Vec3 point = lens.worldToView.Point(world);
  // Projecting would divide by this zero depth.
  if (lens.perspective && point.z == 0) return Vec3(ViewSize() / 2.0f, 0);
  // Project counts y downwards and screen positions count it upwards, hence the -1.
  return Vec3(ViewSize() / 2.0f + lens.Project(point) * Vec2(1, -1), point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  // Undoes WorldToScreen. In perspective a pixel spans more of the world the further away it is,
  // in proportion to z.
  const Vec2 across = (Vec2(screen) - ViewSize() / 2.0f) / Zoom() * (orthographic ? 1 : screen.z);
  return ViewToWorld(*this).Point(Vec3(across, screen.z));
}

Ray Camera::ScreenToRay(Vec2 screen) const {
  constexpr float kFarAhead = 100;  // Far enough for the direction to be exact in floats.
  // In perspective, depth 0 gives the camera's own position for every pixel. In orthographic the
  // origins differ and the directions are the same.
  const Vec3 origin = ScreenToWorld(Vec3(screen, 0));
  return {origin, Normalized(ScreenToWorld(Vec3(screen, kFarAhead)) - origin)};
}

void Camera::ReadFields(json::FieldReader& reader) {
  json::VisitNamed(reader, "orthographic, size, fieldOfView, designAspect, stretch, background", orthographic, size,
                   fieldOfView, designAspect, stretch, background);
}

// The target is not copied, so a clone does not start drawing into the original's texture.
void Camera::CopyFields(const Behaviour& original, const NodeCopy&) {
  const auto& from = static_cast<const Camera&>(original);
  orthographic = from.orthographic;
  size = from.size;
  fieldOfView = from.fieldOfView;
  designAspect = from.designAspect;
  stretch = from.stretch;
  background = from.background;
}

/*
 * Runs a SceneWalk through a lens, either for each running camera over the whole scene or for one
 * node inside the UI.
 */
#include "engine/scene/visuals/SceneDrawing.h"

#include "engine/render/Batcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/visuals/Camera.h"
#include "engine/scene/visuals/SceneWalk.h"

namespace {

void DrawThrough(const Camera& camera, Batcher& batcher) {
  const Lens lens = camera.GetLens();
  SceneWalk(Scene::Top(), lens, Color()).Draw(batcher, 0);
}

}  // namespace

void SceneDrawing::DrawCameras(Batcher& batcher) {
  // Cameras with a target go first, so the main camera can show their textures as drawn in this
  // frame.
  for (const Ptr<Camera> camera : Camera::Running()) {
    if (!camera->target) continue;
    batcher.PushTarget(camera->target, camera->background);
    DrawThrough(*camera, batcher);
    batcher.PopTarget();
  }
  if (const Ptr<Camera> camera = Camera::Main()) DrawThrough(*camera, batcher);
}

void SceneDrawing::TakeIntoUi(Ptr<Node> node) {
  node->SetParent(nullptr);
  node->KeepAcrossScenes();
  node->inUi = true;
}

void SceneDrawing::DrawInUi(const Node& node, Batcher& batcher, const Placement& at, const Paint& paint) {
  // The lens keeps its default of no perspective, so depth does not change sizes.
  const Lens lens{.zoom = kPixelsPerUnit, .framing = at};
  SceneWalk(node, lens, paint.color).Draw(batcher, paint.grey);
}

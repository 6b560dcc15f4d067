/*
 * Sets the camera's size once, at the start, in inverse proportion to the view's aspect ratio.
 */
#include "battle/presentation/scene/CameraByWidth.h"

#include "engine/scene/visuals/Camera.h"

REGISTER_BEHAVIOUR(CameraByWidth);

void CameraByWidth::OnStart() {
  const Ptr<Camera> camera = GetNode()->Get<Camera>();
  const Vec2 screen = camera->ViewSize();
  // By default, a view of 720 by 1440 gives 10 * 0.5625 / 0.5 = 11.25.
  camera->size = camInitSize * (screne_width / screne_height) / (screen.x / screen.y);
}

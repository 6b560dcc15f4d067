// Sorts the scene's visuals and feeds them to the batcher.
#pragma once

#include "engine/core/Object.h"

class Batcher;
class Node;
struct Paint;
struct Placement;

namespace SceneDrawing {

/// Draws what each running camera sees: into its texture, or, for the main one, onto the screen.
void DrawCameras(Batcher& batcher);

/// Hides a node from all cameras and keeps it across scenes, because the UI will draw it. It goes on running.
void TakeIntoUi(Ptr<Node> node);
/// Draws a node and all under it flat, with its parent's origin at `at`, y up and kPixelsPerUnit pixels to a unit.
/// The paint's colour and grey apply to all of it.
void DrawInUi(const Node& node, Batcher& batcher, const Placement& at, const Paint& paint);

}  // namespace SceneDrawing

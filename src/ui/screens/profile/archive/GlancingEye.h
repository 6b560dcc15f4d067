// The eye on the monster book's cover. The iris rests, glances to another quarter of the eye, and rests again; the
// pupil leans the same way inside it, and both breathe a little.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class UI_Archive_com2;

class GlancingEye {
 public:
  // The band in which the iris sits, in the eye's own coordinates (y downwards). Its upper edge is the lid, which
  // dips from the middle towards the corners.
  static constexpr float Eye2MoveMinX = 55, Eye2MoveMaxX = 210;
  static constexpr float Eye2MoveTopCenterY = 30, Eye2MoveTopSideY = 50, Eye2MoveMaxY = 70;
  static constexpr float EyeLookMoveMin = 0.85f, EyeLookMoveMax = 1.45f;
  static constexpr float EyeLookHoldMin = 2, EyeLookHoldMax = 4.5f;

  /// The lid above x.
  static float GetEye2MoveMinY(float x);
  /// The quarter of the band that a point lies in: bit 0 for the right half, bit 1 for the lower half.
  static int GetEye2Area(Vec2 point);
  /// How far a smaller thing may move inside a larger one on each axis, keeping a margin.
  static Vec2 GetEyeInnerOffset(Vec2 outerSize, Vec2 outerScale, Vec2 innerSize, Vec2 innerScale, float safeScale);
  /// An offset as a share of the room on its side: -1..0 towards the lower limit, 0..1 towards the upper one.
  static float GetEye2OffsetRate(float offset, float minOffset, float maxOffset);
  /// Keeps an offset inside the ellipse of these half axes; an axis without room gets none.
  static Vec2 ClampEyeOffset(Vec2 offset, Vec2 max);

  /// Takes the pictures where the view built them as the eye at rest, and rests first.
  explicit GlancingEye(Ptr<UI_Archive_com2> view);
  void Update(float seconds);

  /// An offset of the iris from its place at rest, brought back into the band.
  Vec2 ClampEye2Offset(Vec2 offset) const;
  /// Where to glance next: a point in another quarter of the band, if one of eight tries finds it.
  Vec2 CreateEyeTargetOffset() const;
  /// How far the pupil leans from the iris's centre, for an offset of the iris.
  Vec2 GetEye1FollowOffset(Vec2 offset, Vec2 max) const;
  Vec2 IrisOffset() const { return eye2CurrentOffset; }

 private:
  void UpdateEyeLook(float seconds);
  void BeginGlance();

  Ref<UI_Archive_com2> view;
  Vec2 eye1BasePos, eye2BasePos, eye3BasePos;
  Vec2 eye1BaseScale, eye2BaseScale, eye3BaseScale;
  Vec2 eye2CurrentOffset{0}, eye2StartOffset{0}, eye2TargetOffset{0};
  float eyeAnimTime = 0;
  float eyeLookElapsed = 0;
  float eyeLookMoveDuration = EyeLookMoveMin;
  float eyeLookHoldDuration = EyeLookHoldMin;
  bool eyeLookMoving = false;
};

/*
 * Animates an eye made of three pictures: eye3 stays still, eye2 is the iris and eye1 the pupil.
 * Update advances two clocks, one for the breathing and one for the glances, then places the
 * pictures from their rest positions plus the current offsets. UpdateEyeLook alternates between
 * holding and moving, and BeginGlance starts a move towards a random target. The static helpers do
 * the geometry in the eye's coordinates, while the iris's state is kept as an offset from its rest
 * position.
 */
#include "ui/screens/profile/archive/GlancingEye.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "views/UI_Archive_com2.h"

namespace {

constexpr float kCenterX = (GlancingEye::Eye2MoveMinX + GlancingEye::Eye2MoveMaxX) / 2;
constexpr float kHalfWidth = (GlancingEye::Eye2MoveMaxX - GlancingEye::Eye2MoveMinX) / 2;
constexpr float kLongestStep = 0.05f;  // A slow frame does not make the eye jump.
constexpr int kTargetTries = 8;

// Eases in and out: 0, 0.5 and 1 map to themselves, and 0.25 gives about 0.16. The input must lie
// in 0..1.
float Smooth(float u) { return u * u * (3 - 2 * u); }

}  // namespace

float GlancingEye::GetEye2MoveMinY(float x) {
  // The distance from the centre, 132.5, is a share of the half width, 77.5, capped at 1 for
  // points outside the band. Halfway, at x = 171.25, the lid is at 30 + 20 * 0.5 = 40.
  const float fromCenter = std::min(std::abs(x - kCenterX) / kHalfWidth, 1.0f);
  return Eye2MoveTopCenterY + (Eye2MoveTopSideY - Eye2MoveTopCenterY) * Smooth(fromCenter);
}

int GlancingEye::GetEye2Area(Vec2 point) {
  const bool isRight = point.x >= kCenterX;
  // The split between upper and lower follows the lid: y = 50 in the middle of the band, y = 60 at
  // its sides.
  const bool isLow = point.y >= (GetEye2MoveMinY(point.x) + Eye2MoveMaxY) / 2;
  return (isRight ? 1 : 0) | (isLow ? 2 : 0);
}

Vec2 GlancingEye::GetEyeInnerOffset(Vec2 outerSize, Vec2 outerScale, Vec2 innerSize, Vec2 innerScale, float safeScale) {
  // Half the difference in size is the room on one side. Widths of 100 and 60 at scale 1 with a
  // margin of 0.9 give 18; an inner thing that is larger gets 0, not a negative room.
  return glm::max(Vec2(0), (outerScale * outerSize - innerScale * innerSize) * 0.5f * safeScale);
}

float GlancingEye::GetEye2OffsetRate(float offset, float minOffset, float maxOffset) {
  if (offset >= 0) return maxOffset > 0 ? Clamp(offset / maxOffset, 0, 1) : 0;
  // minOffset is negative here, so the sign survives: an offset of -10 with a limit of -40 gives
  // 10 / -40 = -0.25. A side without room gives 0 and avoids the division.
  return minOffset < 0 ? Clamp(-offset / minOffset, -1, 0) : 0;
}

Vec2 GlancingEye::ClampEyeOffset(Vec2 offset, Vec2 max) {
  if (max.x <= 0) offset.x = 0;
  if (max.y <= 0) offset.y = 0;
  if (max.x > 0 && max.y > 0) {
    const float reach = std::sqrt((offset.x / max.x) * (offset.x / max.x) + (offset.y / max.y) * (offset.y / max.y));
    // Dividing both parts by the reach keeps the direction: (12, 16) in a circle of 10 has a reach
    // of 2 and becomes (6, 8).
    return reach > 1 ? offset / reach : offset;
  }
  if (max.x > 0) offset.x = Clamp(offset.x, -max.x, max.x);
  if (max.y > 0) offset.y = Clamp(offset.y, -max.y, max.y);
  return offset;
}

// The rest positions and scales must be read before the first Update, which overwrites them in the
// view. Later frames are computed from these values, so nothing drifts.
GlancingEye::GlancingEye(Ptr<UI_Archive_com2> view)
    : view(view),
      eye1BasePos(view->m_eye1->Position()),
      eye2BasePos(view->m_eye2->Position()),
      eye3BasePos(view->m_eye3->Position()),
      eye1BaseScale(view->m_eye1->Scale()),
      eye2BaseScale(view->m_eye2->Scale()),
      eye3BaseScale(view->m_eye3->Scale()) {
  eye2TargetOffset = CreateEyeTargetOffset();
  eyeLookMoveDuration = Random::Range(EyeLookMoveMin, EyeLookMoveMax);
  eyeLookHoldDuration = Random::Range(EyeLookHoldMin, EyeLookHoldMax);
}

Vec2 GlancingEye::ClampEye2Offset(Vec2 offset) const {
  // x is clamped first because the lid's limit depends on it. With the rest position at (132.5,
  // 50), an offset of (100, -30) becomes (77.5, 0), since the lid at x = 210 is at 50.
  const float x = Clamp(offset.x, Eye2MoveMinX - eye2BasePos.x, Eye2MoveMaxX - eye2BasePos.x);
  const float y = Clamp(offset.y, GetEye2MoveMinY(eye2BasePos.x + x) - eye2BasePos.y, Eye2MoveMaxY - eye2BasePos.y);
  return {x, y};
}

Vec2 GlancingEye::CreateEyeTargetOffset() const {
  const int area = GetEye2Area(eye2BasePos + eye2CurrentOffset);
  Vec2 candidate;
  for (int tries = 0; tries < kTargetTries; ++tries) {
    candidate.x = Random::Range(Eye2MoveMinX, Eye2MoveMaxX);
    candidate.y = Random::Range(GetEye2MoveMinY(candidate.x), Eye2MoveMaxY);
    // When no try leaves the current quarter, the last candidate is used, so a glance may stay in
    // the same quarter.
    if (GetEye2Area(candidate) != area) break;
  }
  return ClampEye2Offset(candidate - eye2BasePos);
}

Vec2 GlancingEye::GetEye1FollowOffset(Vec2 offset, Vec2 max) const {
  constexpr Vec2 kLean{0.42f, 0.3f};
  const float x = GetEye2OffsetRate(offset.x, Eye2MoveMinX - eye2BasePos.x, Eye2MoveMaxX - eye2BasePos.x);
  const float y = GetEye2OffsetRate(offset.y, GetEye2MoveMinY(eye2BasePos.x + offset.x) - eye2BasePos.y,
                                    Eye2MoveMaxY - eye2BasePos.y);
  // At the iris's right limit the pupil leans 0.42 of its room: 8.4 for a room of 20.
  return ClampEyeOffset(max * Vec2(x, y) * kLean, max);
}

void GlancingEye::Update(float seconds) {
  constexpr float kPupilMargin = 0.9f;
  if (!view) return;
  eyeAnimTime += std::min(seconds, kLongestStep);
  const Vec2 pupilRoom =
      GetEyeInnerOffset(view->m_eye2->Size(), eye2BaseScale, view->m_eye1->Size(), eye1BaseScale, kPupilMargin);
  // Must come before the lean, which follows the offset that this call updates. The uncapped
  // seconds are fine here because the method caps them itself.
  UpdateEyeLook(seconds);
  const Vec2 lean = GetEye1FollowOffset(eye2CurrentOffset, pupilRoom);

  // Iris and pupil swell a little, out of step with each other, and flatten as they widen.
  const float iris = 0.012f * std::sin(1.05f * eyeAnimTime);
  const float pupil = 0.018f * std::sin(1.42f * eyeAnimTime + 0.8f);
  view->m_eye3->SetPosition(eye3BasePos);
  view->m_eye3->SetScale(eye3BaseScale);
  view->m_eye2->SetPosition(eye2BasePos + eye2CurrentOffset);
  view->m_eye2->SetScale(eye2BaseScale * Vec2(1 + iris, 1 - 0.45f * iris));
  // The pupil is placed from its own rest position, so it needs the iris's offset as well as its
  // lean to stay inside the iris.
  view->m_eye1->SetPosition(eye1BasePos + eye2CurrentOffset + lean);
  view->m_eye1->SetScale(eye1BaseScale * Vec2(1 + pupil, 1 - 0.35f * pupil));
}

void GlancingEye::UpdateEyeLook(float seconds) {
  eyeLookElapsed += std::min(seconds, kLongestStep);
  if (eyeLookMoving) {
    // The lower bound on the duration keeps the division away from zero.
    const float done = Smooth(Clamp(eyeLookElapsed / std::max(eyeLookMoveDuration, 0.01f), 0, 1));
    eye2CurrentOffset = ClampEye2Offset(eye2StartOffset + (eye2TargetOffset - eye2StartOffset) * done);
    if (done >= 1) {
      eyeLookMoving = false;
      // The clock now measures the hold. Smooth(1) is exactly 1, so the iris has reached its
      // target by this point.
      eyeLookElapsed = 0;
    }
  } else if (eyeLookElapsed >= eyeLookHoldDuration) {
    BeginGlance();
  }
}

void GlancingEye::BeginGlance() {
  eye2StartOffset = eye2CurrentOffset;
  // The target is chosen from the current offset, which has not moved yet, so the quarter to leave
  // is the one where the iris rests.
  eye2TargetOffset = CreateEyeTargetOffset();
  eyeLookMoveDuration = Random::Range(EyeLookMoveMin, EyeLookMoveMax);
  // This is the length of the rest that follows the glance, not of the one that just ended.
  eyeLookHoldDuration = Random::Range(EyeLookHoldMin, EyeLookHoldMax);
  eyeLookElapsed = 0;
  eyeLookMoving = true;
}

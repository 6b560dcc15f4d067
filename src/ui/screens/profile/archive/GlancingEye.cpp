#include "ui/screens/profile/archive/GlancingEye.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "views/UI_Archive_com2.h"

GlancingEye::GlancingEye(Ptr<UI_Archive_com2> view)
    : view(view),
      irisHome(view->m_eye2->Position()),
      pupilHome(view->m_eye1->Position()),
      irisSize(view->m_eye2->Scale()),
      pupilSize(view->m_eye1->Scale()) {}

void GlancingEye::Update(float seconds) {
  constexpr Vec2 kIrisReach{44, 8};
  constexpr float kPupilLead = 1.2f;
  constexpr float kLongestStep = 0.05f;  // A slow frame does not make the eye jump.
  seconds = std::min(seconds, kLongestStep);
  breath += seconds;
  if ((time += seconds) > moveSeconds + holdSeconds) BeginGlance();

  const Vec2 offset = Lerp(from, to, glm::smoothstep(0.0f, moveSeconds, time)) * kIrisReach;
  view->m_eye2->SetPosition(irisHome + offset);
  view->m_eye1->SetPosition(pupilHome + offset * kPupilLead);
  Breathe();
}

void GlancingEye::Breathe() {
  // Iris and pupil swell a little, out of step with each other, and flatten as they widen.
  const float iris = 0.012f * std::sin(1.05f * breath);
  const float pupil = 0.018f * std::sin(1.42f * breath + 0.8f);
  view->m_eye2->SetScale(irisSize * Vec2(1 + iris, 1 - 0.45f * iris));
  view->m_eye1->SetScale(pupilSize * Vec2(1 + pupil, 1 - 0.35f * pupil));
}

void GlancingEye::BeginGlance() {
  from = to;
  to.x = std::copysign(Random::Value(), -from.x);  // Always to the other side, so that it is seen.
  to.y = Random::Range(-1.0f, 1.0f);
  time = 0;
  moveSeconds = Random::Range(0.85f, 1.45f);
  holdSeconds = Random::Range(2.0f, 4.5f);
}

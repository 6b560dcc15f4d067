#include "ui/screens/profile/archive/GlancingEye.h"

#include "engine/core/Random.h"
#include "views/UI_Archive_com2.h"

GlancingEye::GlancingEye(Ptr<UI_Archive_com2> view)
    : view(view), irisHome(view->m_eye2->Position()), pupilHome(view->m_eye1->Position()) {}

void GlancingEye::Update(float seconds) {
  constexpr Vec2 kIrisReach{44, 8};
  constexpr float kPupilLead = 1.2f;
  if ((time += seconds) > moveSeconds + holdSeconds) BeginGlance();

  const Vec2 offset = Lerp(from, to, glm::smoothstep(0.0f, moveSeconds, time)) * kIrisReach;
  view->m_eye2->SetPosition(irisHome + offset);
  view->m_eye1->SetPosition(pupilHome + offset * kPupilLead);
}

void GlancingEye::BeginGlance() {
  from = to;
  to.x = std::copysign(Random::Value(), -from.x);  // Always to the other side, so that it is seen.
  to.y = Random::Range(-1.0f, 1.0f);
  time = 0;
  moveSeconds = Random::Range(0.85f, 1.45f);
  holdSeconds = Random::Range(2.0f, 4.5f);
}

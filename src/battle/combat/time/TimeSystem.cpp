#include "battle/combat/time/TimeSystem.h"

#include "ecs/components/TimeComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"

REGISTER_SYSTEM(TimeSystem);

namespace {

/// From this speed on, the battle runs more passes a frame in place of longer steps.
constexpr float kSlowestSpeedInPasses = 2;

bool IsBattlePaused() {
  if (GameKnowledgeData::InGameManualPause) return true;
  const Ptr<UIModule> screens = UIModule::Instance();
  if (!screens) return false;
  if (screens->IsShown("GamePausedUI") || screens->IsShown("GameInftPausedUI") || screens->IsShown("PauseWaitUI"))
    return true;
  if (screens->IsShown("GameInftOverUI")) return true;  // A run that the player has left must not go on behind it.
  const std::string top = screens->GetNowTopUIName();
  return top == "GameExitUI" || top == "ChooseRuneUI";
}

void SetBattleClock(float speed, bool isPaused) {
  const bool runsPasses = speed >= kSlowestSpeedInPasses;
  Time::SetScale(speed);
  MyTime::updateTime = runsPasses ? ToInt(speed) : 1;
  MyTime::timeScale = isPaused ? 0 : runsPasses ? 1 : speed;
}

}  // namespace

void TimeSystem::FixedUpdate() {
  if (const Ptr<TimeComponent> time = world->GetSingleCompoent<TimeComponent>())
    SetBattleClock(time->speedScale * time->gmspeedScale, IsBattlePaused());
}

void TimeSystem::Destroy() { SetBattleClock(1, false); }

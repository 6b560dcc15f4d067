// The overlay's button of the timed boosts, and what buying one does to a running battle.
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/KVkeyType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "views/UI_InGameRestraintInfoUI.h"

namespace {

// The percentage is taken of the castle level's starting coins, not of what the formation holds:
// with a StarCoin of 200 and a buff of 50 it adds 100. Each call adds again, so the caller's
// `timeLimitebuffAction` flags must keep it to one.
void ApplyCoinBoost(FormationComponent& formation) {
  const int startCoins = CastleLvUpDataHandler::Instance().GetByLevel(UserCastleData_Utility::CastleLevel())->StarCoin;
  formation.coin += startCoins * UserTimeLimitedBuffData_Utility::GetBuffByCoin() / 100;
}

// Raises the wall's maximum and shifts its current health by the same gain, so damage already
// taken stays. With `formation.hp` at 1000, a wall at 400 and a new health of 1200, the wall goes
// to 600 of 1200.
void ApplyHealthBoost(FormationComponent& formation) {
  const int health = UserCastleData_Utility::GetCastleHp();
  if (const Ptr<UnitComponent> wall = GameCore::World()->Get<UnitComponent>(formation.WallID)) {
    wall->maxHp = wall->baseHp = static_cast<float>(health);
    // Reads the old `formation.hp`, which must therefore be overwritten only afterwards, and the
    // new `maxHp`, which must already be set.
    wall->hp = Clamp(wall->hp + static_cast<float>(health - formation.hp), 0, wall->maxHp);
  }
  formation.hp = health;
}

void ApplyPowerBoost(FormationComponent& formation) { formation.Impetus = UserCastleData_Utility::GetImpetus(); }

struct TimedBoost {
  std::string_view key;
  void (*apply)(FormationComponent&);
};

/// In the order of MainInGameUIComponent::timeLimitebuffAction.
constexpr std::array kTimedBoosts{TimedBoost{KVkeyType::CoinsBuff, ApplyCoinBoost},
                                  TimedBoost{KVkeyType::HPBuff, ApplyHealthBoost},
                                  TimedBoost{KVkeyType::PowerBuff, ApplyPowerBoost}};

}  // namespace

void InGameRestraintInfoUI::RefreshTimeLimiteBtn() {
  const bool isOpen = UserData_Utility::IsUnUnlock(FunName::TimeLimitBuff);
  view->m_TimeLimitedBuff->SetVisible(isOpen);
  if (isOpen) UI_MainGUtility::RefreshTimeLimitedBuffBtn(view->m_TimeLimitedBuff);
}

// Acts only on the call that first finds the boost screen closed after an earlier call saw it
// shown. `isShowTimeLimiteUI` carries that state between calls, so this has to be called
// repeatedly while the screen is open as well.
void InGameRestraintInfoUI::DealTimeLimiteBuffInGame(FormationComponent& formation, MainInGameUIComponent& hud) {
  const bool wasOpen = std::exchange(isShowTimeLimiteUI, UIModule::Instance()->IsShown(kBoostScreen));
  if (!wasOpen || isShowTimeLimiteUI) return;

  RefreshTimeLimiteBtn();
  std::vector<bool>& applied = hud.timeLimitebuffAction;
  // Growing the list adds false flags and keeps the existing ones, so boosts already applied to
  // this battle are skipped below.
  applied.resize(kTimedBoosts.size());
  for (std::size_t index = 0; index < kTimedBoosts.size(); ++index) {
    if (applied[index] || !UserTimeLimitedBuffData_Utility::IsBuffActive(kTimedBoosts[index].key)) continue;
    kTimedBoosts[index].apply(formation);
    applied[index] = true;
  }
}

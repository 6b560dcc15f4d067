/*
 * Turns the castle's saved levels and worn skin into battle values and picture names. One level
 * sets the coins and the impetus, the other the wall's hit points and the forms that are open. The
 * pictures take the skin's form while an active skin is worn, and otherwise follow the hit point
 * level. Changes to the levels and to the worn skin go through EditUserDoc, except in
 * UpdateUseCastleSkinIndex, which leaves that to its caller.
 */
#include "playerdata/progression/UserCastleData_Utility.h"

#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/rules/GameRuleData.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "kernel/ResPath.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/save/UserData.h"

namespace UserCastleData_Utility {
namespace {

// The product is taken in 64 bits and before the division, which drops the fraction: 1050 with 15
// percent is 120750 / 100, so 1207.
int Boosted(int64_t value, int percent) { return Saturate(value * (100 + percent) / 100); }

bool WearsSkin() { return IsCastleSkinActive(UserDoc().castle.useSkinID); }

std::vector<int> WallFormLevels() {
  const GameRuleDataHandler& rules = GameRuleDataHandler::Instance();
  // Without the rule the list is empty, and the callers fall back to form 0 and unlock level 1.
  return rules.Find("WallForm") ? rules.GetWallFormLevelList() : std::vector<int>();
}

std::string CurrentWallIcon(bool isBreak) {
  const UserCastleData& castle = UserDoc().castle;
  if (WearsSkin()) return GetCastleSkinWallIconName(castle.useSkinID, castle.useSkinIndex, isBreak);
  const GameRuleDataHandler& rules = GameRuleDataHandler::Instance();
  return isBreak ? rules.GetBreakWallFormIcon(castle.hpLevel) : rules.GetWallFormIcon(castle.hpLevel);
}

}  // namespace

int CastleLevel() { return UserDoc().castle.level; }
int CastleHpLevel() { return UserDoc().castle.hpLevel; }
void UpCastleLv() { EditUserDoc().castle.level += 1; }

void UpCastleHpLv() {
  EditUserDoc().castle.hpLevel += 1;
  // This must follow the level change, since the newest form is worked out from the new level.
  UpdateUseCastleSkinIndex();
}

int GetCastleHp() {
  const int64_t wall = CastleHpLvDataHandler::Instance().GetByLevel(CastleHpLevel())->HP;
  // The skins' hit points are added first and so get the boost too: 1000 + 200 with 10 percent
  // gives 1320.
  return Boosted(wall + GetCastleSkinHpAdd(), UserTimeLimitedBuffData_Utility::GetBuffByHp());
}

int GetCastleCoin() {
  return Boosted(CastleLvUpDataHandler::Instance().GetByLevel(CastleLevel())->StarCoin,
                 UserTimeLimitedBuffData_Utility::GetBuffByCoin());
}

float GetImpetus() {
  const auto castle = static_cast<float>(CastleLvUpDataHandler::Instance().GetByLevel(CastleLevel())->Impetus);
  const auto boost = static_cast<float>(UserTimeLimitedBuffData_Utility::GetBuffByPower());
  // The percentages add up and do not multiply: a castle of 20, a skin value of 5 and a boost of
  // 10 give 0.1 + 1.25 = 1.35.
  return boost * 0.01f + ((GetCastleSkinEntryValue("Impetus") + castle) * 0.01f + 1);
}

void UseCastleSkin(std::string_view skinID, int skinIndex) {
  if (!IsCastleSkinActive(skinID)) return;
  UserCastleData& castle = EditUserDoc().castle;
  castle.useSkinID = skinID;
  // A form that is not open yet becomes the newest open one: asking for 4 when 2 is the highest
  // wears 2.
  castle.useSkinIndex = Clamp(skinIndex, 0, GetCastleSkinFormMaxIndex());
}

void RemoveCastleSkin() {
  UserCastleData& castle = EditUserDoc().castle;
  castle.useSkinID.clear();
  castle.useSkinIndex = 0;
}

void UpdateUseCastleSkinIndex() {
  int& form = UserDoc().castle.useSkinIndex;
  // Taking the larger value means that the form can rise here but not fall.
  if (WearsSkin()) form = std::max(form, GetCastleSkinFormMaxIndex());
}

int GetCastleSkinFormMaxIndex() {
  const std::vector<int> levels = WallFormLevels();
  // The walk down from the last form relies on rising levels. With 1, 10, 20 and a hit point level
  // of 15, form 2 fails and form 1 is returned. Form 0 needs no level, which also covers the empty
  // list.
  int form = std::max(Count(levels) - 1, 0);
  while (form > 0 && levels[form] > CastleHpLevel()) --form;
  return form;
}

int GetCastleSkinFormUnlockLevel(int index) {
  const std::vector<int> levels = WallFormLevels();
  return levels.empty() ? 1 : levels[Clamp(index, 0, Count(levels) - 1)];
}

std::string GetUseCastleSkinWallIcon() { return CurrentWallIcon(false); }
std::string GetUseCastleSkinBreakWallIcon() { return CurrentWallIcon(true); }

std::string GetCastleSkinWallIconName(std::string_view skinID, int index, bool isBreak) {
  return std::string(skinID) + GetCastleWallIconNameByIndex(index, isBreak);
}

std::string GetCastleWallIconNameByIndex(int index, bool isBreak) {
  const GameRuleData& forms = GameRule("WallForm");
  const std::vector<std::string> names = Split(isBreak ? forms.F7 : forms.F6, ',');
  // An index past the end takes the last name.
  return names[Clamp(index, 0, Count(names) - 1)];
}

std::string GetCastleSkinUIIconName(Ptr<const CastleSkinData> data, int index) {
  // The index counts from 0 but the name from 1, with two digits: index 0 ends in "cb_01", and 7
  // is held at "cb_05".
  return fmt::format("{}cb_{:02}", data ? data->ID : "", Clamp(index + 1, 1, kSkinStarCount));
}

std::string GetCastleSkinIcon(Ptr<const CastleSkinData> data) {
  return ResPath::GetUIKit_Icon("CastleSkinSkill_" + data->ID);
}

std::string GetNowUseBearingUrl() {
  const UserCastleData& castle = UserDoc().castle;
  return WearsSkin() ? ResPath::GetBearing(castle.useSkinID, castle.useSkinIndex) : ResPath::GetBearing("");
}

}  // namespace UserCastleData_Utility

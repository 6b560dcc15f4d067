// For tests of the player's data: a started game whose clock the test moves without running frames.
#pragma once

#include "config/DataModule.h"
#include "config/tables/rules/GameRuleData.h"
#include "engine/core/Date.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

class PlayerTest : public GameTest {
 protected:
  /// The game time of "2027-01-04" or "2027-01-04 10:00:00".
  static int64_t At(std::string_view dateAndTime) { return Timestamp_Utility::TryParseDateTime(dateAndTime).value(); }
  static int64_t Now() { return MyTime::SystemTime(); }

  /// Sets the device's clock and the game's.
  static void SetNow(int64_t time) {
    Time::SetVirtualWallClock(Date::LocalToUtc(time));
    MyTime::SetSystemTime(time);
  }

  /// Loads the save as a start at that time would, but keeps the tables as the test has set them.
  static void LoadAt(int64_t time) {
    SetNow(time);
    User().LoadData();
  }

  static UserDataHandler& User() { return *DataModule::Instance()->GetUser(); }
  static void SetRules(std::string_view rows) { PatchRows<GameRuleDataHandler>(rows); }
  static ItemList Grant(const std::vector<std::string>& keys) { return UserItemData_Utility::GrantRewardKeys(keys); }
  static int Owned(std::string_view uuid) { return UserItemData_Utility::GetItemCount(uuid); }
};

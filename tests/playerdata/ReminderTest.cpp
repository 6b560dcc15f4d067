/*
 * Checks when the planned notifications fall due. The fixture sets the rules for energy and
 * absence; each test moves the clock, has the reminders planned and reads the due time back from
 * the host as local date text.
 */
#include "host/Host.h"
#include "playerdata/time/Reminders.h"
#include "tests/support/PlayerTest.h"

namespace {

class ReminderTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SetRules(R"([{"Setting": "MessagePush001", "F1": 1}, {"Setting": "MessagePush003", "F1": 3},
      {"Setting": "Stamina", "F1": 30}, {"Setting": "StaminaRecover", "F1": 300}])");
  }

  static std::string DueTime(int id) {
    // `at` throws if no reminder has this id, so one that was not planned fails the test.
    return Timestamp_Utility::TimeTransition(ToInt64(Host::Instance()->notifications.Planned().at(id).dueTime));
  }
};

TEST_F(ReminderTest, FullEnergyIsAnnouncedOutsideTheNight) {
  // With 3 of 30 energy, 27 are missing: the first comes after 100 seconds and the other 26 take
  // 300 each, 7900 seconds in all. From 18:48:19 that is 20:59:59, which is still allowed; one
  // second later it would be 21:00:00, so it waits until 08:00.
  const std::pair<const char*, const char*> cases[] = {{"2027-01-04 18:48:19", "2027-01-04 20:59:59"},
                                                       {"2027-01-04 18:48:20", "2027-01-05 08:00:00"},
                                                       {"2027-01-04 03:00:00", "2027-01-04 08:00:00"}};
  UserItemData_Utility::GetItem("Energy")->count = 3;
  for (const auto& [now, due] : cases) {
    SetNow(At(now));
    UserItemData_Utility::UpdateEnergyTime(Now() + 100);
    CommonData_Utility::AppPushMessageEnergy();
    EXPECT_EQ(DueTime(1), due);
  }
}

TEST_F(ReminderTest, EachStartPutsOffTheReminderOfAbsence) {
  LoadAt(At("2027-01-04 23:00:00"));
  LoadAt(At("2027-01-05 01:00:00"));
  // Three days count from the date of the second start, the 5th; the first start alone would have
  // given the 7th.
  EXPECT_EQ(DueTime(3), "2027-01-08 12:00:00");
}

}  // namespace

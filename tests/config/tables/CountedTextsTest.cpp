// The shipped translations of counted texts take the form that each language's rule asks for.
#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "tests/support/GameTest.h"

namespace {

class CountedTextsTest : public GameTest {};

TEST_F(CountedTextsTest, ShippedCountedTextsReadRightForOneAndMany) {
  // Each row holds the language, the key, the count and the finished text. French uses the
  // singular for 0 as well, and Russian needs three forms, which 1, 3 and 5 bring out.
  const std::array<const char*, 4> cases[] = {
      {"EN", "task:LevelUpHero", "1", "Level up heroes once"},
      {"EN", "task:LevelUpHero", "8", "Level up heroes 8 times"},
      {"EN", "task:PutFunGears", "1", "Place 1 special gear"},
      {"EN", "task:AllKill", "200", "Defeat 200 enemies"},
      {"DE", "task:PlayChapter", "1", "Bestreite 1 Kampf"},
      {"DE", "task:PlayChapter", "3", "Bestreite 3 Kämpfe"},
      {"DE", "TimeActivityDrawUI_002", "1", "Sicher in 1 Ziehung"},
      {"ES", "task:UpCastleHP", "1", "Refuerza la muralla 1 vez"},
      {"ES", "task:UpCastleHP", "4", "Refuerza la muralla 4 veces"},
      {"FR", "TimeActivityDrawUI_002", "0", "Garanti en 0 tirage"},
      {"FR", "TimeActivityDrawUI_002", "7", "Garanti en 7 tirages"},
      {"PT", "task:PumpedGears", "2", "Forje 2 engrenagens"},
      {"RU", "TimeActivityDrawUI_002", "1", "Гарантия через 1 попытку"},
      {"RU", "TimeActivityDrawUI_002", "3", "Гарантия через 3 попытки"},
      {"RU", "TimeActivityDrawUI_002", "5", "Гарантия через 5 попыток"},
      {"RU", "task:UpCastleHP", "2", "Укрепи стену: 2 раза"},
      {"HI", "task:PlayChapter", "1", "1 लड़ाई लड़ें"},
      {"HI", "task:PlayChapter", "5", "5 लड़ाइयाँ लड़ें"},
  };
  // "task:" names a task goal, as the task rows show it.
  const auto written = [](std::string_view key) {
    // The five characters of the prefix are cut off, so "task:AllKill" asks for the goal AllKill.
    return key.starts_with("task:") ? Lz().GetText_TaskTrackingID_Info(key.substr(5)) : Lz().GetText(key);
  };
  for (const auto& [language, key, count, text] : cases) {
    // Must come before the lookup, as both the template and the plural rule depend on the current
    // language. No restart is needed for the switch.
    Settings().language = language;
    EXPECT_EQ(Lz().Fill(written(key), {count}), text) << language << " " << key << " " << count;
  }
  Settings().language = "DE";
  // Each noun follows its own number: the first parameter, 1, gives the singular Münze and the
  // second, 2, the plural Juwelen.
  EXPECT_EQ(Lz().GetTextByParam("ShopUI_038", {"1", "2"}),
            "Dir fehlt 1 Münze. 2 Juwelen zahlen, um sie auszugleichen?");
}

}  // namespace

/*
 * Parses buff descriptions and prints the fields of each resulting buff on one line for
 * comparison. A bar separates buffs, a comma separates fields, and a dash introduces the trigger
 * chance, which is 1 when left out.
 */
#include <gtest/gtest.h>

#include "battle/combat/BuffBase.h"
#include "ecs/factory/BuffString.h"

namespace {

std::string DescribeBuffs(std::string_view text) {
  std::string all;
  for (const auto& b : BuffString::Parse(text)) {
    all += fmt::format("[{} only={} time={} f={},{},{} {}{} chance={}]", b->buffName, b->isOnlyBuff, b->buffKeepTime,
                       b->f1, b->f2, b->f7, b->f8, b->f9, b->bulletTriggerChance);
  }
  return all;
}

// A dash right after a comma is a minus sign: "-1-0.5-9" reads as time -1 and chance 0.5, and the
// 9 is dropped. Fields that are left out stay 0, and "Short,1" has too few to make a buff.
TEST(BuffStringTest, ReadsFieldsAndChances) {
  const std::pair<const char*, const char*> cases[] = {
      {"Poison,1,3,20,0.5", "[Poison only=true time=3 f=20,0.5,0  chance=1]"},
      {"Burning,1.0,4,15-0.3", "[Burning only=true time=4 f=15,0,0  chance=0.3]"},
      {"Shield,1,-1", "[Shield only=true time=-1 f=0,0,0  chance=1]"},
      {"Shield,1,-1,50-0.5", "[Shield only=true time=-1 f=50,0,0  chance=0.5]"},
      {"Shield,1,-1-0.5-9", "[Shield only=true time=-1 f=0,0,0  chance=0.5]"},
      {"Stun,2,2-1", "[Stun only=false time=2 f=0,0,0  chance=1]"},
      {"A,0,2|B,1,3-0.5", "[A only=false time=2 f=0,0,0  chance=1][B only=true time=3 f=0,0,0  chance=0.5]"},
      {"X,1,2,1,2,3,4,5,6,7,a,b,c", "[X only=true time=2 f=1,2,7 ab chance=1]"},
      {"", ""},
      {"Short,1|", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DescribeBuffs(text), expected) << text;
}

}  // namespace

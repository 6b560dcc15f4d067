/*
 * Answers two questions about a go-to target, its caption and whether it is open, mostly from one
 * constant table. Both functions handle the holiday jump before the table, because its caption
 * depends on the activity type and its state on whether a timed event's screen is open.
 */
#include "kernel/ui/common/Jumps.h"

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/JumpUIType.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/features/FeatureGates.h"

namespace UICommon_Utility {
namespace {

struct Jump {
  std::string_view id;
  std::string_view captionKey;
  std::string_view feature{};  // Empty: always open.
};

// Apart from the holiday jump, an id must be listed here to be open at all. The last entry has a
// feature but an empty caption key, so it can be unlocked and still has no caption.
constexpr Jump kJumps[] = {
    {JumpUIType::Jump_Cover, "Common_001"},
    {JumpUIType::Jump_Cover_Ordinar, "InGameUI_021"},
    {JumpUIType::Jump_Cover_Elite, "InGameUI_022", FunName::EliteDegree},
    {JumpUIType::Jump_Cover_DreamNightmare, "InGameUI_023", FunName::NightmareDegree},
    {JumpUIType::Jump_Call_Hero, "GetHeroUI_019", FunName::Divination},
    {JumpUIType::Jump_Call_King, "GetHeroUI_020", FunName::Divination},
    {JumpUIType::Jump_Call_FunGen, "GetHeroUI_021", FunName::Divination},
    {JumpUIType::Jump_Endless, "InGameUI_031", FunName::EndLess},
    {JumpUIType::Jump_End_Fund, "AlIFunUI_002", FunName::EndLess},
    {JumpUIType::Jump_OptForDifficulty, "GetHeroUI_004", FunName::Degree},
    {JumpUIType::Jump_RiskFun, "DifficultyUI_012", FunName::Degree},
    {JumpUIType::Jump_Fund, "ShopUI_007", FunName::Fun},
    {JumpUIType::Jump_Shop_GiftBag, "ShopUI_008", FunName::Shop},
    {JumpUIType::Jump_Task_Day, "TaskUI_002", FunName::Task},
    {JumpUIType::Jump_Task_Week, "TaskUI_003", FunName::Task},
    {"FunGearUI", "", FunName::Divination},
};

// The pointer leads into the constant table, so it stays valid; null means that the id isn't
// listed.
Ptr<const Jump> FindJump(std::string_view id) {
  const Jump* const found = std::ranges::find(kJumps, id, &Jump::id);
  return found == std::end(kJumps) ? nullptr : found;
}

}  // namespace

std::string GetJumpUIName(std::string_view goTargetUIType, std::string_view activityType) {
  if (goTargetUIType == JumpUIType::Jump_HolidayNewYear) {
    // Any activity type but Holiday2OpenRule, an empty one included, gets CoverUI_017.
    return Lz().GetText(activityType == "Holiday2OpenRule" ? "CoverUI_017_Abattoir" : "CoverUI_017");
  }
  const Ptr<const Jump> jump = FindJump(goTargetUIType);
  return jump && !jump->captionKey.empty() ? Lz().GetText(jump->captionKey) : "";
}

bool GetJumpUIIsUnLock(std::string_view goTargetUIType) {
  if (goTargetUIType == JumpUIType::Jump_HolidayNewYear) return UserActivity_Utility::HasAnyTimeActivityUIOpen();
  const Ptr<const Jump> jump = FindJump(goTargetUIType);
  // An unknown id counts as locked, and a listed jump without a feature as open.
  return jump && (jump->feature.empty() || UserData_Utility::IsUnUnlock(jump->feature));
}

}  // namespace UICommon_Utility

/*
 * Writes the descriptions of a hero's upgrades, presents a hero or gear the first time it is
 * chosen, and keeps the buff button in step with running buffs and membership.
 * SetHeroSkillRogueText decides which upgrades are listed, and UpgradeText words each of them.
 * RefreshTimeLimiteTime reads the state that RefreshTimeLimitedBuffBtn stored in the button, so
 * the full refresh has to come first; after that the time can be updated alone.
 */
#include "kernel/ui/common/UI_MainGUtility.h"

#include <utility>

#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/KVkeyType.h"
#include "ecs/records/FormatioRoleData.h"
#include "engine/core/List.h"
#include "kernel/ui/common/UpgradeTexts.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "views/UI_TimeLimitedBuffBtn.h"

namespace UI_MainGUtility {

std::string UpgradeText(const RogueData& rogue, bool isBoosted, bool isActive) {
  const std::array plain{rogue.F1, rogue.F2, rogue.F3, rogue.F4, rogue.F5, rogue.F6, rogue.F7};
  const std::array boosted{rogue.L1, rogue.L2, rogue.L3, rogue.L4, rogue.L5, rogue.L6, rogue.L7};
  const std::string pattern = Lz().GetText_Rogue_Info(rogue.ID);

  // "[F1]%" becomes "[F1]" here, while the untouched pattern goes to the helper below, which needs
  // it to see which placeholders had a percent sign.
  std::string text = ReplaceAll(pattern, "%", "");  // Each value brings its own percent sign.
  for (int index = 0; index < Count(plain); ++index) {
    const std::string placeholder = fmt::format("[F{}]", index + 1);
    const float from = std::trunc(plain[index]);
    const float to = std::trunc(boosted[index]);
    // Compares whole numbers: 12.2 and 12.9 both become 12, which is no rise. A boosted value of 0
    // does not count either, even though it is greater than a plain -5.
    const bool rises = isBoosted && boosted[index] != 0 && to > from;
    text =
        ReplaceAll(text, placeholder,
                   UI_Utility::SetDailyBuffHeroSkillInfo(pattern, placeholder, '%', rises, from, to, true, isActive));
  }
  text = ReplaceAll(ReplaceAll(text, "[F8]", rogue.F8), "[F9]", rogue.F9);
  return UI_Utility::SetBuffExEntryInfo(&rogue, text, isBoosted, isActive);
}

void ShowNewGearUI(Ptr<const FormatioRoleData> chooseRoleData) {
  // A one-time ban: reading it clears it. It is used up even if no pop-up was due, and the gear is
  // not marked, so its pop-up can still appear next time.
  if (std::exchange(*guideBanOneNewGearUI, false)) return;
  const std::string id = chooseRoleData->creatID;
  if (id.empty() || UserData_Utility::IsUseGear(id)) return;

  // A reward key of type, id and count, for example "Hero_12_1".
  const std::string key = fmt::format("{}_{}_1", chooseRoleData->isFunGear ? "FunGear" : "Hero", id);
  if (const Ptr<ShowGetNewHeroUI> popUp = ShowUI<ShowGetNewHeroUI>()) {
    popUp->SetShowNewList(UserItemData_Utility::CreatUserItemListByKey({key}), /*isInGame=*/true);
  }
  // Marks the id whether or not the pop-up opened, so later calls return early.
  UserData_Utility::SetUseGear(id);
}

void RefreshTimeLimitedBuffBtn(Ptr<UI_TimeLimitedBuffBtn> button) {
  using UserTimeLimitedBuffData_Utility::IsBuffActive;
  const bool power = IsBuffActive(KVkeyType::PowerBuff);
  const bool coins = IsBuffActive(KVkeyType::CoinsBuff);
  const bool health = IsBuffActive(KVkeyType::HPBuff);
  const bool isMember = UserVipData_Utility::IsAnyVipActive();

  button->m_cIcon1->SetIndex(power);
  // The flags serve as page numbers: false is page 0 and true is page 1.
  button->m_cIcon2->SetIndex(coins);
  button->m_cIcon3->SetIndex(health);
  button->m_c1_BuffType->SetIndex(power || coins || health);
  button->m_cAllOn->SetIndex(power && coins && health);
  button->m_isVip->SetIndex(isMember);
  button->m_nameText->SetText(Lz().GetText(isMember ? "CoverUI_005" : "CoverUI_004"));
  // Has to come last, because it reads m_isVip and m_c1_BuffType as set above.
  RefreshTimeLimiteTime(button);
}

void RefreshTimeLimiteTime(Ptr<UI_TimeLimitedBuffBtn> limBtn) {
  using UserTimeLimitedBuffData_Utility::GetBuffTime;
  // Only a player without membership who has at least one running buff sees a countdown.
  if (limBtn->m_isVip->Index() != 0 || limBtn->m_c1_BuffType->Index() != 1) return;
  // The buff that ends last decides: ends at 100, 300 and 200 count down to 300.
  const std::int64_t end =
      std::max({GetBuffTime(KVkeyType::PowerBuff), GetBuffTime(KVkeyType::CoinsBuff), GetBuffTime(KVkeyType::HPBuff)});
  const std::string left = Timestamp_Utility::GetRemainingTimeString(end, Lz().GetText("TimeLimitedBuffUI_009"));
  limBtn->m_timeTp->SetText(left);
  limBtn->m_timeTp1->SetText(left);
}

// Lists the unlocked skills first, then the hero's other upgrades found in `advRogue`, in the
// order of the table. Ids in `advRogue` that do not belong to this hero are ignored.
UpgradeList SetHeroSkillRogueText(std::string_view heroID, const std::vector<std::string>& advRogue, int level,
                                  int rare, int forceSkillNum) {
  constexpr int kRoomForSkillBadge = 12;
  const RogueDataHandler& rogues = RogueDataHandler::Instance();
  RogueDataHandler::Rows listed = UserHeroData_Utility::GetHeroSkillRougue(heroID);
  // -1 derives the number of skills from level and rarity; any other value replaces it, and 0
  // lists no skills.
  const int skillCount =
      forceSkillNum == -1 ? UserHeroData_Utility::GetHeroUnlockSkillTime(level, rare) : forceSkillNum;
  // The upper bound matters: growing the list would append null rows, which the loop below
  // dereferences.
  listed.resize(Clamp(skillCount, 0, Count(listed)));
  for (const Ptr<const RogueData> rogue : rogues.GetHeroAllRogue(heroID)) {
    // A skill that is both unlocked and in `advRogue` keeps its first place and is listed once.
    if (Contains(advRogue, rogue->ID)) AddUnique(listed, rogue);
  }

  UpgradeList result;
  for (const Ptr<const RogueData> rogue : listed) {
    const bool isActive = UI_Utility::IsActivateRogue(heroID, rogue->ID, /*isEndlessUI=*/true);
    // Twelve spaces in front of a skill's text keep it clear of the badge; other upgrades get
    // none.
    const std::string indent(rogues.IsHeroSkill(rogue->ID) ? kRoomForSkillBadge : 0, ' ');
    // Being in `advRogue` is what makes the text show boosted values. Texts and ids are pushed in
    // pairs, so the same index in both means the same upgrade.
    result.texts.push_back(indent + UpgradeText(*rogue, Contains(advRogue, rogue->ID), isActive));
    result.ids.push_back(rogue->ID);
  }
  return result;
}

}  // namespace UI_MainGUtility

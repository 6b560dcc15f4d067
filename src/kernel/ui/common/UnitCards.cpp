/*
 * Fills card views from the config tables and from what the player owns. The helpers in the
 * unnamed namespace do the shared part of a card, and each public function then adds what its own
 * view has. The two Fill templates work on any view that has the members they name, so the views
 * need no common base. Nothing is stored here between calls. The one thing that can outlast a call
 * is the callback handed to a gear card's flash, which FreshBattleGearBtn stops before it writes
 * new progress.
 */
#include "kernel/ui/common/UnitCards.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/Debuger.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/NewMarkers.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "views/UI_BattleGearBtn.h"
#include "views/UI_BattleGearDetailBtn.h"
#include "views/UI_HeroCardType2.h"
#include "views/UI_HeroCardType3.h"
#include "views/UI_HeroItemIcon.h"
#include "views/UI_TeamHeroBtn.h"

namespace UICommon_Utility {
namespace {

// At this level a gear card hides its up icon, and a fixed text takes the place of the count.
constexpr int kTopGearLevel = 30;

/// The page of a card's upgrade arrow: 2 for a rise in rarity, 1 for a level, else 0.
int UpgradePage(std::string_view heroID) {
  // A hero that the player does not own never gets the arrow.
  if (!UserItemData_Utility::GetItem(heroID)) return 0;
  // Rarity is asked first, so it wins when both rises are possible. The bool of the level check
  // turns into page 1 or 0.
  return UserHeroData_Utility::IsCanStarUp(heroID) ? 2 : UserHeroData_Utility::IsCanLevelUp(heroID);
}

bool IsBoostedToday(std::string_view heroID, bool takeEffect = true) {
  return UserDailyBuffData_Utility::GetIsDailyBuffHero(/*isEnd=*/false, heroID, takeEffect, false) != nullptr;
}

/// At that level, or for 0 at the player's own.
std::string HeroPicture(const HeroData& hero, int level = 0) {
  return ResPath::GetItem_HeroUnit(hero.IconRes, UserHeroData_Utility::GetHeroNormalChanges(hero.ID, level));
}

std::string NewBadgePicture() { return ResPath::GetText_Icon(Lz().GetText_Image_Icon("Common", "031")); }

// The scale returns to 1 before the fit, so that a scale left on a reused label does not carry
// over to the new text.
void SetFittedText(Ptr<ui::TextField> label, std::string_view text, float width) {
  label->SetText(text);
  label->SetScale(1, 1);
  UI_Utility::TextAdaptationByText2(label, width, label);
}

// The quality comes from the hero's table row and the star page from the `rare` passed in, so the
// two can differ on one card.
template <class Card>
void FillHeroCard(Card& card, const HeroData& hero, int level, int rare, bool islock) {
  SetFittedText(card.m_nameText, Lz().GetText_Hero_Name(hero.ID), card.Width());
  card.m_lvText->SetText(ToText(level));
  card.m_isLock->SetIndex(islock);
  card.m_quality->SetIndex(hero.rare);
  card.m_Start->SetPage(ToText(rare));
}

// A level without a row gets a need so high that `have >= need` fails for any ordinary count. It
// also keeps the bar's divisor above zero: 50 cards then fill 50/999999.
int CardsToLevelUp(int level) {
  constexpr int kOutOfReach = 999999;
  const Ptr<const FunGearLvData> row = FunGearLvDataHandler::Instance().GetByLevel(level);
  return row ? row->NeedMaterial : kOutOfReach;
}

template <class Card>
void FillGearCard(Card& card, const UserItemData& gear) {
  const Ptr<const FunGearData> row = FunGearDataHandler::Instance().Get(gear.tableID);
  card.m_icon->SetUrl(ResPath::GetItem_Hero(row->IconRes));
  card.m_Rare->SetPage(ToText(row->rare));
  card.m_levelText->SetText(ToText(gear.level));
  card.m_UpIcon->SetVisible(gear.level != kTopGearLevel);
}

template <class Card>
void ShowGearProgress(Card& card, int level, int have, int need) {
  // The casts matter, because 7 of 10 as whole numbers would give 0 and not 0.7. At the top level
  // just the text changes; the bar is still filled from `have` and `need`.
  card.m_countText->SetText(level == kTopGearLevel ? Lz().GetText("FunGearUI_009") : fmt::format("{}/{}", have, need));
  card.m_bar1->SetFillAmount(static_cast<float>(have) / static_cast<float>(need));
}

}  // namespace

void FreshHeroCard(Ptr<UI_HeroCardType3> item, std::string_view heroID, int level, int rare, bool islock,
                   bool isHeroUI) {
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(heroID);
  FillHeroCard(*item, *hero, level, rare, islock);
  // A king's picture depends on IconRes alone. Other heroes are drawn as they look at the level
  // passed in, or at the player's own level if that is 0.
  item->m_icon->SetUrl(hero->Type == HeroType::King ? ResPath::GetItem_KingUnit(hero->IconRes)
                                                    : HeroPicture(*hero, level));
  item->m_isCanLvUp->SetIndex(UpgradePage(heroID));
  item->m_c1_DailyBuff->SetIndex(IsBoostedToday(heroID));
  item->m_c1_New->SetIndex(isHeroUI && UserItemData_Utility::GetNewHeroID(heroID));
  item->m_img_NewIcon->SetUrl(NewBadgePicture());
}

void FreshHeroCard(Ptr<UI_HeroCardType2> item, std::string_view heroID, int level, int rare, bool islock,
                   bool isShowLvUp, bool showDailyBuff) {
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(heroID);
  FillHeroCard(*item, *hero, level, rare, islock);
  // No level is passed on, so the picture follows the player's own hero even where the card's text
  // names another level.
  item->m_icon->SetUrl(HeroPicture(*hero));
  item->m_c1_DailyBuff->SetIndex(IsBoostedToday(heroID, showDailyBuff));
  // This arrow tells of a level only: it gets 0 or 1, never the 2 that UpgradePage gives for
  // rarity. A card that is not locked is finished here, as the rest deals with the text on how to
  // unlock the hero.
  if (!islock) return item->m_isCanLvUp->SetIndex(isShowLvUp && UserHeroData_Utility::IsCanLevelUp(heroID));

  const std::string howToUnlock = Lz().GetText_Rule_Statement(heroID);
  SetFittedText(item->m_LockText, howToUnlock, item->Width());
  // Without such a text both the label and its background are hidden, so no empty box is left on
  // the card.
  item->m_LockText->SetVisible(!howToUnlock.empty());
  item->m_backBg->SetVisible(!howToUnlock.empty());
}

void FreshTeamHeroBtn(Ptr<UI_TeamHeroBtn> item, std::string_view heroID, int level, bool islock) {
  constexpr int kLockedSeat = 2;
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().Find(heroID);
  // An unknown hero is logged but still fills the seat: the lines below fall back to an empty
  // picture and quality 0.
  if (!hero) Debuger::Warn(fmt::format("FreshHeroCard:   (id = {})对应的herodata = null", heroID));
  item->m_lvText->SetText(ToText(level));
  item->m_c1_DailyBuff->SetIndex(IsBoostedToday(heroID));
  // A locked seat ends here with its level and boost mark set, while its arrow, picture and
  // quality are not touched.
  if (islock) return item->m_state->SetIndex(kLockedSeat);

  item->m_isCanLvUp->SetIndex(UpgradePage(heroID));
  item->m_icon->SetUrl(hero ? HeroPicture(*hero) : "");
  item->m_quality->SetIndex(hero ? hero->rare : 0);
}

// A king's fragment has an icon field of its own, while kings and heroes share m_heroIcon. The
// king types take their look from the king data and heroes from the hero data. For any other type
// just the quality and the type page are set.
void RefreshUI_HeroItemIcon(Ptr<UI_HeroItemIcon> item, std::string_view userItemType, int rare, std::string_view icon,
                            std::string_view heroID) {
  item->m_quality->SetIndex(rare);
  item->m_itemtype->SetPage(userItemType);
  if (userItemType == UserItemType::Kingfragment) {
    item->m_KingfragIcon->SetUrl(ResPath::GetItem_KingHead(icon, UserKingData_Utility::GetKingSkinChanges(heroID)));
  } else if (userItemType == UserItemType::King) {
    item->m_heroIcon->SetUrl(ResPath::GetItem_KingUnit(icon, UserKingData_Utility::GetKingSkinChanges(heroID)));
  } else if (userItemType == UserItemType::Hero) {
    item->m_heroIcon->SetUrl(ResPath::GetItem_HeroUnit(icon, UserHeroData_Utility::GetHeroNormalChanges(heroID)));
  }
}

void FreshBattleGearBtn(Ptr<UI_BattleGearBtn> item, Ptr<const UserItemData> data, bool isChange,
                        const ItemList& changeData, bool openAnim) {
  int added = 0;
  bool isAmongChanges = false;
  for (const ItemPtr& change : changeData) {
    // Entries are matched by uuid, and several for the same gear add up. With a count of 12 and
    // changes of 3 and 2, `added` is 5 and the card starts from 7.
    if (!isChange || change->uuid != data->uuid) continue;
    added += change->count;
    isAmongChanges = true;
  }
  // The floor of 0 covers a count that is already lower than what was added, such as 2 left after
  // 5 were granted.
  const int have = std::max(data->count - added, 0);
  const int need = CardsToLevelUp(data->level);
  const bool isOwned = UserItemData_Utility::GetItem(data->uuid) != nullptr;
  const bool isNew = UserItemData_Utility::GetNewGearID(data->uuid);

  FillGearCard(*item, *data);
  // The "new" mark goes before the level-up mark: a gear that is still new does not show the
  // latter, however many cards there are.
  item->m_isLvUp->SetIndex(!isNew && have >= need);
  item->m_cIsLock->SetIndex(!isOwned);
  item->m_c1_New->SetIndex(isOwned && isNew);
  item->m_img_NewIcon->SetUrl(NewBadgePicture());

  // The values are captured by copy, since the flash may call this after the function has returned
  // and its locals are gone.
  const auto showProgress = [item, level = data->level, have, need] { ShowGearProgress(*item, level, have, need); };
  item->m_ShowFlash->Stop();  // A recycled card must not get its former gear's count.
  if (openAnim && isAmongChanges && have >= need) {
    item->m_ShowFlash->Play(showProgress);
  } else {
    showProgress();
  }
}

// Unlike FreshBattleGearBtn, this takes the count as it stands, with no changes subtracted, and
// sets no lock or "new" mark.
void FreshBattleGearDetailBtn(Ptr<UI_BattleGearDetailBtn> item, Ptr<const UserItemData> data) {
  const int need = CardsToLevelUp(data->level);
  FillGearCard(*item, *data);
  ShowGearProgress(*item, data->level, data->count, need);
  item->m_isLvUp->SetIndex(data->count >= need);
}

}  // namespace UICommon_Utility

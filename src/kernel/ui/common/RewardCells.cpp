/*
 * Turns an inventory item into the contents of a reward cell: caption, rarity frame, picture,
 * count and tap behaviour. The item's type picks a builder, which reads a config row and returns a
 * CellLook; the cell is drawn from that afterwards, so the builders need no view. The list fillers
 * send their cells through the same FreshRewardItemAll with one set of options. A cell can be
 * filled again with another item, which is why scales are reset and press handlers removed along
 * the way.
 */
#include "kernel/ui/common/RewardCells.h"

#include <set>

#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/profile/HeadData.h"
#include "config/tables/profile/ItemData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/animation/Tween.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "ui/screens/heroes/hero/HeroDegreeUI.h"
#include "views/UI_BoxRewardIList.h"
#include "views/UI_RewardItemAll.h"

namespace {

using TypeSet = std::set<std::string_view>;
using CellButton = UI_RewardItemAllBtn;

/// What an item's type and table row say about its cell.
struct CellLook {
  // Stays empty when a hero, king or gear row is not found, and the caption is then blank.
  std::string name;
  std::optional<int> rare{};  // None leaves the frame as it is.
  // False for gears: the frame takes the table's rarity, while the item pop-up keeps the rarity
  // stored in the item.
  bool rareGoesToPopUp = true;
  // A pointer to member, so a builder can choose the loader without having a button. Null means
  // that no picture is loaded.
  Ref<ui::Loader> CellButton::*loader = nullptr;
  std::string picture{};
};

// Gives 0 for a type without a row, so the frame is still set, to its index 0.
int TypeRarity(std::string_view type) {
  const Ptr<const ItemData> row = ItemDataHandler::Instance().Get(type);
  return row ? row->ShowRare : 0;
}

// An unknown hero gives an empty look rather than none: the cell still gets its type page and
// count, but no name, rarity or picture.
CellLook HeroLook(const UserItemData& item, bool finalForm) {
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(item.tableID);
  if (!hero) return {};
  const int form = finalForm ? UserHeroData_Utility::GetHeroUltimateChanges(hero->ID)
                             : UserHeroData_Utility::GetHeroNormalChanges(hero->ID);
  return {.name = Lz().GetText_Hero_Name(hero->ID),
          .rare = hero->rare,
          .loader = &CellButton::m_heroCard,
          .picture = ResPath::GetItem_HeroUnit(hero->IconRes, form)};
}

CellLook KingLook(const UserItemData& item) {
  const Ptr<const HeroData> king = HeroDataHandler::Instance().Get(item.tableID);
  if (!king) return {};
  return {.name = Lz().GetText_Hero_Name(king->ID),
          .rare = king->rare,
          .loader = &CellButton::m_kingCard,
          .picture = ResPath::GetItem_KingUnit(king->IconRes)};
}

// The king's id is the part of the uuid after the first underscore, so "x_12" looks up king 12.
// Rarity and portrait come from that king, but the caption is the name of the item type.
CellLook KingFragmentLook(const UserItemData& item) {
  const Ptr<const HeroData> king = HeroDataHandler::Instance().Get(AfterFirst(item.uuid, '_'));
  if (!king) return {};
  return {.name = Lz().GetText_Item_Name(item.type),
          .rare = king->rare,
          .loader = &CellButton::m_KingfragIcon,
          .picture = ResPath::GetItem_KingHead(king->IconRes)};
}

// Borrows the hero card's loader, so the card's scale has to be put back to 1 for items that are
// not heroes.
CellLook GearLook(const UserItemData& item) {
  const Ptr<const FunGearData> gear = FunGearDataHandler::Instance().Get(item.tableID);
  if (!gear) return {};
  return {.name = Lz().GetText_FunGear_Name(gear->ID),
          .rare = gear->rare,
          .rareGoesToPopUp = false,
          .loader = &CellButton::m_heroCard,
          .picture = ResPath::GetItem_Hero(gear->IconRes)};
}

// A skin without a row still gets a full look: the name of its type, the fixed rarity and an empty
// picture, which clears the loader's address.
CellLook CastleSkinLook(const UserItemData& item) {
  constexpr int kSkinRarity = 4;
  const Ptr<const CastleSkinData> skin = CastleSkinDataHandler::Instance().Get(item.tableID);
  return {.name = skin ? Lz().GetText_CastleSkin_Name(skin->ID) : Lz().GetText_Item_Name(item.type),
          .rare = kSkinRarity,
          .loader = &CellButton::m_FunGear,
          .picture = skin ? UserCastleData_Utility::GetCastleSkinIcon(skin) : ""};
}

// Heads and head frames share one table and differ only in the picture's folder. The function that
// builds the path is chosen first and called only once the row is known to exist.
CellLook AvatarLook(const UserItemData& item) {
  const Ptr<const HeadData> head = HeadDataHandler::Instance().Get(item.tableID);
  const auto& folder = item.type == UserItemType::Head ? ResPath::GetItem_Head : ResPath::GetItem_HeadFrame;
  return {.name = Lz().GetText_Head_Name(item.tableID),
          .rare = TypeRarity(item.type),
          .loader = &CellButton::m_headAndFrame,
          .picture = head ? folder(head->Icon) : ""};
}

CellLook VipCardLook(const UserItemData& item) { return {.name = UICommon_Utility::ItemName(item), .rare = item.rare}; }

/// For the types whose picture is a page of the button. None for a type that has no page.
std::optional<CellLook> PageLook(const UserItemData& item) {
  using namespace UserItemType;
  // Built once, on the first call. The sets hold views, so the text of the type constants has to
  // live as long as the program.
  static const TypeSet rareByType = {Coin,
                                     Gem,
                                     Energy,
                                     Exp,
                                     CastleStone,
                                     WallStone,
                                     NoAdCoupon,
                                     GearCoupon,
                                     KingCoupon,
                                     Pickaxe,
                                     Holiday1Currency1,
                                     Holiday1Currency2,
                                     Holiday1Currency3,
                                     Holiday1TaskAp,
                                     Holiday1PassPts,
                                     Holiday2Currency1,
                                     Holiday2Currency2,
                                     Holiday2Currency3,
                                     Holiday2TaskAp,
                                     Holiday2PassPts,
                                     ThemeChallengeTaskAp,
                                     EndlessPassAp,
                                     MonsterBookAp};
  // These carry their rarity in the item itself. For sticker packs it is right only after
  // GiveStickerPackItsRarity has run.
  static const TypeSet rareByItem = {HeroSplinter, KingSplinter, RandomHero,   HeroRank,    RandomFunGear,
                                     StickerPack0, StickerPack1, StickerPack2, StickerPack3};
  // With no rarity in the look, the frame keeps its index and the pop-up shows the item's own
  // rarity.
  static const TypeSet withoutRarity = {
      SkillGem, RandomKing,   RandomHeroSplinter, RandomKingSplinter, SignInAp,        DailyAp,        WeeklyAp,
      Cabbage,  DailyLevelAp, ChallengeChest1,    ChallengeChest2,    ChallengeChest3, ChallengeChest4};

  const std::string name = Lz().GetText_Item_Name(item.type);
  if (rareByType.contains(item.type)) return CellLook{name, TypeRarity(item.type)};
  if (rareByItem.contains(item.type)) return CellLook{UICommon_Utility::ItemName(item), item.rare};
  if (withoutRarity.contains(item.type)) return CellLook{name};
  // The caller then writes only the caption and leaves the type page, picture, count text and
  // frame alone.
  return std::nullopt;
}

// Types with tables of their own come first, and whatever is left goes to PageLook, the one
// builder that may return nothing. `finalForm` matters to heroes alone.
std::optional<CellLook> LookOf(const UserItemData& item, bool finalForm) {
  using namespace UserItemType;
  if (item.type == Hero) return HeroLook(item, finalForm);
  if (item.type == King) return KingLook(item);
  if (item.type == Kingfragment) return KingFragmentLook(item);
  if (item.type == FunGear) return GearLook(item);
  if (item.type == CastleSkin) return CastleSkinLook(item);
  if (item.type == Head || item.type == HeadFrame) return AvatarLook(item);
  if (item.type == VIPCard || item.type == SVIPCard) return VipCardLook(item);
  return PageLook(item);
}

// Writes into the shared item, so every holder of it sees the new rarity. Packs 1, 2 and 3 become
// 2, 3 and 4, and pack 0 also becomes 4.
void GiveStickerPackItsRarity(UserItemData& item) {
  if (item.type == UserItemType::StickerPack1) item.rare = 2;
  if (item.type == UserItemType::StickerPack2) item.rare = 3;
  if (item.type == UserItemType::StickerPack3 || item.type == UserItemType::StickerPack0) item.rare = 4;
}

void ShowLook(UI_RewardItemAll& cell, const UserItemData& item, const CellLook& look) {
  CellButton& button = *cell.m_ItemBtn;
  button.m_type->SetPage(item.type);
  button.m_countText->SetText(ToText(item.count));
  if (look.loader) (button.*look.loader)->SetUrl(look.picture);
  // The cell and its button each have a rarity controller, and the two must show the same index.
  if (look.rare) {
    cell.m_rare->SetIndex(*look.rare);
    button.m_rare->SetIndex(*look.rare);
  }
}

// Fits the name into the cell less a margin: a cell 130 wide leaves 120 for the text.
void ShowCellName(UI_RewardItemAll& cell, std::string_view name, bool visible) {
  constexpr float kMargin = 10;
  const Ptr<ui::TextField> label = cell.m_ItemBtn->m_nameText;
  label->SetVisible(visible);
  label->SetText(name);
  // Back to full size before fitting, so that a scale left by an earlier, longer name does not
  // carry over.
  label->SetScale(1, 1);
  UI_Utility::TextAdaptationByText2(label, cell.Width() - kMargin, label);
}

// Works in root coordinates. For a cell at (100, 200), 130 wide and 150 high, the top middle is
// (165, 200); the bubble goes to (165, 230), or to (145, 200) in a small list.
Vec2 BubblePoint(const ui::Widget& cell) {
  constexpr float kSmallListScale = 0.6f;
  const Vec2 topMiddle = cell.LocalToRoot({0, 0}) + Vec2(cell.Width() / 2, 0);
  // An exact comparison of floats: it holds only if the parent was scaled with this very value,
  // and a scale of 0.61 takes the other branch.
  const bool inSmallList = cell.Parent() && cell.Parent()->Scale().x == kSmallListScale;
  return topMiddle + (inSmallList ? Vec2(-20, 0) : Vec2(0, cell.Height() / 5));
}

// The handler shares ownership of the item, so the item outlives the list it came from for as long
// as the handler is set.
void DescribeOnTap(Ptr<UI_RewardItemAll> cell, ItemPtr item, bool inPopUp) {
  cell->m_ItemBtn->onClick.Set(cell, [cell, item = std::move(item), inPopUp] {
    cell->m_ItemBtn->data = std::string(UICommon_Utility::kCellClickMark);
    if (inPopUp) {
      UICommon_Utility::ShowItemInfo(item);
    } else {
      // The point is worked out at the tap, not when the cell is filled, so it is right after the
      // list has scrolled.
      UICommon_Utility::ShowRewardInfo(BubblePoint(*cell), item);
    }
  });
}

// The cell shrinks to 0.9 while pressed and returns to 1 on release. The touch handlers are
// registered under the cell, the key by which FreshRewardItemAll removes them later. This click
// leaves no kCellClickMark.
void OpenHeroFormsOnTap(Ptr<UI_RewardItemAll> cell, std::string heroId) {
  constexpr float kPressSeconds = 0.1f;
  cell->m_ItemBtn->onTouchBegin.Set(cell, [cell] { cell->TweenScale(Vec2(0.9f), kPressSeconds); });
  cell->m_ItemBtn->onTouchEnd.Set(cell, [cell] { cell->TweenScale(Vec2(1), kPressSeconds); });
  cell->m_ItemBtn->onClick.Set(cell, [heroId = std::move(heroId)] {
    if (const Ptr<HeroDegreeUI> forms = ShowUI<HeroDegreeUI>()) forms->ShowHeroDegreeInfo(heroId);
  });
}

void FillRewardList(Ptr<ui::List> list, ItemList items, RewardCellOptions options) {
  // Counted before the items are moved into the renderer, after which the vector can no longer be
  // relied on.
  const int count = Count(items);
  // The renderer owns the items because the list may ask for cells long after this function has
  // returned. It is set before the count, so that it is in place when cells are needed.
  list->SetRenderer<UI_RewardItemAll>([items = std::move(items), options](int index, Ptr<UI_RewardItemAll> cell) {
    UICommon_Utility::FreshRewardItemAll(cell, items.at(index), options);
  });
  list->SetItemCount(count);
}

}  // namespace

// `itemData` must not be null. The sticker rarity has to be settled before the look is built,
// since the look copies it; the tap handlers come last because the pop-up's item takes its rarity
// from the look.
void UICommon_Utility::FreshRewardItemAll(Ptr<UI_RewardItemAll> item, const ItemPtr& itemData,
                                          RewardCellOptions options) {
  constexpr float kEnlargedHero = 1.14f;
  const bool isHero = itemData->type == UserItemType::Hero;
  const bool showsFinalForm = isHero && options.isCompoundUI;
  GiveStickerPackItsRarity(*itemData);
  const std::optional<CellLook> look = LookOf(*itemData, showsFinalForm);

  if (look) ShowLook(*item, *itemData, *look);
  // The type's name stands in only when there is no look at all; a look with an empty name stays
  // blank.
  ShowCellName(*item, look ? look->name : Lz().GetText_Item_Name(itemData->type), options.isShowName);
  item->m_obj_red->SetVisible(showsFinalForm);
  // Set on every fill, to 1 as well, because the cell may have shown an enlarged hero before and
  // gears use the same card.
  item->m_ItemBtn->m_heroCard->SetScale(Vec2(isHero && options.sizeChange ? kEnlargedHero : 1));
  // A hero with a count of 0 hides its number whatever the options say; other items show a 0.
  item->m_ItemBtn->m_countText->SetVisible(options.isShowNumber && !(isHero && itemData->count < 1));

  if (!options.isAddOnClickInfo) return;
  if (showsFinalForm) return OpenHeroFormsOnTap(item, itemData->tableID);
  // The pop-up gets a copy, so that the rarity written below does not reach the caller's item. The
  // bubble writes nothing and can share the original.
  const ItemPtr described = options.isShowItemInfo ? UserItemData_Utility::CopyUserItemData(itemData) : itemData;
  // An item of rarity 1 whose look says 3 is described with 3. A look without rarity keeps the 1,
  // and so does a gear.
  if (options.isShowItemInfo && look && look->rareGoesToPopUp) described->rare = look->rare.value_or(described->rare);
  // The cell may have shown a hero's forms before, and its press animation would otherwise still
  // run for this item.
  item->m_ItemBtn->onTouchBegin.Remove(item);
  item->m_ItemBtn->onTouchEnd.Remove(item);
  DescribeOnTap(item, described, options.isShowItemInfo);
}

void UICommon_Utility::FreshRewardItemList(Ptr<ui::List> list, ItemList itemList, bool isShowName, bool isShowNumber) {
  FillRewardList(list, std::move(itemList), {.isShowName = isShowName, .isShowNumber = isShowNumber});
}

// A cell takes 146 including its gap, and the last one has no gap after it: three cells make 3 *
// 146 - 16 = 422. The backdrop is measured at the list's scale, so it gets 253.2. A single cell
// makes 130 and 78, plus 10 of extra backdrop. The width must be taken before the list is moved
// away.
void UI_Utility::InitUIBoxRewardList(Ptr<UI_BoxRewardIList> gList, ItemList list) {
  constexpr float kCellPitch = 146;
  constexpr float kCellGap = 16;
  constexpr float kListScale = 0.6f;
  const float width = static_cast<float>(list.size()) * kCellPitch - kCellGap;
  gList->m_list->SetWidth(width);
  gList->m_n209->SetWidth(width * kListScale + (list.size() == 1 ? 10 : 0));
  FillRewardList(gList->m_list, std::move(list),
                 {.isAddOnClickInfo = false, .isShowNumber = false, .sizeChange = true});
}

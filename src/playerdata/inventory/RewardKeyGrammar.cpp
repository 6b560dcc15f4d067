// Turns one reward key into its record.
#include "config/tables/gears/FunGearData.h"
#include "config/tables/lottery/StickerData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"

namespace UserItemData_Utility {
namespace {

/// What stands between a key's type and its count, and how that enters the record.
enum class KeyForm {
  Counted,     ///< type_count
  StageCoins,  ///< CoinLevel_multiple
  Unique,      ///< type_id_count, an entry per id
  Cosmetic,    ///< type_id
  Splinter,    ///< type_rarity_count, an entry per rarity
  Fragment,    ///< Kingfragment_king_count, an entry per king
  Graded,      ///< type_rarity_count, where the rarity chooses what is granted
};

// The table is built on the first call and then kept. A type that is not listed here makes its
// keys unreadable, so a new item type needs an entry before any reward can name it.
const TextMap<KeyForm>& KeyForms() {
  static const TextMap<KeyForm> forms = [] {
    using namespace UserItemType;
    TextMap<KeyForm> byType;
    const auto add = [&](KeyForm form, std::initializer_list<const char*> types) {
      for (const char* type : types) byType.emplace(type, form);
    };
    add(KeyForm::Counted, {Coin, Exp, Gem, Cabbage, SkillGem, Energy, CastleStone, WallStone, Pickaxe});
    add(KeyForm::Counted, {NoAdCoupon, GearCoupon, KingCoupon, StickerPack0, StickerPack1, StickerPack2, StickerPack3});
    add(KeyForm::Counted, {ChallengeChest1, ChallengeChest2, ChallengeChest3, ChallengeChest4});
    add(KeyForm::Counted, {SignInAp, DailyLevelAp, DailyAp, WeeklyAp, Day7TaskAP});
    add(KeyForm::Counted, {ThemeChallengeTaskAp, EndlessPassAp, MonsterBookAp});
    add(KeyForm::Counted, {Holiday1Currency1, Holiday1Currency2, Holiday1Currency3, Holiday1TaskAp, Holiday1PassPts});
    add(KeyForm::Counted, {Holiday2Currency1, Holiday2Currency2, Holiday2Currency3, Holiday2TaskAp, Holiday2PassPts});
    add(KeyForm::StageCoins, {CoinLevel});
    add(KeyForm::Unique, {Hero, King, FunGear, CastleSkin, Sticker});
    add(KeyForm::Cosmetic, {Head, HeadFrame});
    add(KeyForm::Splinter, {HeroSplinter, KingSplinter});
    add(KeyForm::Fragment, {Kingfragment});
    add(KeyForm::Graded, {VIPCard, SVIPCard, HeroRank});
    add(KeyForm::Graded, {RandomHero, RandomKing, RandomHeroSplinter, RandomKingSplinter, RandomFunGear});
    return byType;
  }();
  return forms;
}

// Starts with the type as uuid, type and tableID alike, which is already complete for a counted
// key: "Gem_500" gives uuid "Gem" and count 500. The other forms then overwrite what differs.
ItemPtr ItemOfType(std::string_view type, int count) {
  const ItemPtr item = CreateItem(type, type, count);
  item->tableID = type;
  return item;
}

/// False if the table lacks the unit.
bool DescribeUnit(UserItemData& item) {
  const Ptr<const HeroData> unit = HeroDataHandler::Instance().Get(item.uuid);
  if (!unit) return false;
  const bool isKing = item.type == UserItemType::King;
  item.rare = 1;
  // The rarity in the table only decides a hero's starting level. The record itself starts at
  // rarity 1, and a king at level 1.
  item.level = isKing ? 1 : UserHeroData_Utility::GetHeroStartLevelByRare(unit->rare);
  // Ownership has to be asked before the grant, because afterwards the unit would be found and get
  // no marker.
  if (GetItem(item.uuid)) return true;
  SetAddNewHeroID(item.uuid);
  if (isKing) UserDailyBuffData_Utility::SetKingBuffHeroData();
  return true;
}

bool DescribeGear(UserItemData& item) {
  const Ptr<const FunGearData> gear = FunGearDataHandler::Instance().Get(item.uuid);
  if (!gear) return false;
  item.rare = gear->rare;
  item.level = 1;
  if (!GetItem(item.uuid)) SetAddNewGearID(item.uuid);
  return true;
}

void DescribeSticker(UserItemData& item) {
  // A sticker that the table lacks is still accepted and just keeps its rarity as it was, whereas
  // an unknown unit or gear makes the key invalid.
  if (const Ptr<const StickerData> sticker = StickerDataHandler::Instance().Get(item.uuid)) item.rare = sticker->Star;
  // The mark is written into the record because SetAddNewStickerID needs an inventory entry, which
  // does not exist yet. It reaches the inventory when this record becomes the entry.
  if (!GetStickerItemById(item.uuid)) item.data = kNewStickerMark;
}

/// Fills in what the tables say of something that has an id. False if there is no such thing.
bool DescribeUnique(UserItemData& item) {
  if (item.type == UserItemType::Hero || item.type == UserItemType::King) return DescribeUnit(item);
  if (item.type == UserItemType::FunGear) return DescribeGear(item);
  if (item.type == UserItemType::CastleSkin) MarkSkinInactive(item);
  if (item.type == UserItemType::Sticker) DescribeSticker(item);
  return true;
}

/// Applies the middle part of a three-part key. False if it does not fit.
bool ApplyArgument(UserItemData& item, KeyForm form, const std::string& argument) {
  if (form == KeyForm::Unique) {
    // For "Hero_10003_1" both become "10003", while the type stays "Hero".
    item.uuid = item.tableID = argument;
    return DescribeUnique(item);
  }
  // "KingSplinter_2_1" gets the uuid "KingSplinter_2", hence one pile per rarity, and keeps
  // "KingSplinter" as its tableID. Graded types keep the bare type as uuid, so only `rare` tells
  // them apart.
  if (form != KeyForm::Graded) item.uuid += "_" + argument;
  // A fragment's argument is a king, not a rarity, so it must not be read as one.
  if (form == KeyForm::Fragment) return true;
  const std::optional<int> rarity = TryParseInt(argument);
  item.rare = rarity.value_or(0);
  return rarity.has_value();
}

}  // namespace

bool IsCountedType(std::string_view type) {
  const auto known = KeyForms().find(type);
  return known != KeyForms().end() && known->second == KeyForm::Counted;
}

ItemPtr CreatUserItemDataByKey(std::string_view key) {
  const std::vector<std::string> parts = Split(key, '_');
  const auto known = KeyForms().find(parts.front());
  if (known == KeyForms().end() || parts.size() < 2 || parts[1].empty()) return nullptr;
  const auto& [type, form] = *known;

  if (form == KeyForm::Cosmetic) {
    // Avatars and frames share the type as uuid and differ in tableID, which is why IsSameItem
    // compares it for them. The count is 1 whatever follows the id.
    const ItemPtr item = ItemOfType(type, 1);
    item->tableID = parts[1];
    return item;
  }
  // The last part is the count, however many parts precede it. Zero is accepted; negative or
  // unreadable counts reject the key before anything is marked as new.
  const std::optional<int> count = TryParseInt(form == KeyForm::StageCoins ? parts[1] : parts.back());
  if (!count || *count < 0) return nullptr;
  if (form == KeyForm::StageCoins) {
    // The record is plain Coin, worked out for the stage reached at the time of parsing: a
    // multiple of 3 where the stage gives 200 makes 600 coins. Too large a product stops at the
    // limit instead of wrapping.
    return ItemOfType(UserItemType::Coin,
                      SaturatingMultiply(*count, UserStageData_Utility::GetNowLevelCoinByLevelId()));
  }
  const ItemPtr item = ItemOfType(type, *count);
  if (form == KeyForm::Counted) return item;
  // The length is tested first because ApplyArgument can set "new" markers. In "Hero_10003" the id
  // was also read as the count, and this test turns the key down.
  return parts.size() >= 3 && ApplyArgument(*item, form, parts[1]) ? item : nullptr;
}

}  // namespace UserItemData_Utility

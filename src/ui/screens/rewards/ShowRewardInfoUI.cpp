/*
 * Describes one item in a bubble and places it at a point. InitBar looks up the item's row by type
 * and builds the text, then InitBar2 sets the position, the lean and the text; callers with their
 * own text go straight to InitBar2. Closing takes two events: a touch outside sets
 * closesOnRelease, and the next touch end hides the bubble.
 */
#include "ui/screens/rewards/ShowRewardInfoUI.h"

#include "config/tables/profile/ItemData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Text.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "views/UI_ShowRewardInfoUI.h"

REGISTER_SCREEN(ShowRewardInfoUI);

namespace {

std::string DescriptionOf(const UserItemData& item, const ItemData& row) {
  using namespace UserItemType;
  // Cosmetics are tested first because their text depends on the table ID and not on the type's
  // row.
  if (IsCosmetic(item)) return Lz().GetText_Head_Info(item.tableID);
  // A rank has one text for each rarity: rarity 3 adds "_3" to the row's ID.
  if (item.type == HeroRank) return Lz().GetText_Item_Info(row.ID + "_" + ToText(item.rare));

  const std::string info = Lz().GetText_Item_Info(row.ID);
  if (IsHeroOrKing(item)) return info + ":" + Lz().GetText_Hero_Name(item.tableID);
  if (item.type == FunGear) return info + ":" + Lz().GetText_FunGear_Name(item.tableID);
  if (item.type == CastleSkin) return Lz().Fill(info, {Lz().GetText_CastleSkin_Name(item.tableID)});
  if (item.type == VIPCard || item.type == SVIPCard) {
    return Lz().Fill(info, {ToText(GameRuleDataHandler::Instance().VIPCardDay(item.rare))});
  }
  return info;
}

/// Near an edge of the screen the bubble leans away from it.
int LeanPageAt(float x) {
  constexpr float kNearLeft = 200;
  constexpr float kNearRight = 520;
  // An x of 150 gives page 2, 600 gives page 1, and anything from 200 to 520 inclusive gives page
  // 0.
  return x < kNearLeft ? 2 : x > kNearRight ? 1 : 0;
}

}  // namespace

void ShowRewardInfoUI::OnLoad() {
  // Starts cleared, so that the release of the touch that opened the bubble does not close it.
  closesOnRelease = false;
  OnTouchElsewhere([this] { closesOnRelease = true; });
  ui::Root::Instance().onTouchEnd.Add(whileLoaded, [this] {
    if (closesOnRelease) Hide();
  });
}

void ShowRewardInfoUI::InitBar(Vec2 pos, ItemPtr itemData) {
  const auto row =
      ItemDataHandler::Instance().FirstWhere([&](const ItemData& it) { return it.Type == itemData->type; });
  // Without a row for the type, the bubble keeps the text it already has.
  InitBar2(pos, row ? DescriptionOf(*itemData, *row) : view->m_InfoItem->m_infoText->Text());
}

void ShowRewardInfoUI::InitBar2(Vec2 pos, std::string_view info) {
  UI_InfoItem& bubble = *view->m_InfoItem;
  bubble.SetPosition(pos);
  bubble.m_c1->SetIndex(LeanPageAt(pos.x));
  bubble.m_infoText->SetText(info);
}

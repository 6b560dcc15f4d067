/*
 * Fills the slots of the preview with each enemy's number, picture, rarity, occupation and boss
 * mark, and plays the clips that bring it in and out. SetMainComTip and SetInftComTip share the
 * sort and ShowUnit but choose their slots differently. An empty list leaves the slots as they
 * were.
 */
#include "battle/presentation/field/FormationEnemyComing.h"

#include "battle/combat/waves/LevelEvoEnemyInfoComingData.h"
#include "battle/presentation/field/FormationHeroType.h"
#include "battle/presentation/scene/IconLoaders.h"
#include "battle/presentation/scene/Switches.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"

REGISTER_BEHAVIOUR(FormationEnemyComing);

namespace {

// Ids are compared as numbers, so "9" comes before "10", which it would not as text. Entries with
// equal ids keep their order.
void SortByEnemyId(std::vector<LevelEvoEnemyInfoComingData>& list) {
  std::ranges::stable_sort(list, {}, [](const LevelEvoEnemyInfoComingData& entry) { return ParseInt(entry.enemyID); });
}

}  // namespace

void FormationEnemyComing::SetMainComTip(std::vector<LevelEvoEnemyInfoComingData>& list) {
  if (list.empty()) return;
  SortByEnemyId(list);
  // The bosses are moved forward in a copy, so the caller's list stays in plain id order. The
  // partition is stable: ids 1, 2 and 3 with 2 as the boss become 2, 1, 3.
  std::vector<LevelEvoEnemyInfoComingData> bossesFirst = list;
  std::ranges::stable_partition(bossesFirst, &LevelEvoEnemyInfoComingData::isBoss);
  for (int index = 0; index < Count(unit); ++index) {
    SetShown(unit[index], HasIndex(bossesFirst, index));
    if (HasIndex(bossesFirst, index)) ShowUnit(unit[index], bossesFirst[index]);
  }
  // A wave can have more kinds than there are slots; the smaller count keeps CenterSlots inside
  // the unit list.
  CenterSlots(std::min(Count(list), Count(unit)));
}

// Spreads the slots evenly around x = 0: with a spacing of 2, three slots stand at -2, 0 and 2,
// and two at -1 and 1. A spacing of 0 leaves them where they are.
void FormationEnemyComing::CenterSlots(int count) {
  for (int index = 0; index < count && slotSpacing > 0; ++index)
    unit[index]->localPosition.x = (index - (count - 1) / 2.0f) * slotSpacing;
}

void FormationEnemyComing::SetInftComTip(std::vector<LevelEvoEnemyInfoComingData>& list) {
  if (list.empty()) return;
  SortByEnemyId(list);
  const bool pair = list.size() > 1;
  // This layout needs three slots, and at throws if there are fewer. Kinds after the second are
  // not shown.
  SetShown(unit.at(0), !pair);
  SetShown(unit.at(1), pair);
  SetShown(unit.at(2), pair);
  ShowUnit(unit[pair ? 1 : 0], list[0]);
  if (pair) ShowUnit(unit[2], list[1]);
}

void FormationEnemyComing::ShowUnit(Ptr<Node> slot, const LevelEvoEnemyInfoComingData& data) {
  slot->GetInTree<LabelView>()->SetText("x" + ToText(data.num));
  slot->Find("Canvas/icon")->Get<UGUIIconLoader>()->LoadSprite(data.iconPath);
  slot->GetInTree<FormationHeroType>()->SetIcon(data.rare, data.occupation);
  SetShown(slot->Find("Canvas/bossTip"), data.isBoss);
}

void FormationEnemyComing::ShowAnim() { Play("EnemyComingShow", "EnemyUnitShow", "EComSlide1", "EComSlide2"); }

void FormationEnemyComing::FadeAnim() {
  Play("EnemyComingFadeOut", "EnemyUnitFadeOut", "EComingFadeOutSlide", "EComingFadeOutSlide");
}

void FormationEnemyComing::Play(std::string_view whole, std::string_view slots, std::string_view arrow1,
                                std::string_view arrow2) {
  // The overall clip and the arrows are optional, but every slot needs a Canvas node with a
  // ClipPlayer.
  if (cAnim) cAnim->Play(whole);
  for (const Ref<Node>& slot : unit) slot->Find("Canvas")->Get<ClipPlayer>()->Play(slots);
  if (!ArrowEffect) return;
  ArrowEffect->Find("arrow1")->Get<ClipPlayer>()->Play(arrow1);
  ArrowEffect->Find("arrow2")->Get<ClipPlayer>()->Play(arrow2);
}

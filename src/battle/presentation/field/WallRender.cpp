/*
 * Switches nodes on and off to show the state of the wall and its doors. The door methods find
 * their marker by index through OfDoor, which gives null for a door that has none. The only state
 * kept here is the order in which each door's copy signs appeared, which decides where they stand.
 */
#include "battle/presentation/field/WallRender.h"

#include "battle/presentation/scene/IconLoaders.h"
#include "battle/presentation/scene/Switches.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/List.h"

REGISTER_BEHAVIOUR(WallRender);

namespace {

// Places go by order of appearance, not by kind: whichever sign is shown first takes the first
// one.
const std::array<Vec3, 5> kCopySignPos{
    {{-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, {-0.75f, -0.14f, 0}, {0.75f, -0.14f, 0}, {-0.55f, 0.12f, 0}}};

Ptr<Node> OfDoor(const std::vector<Ref<Node>>& markers, int door) {
  return HasIndex(markers, door) ? markers[door] : nullptr;
}

}  // namespace

void WallRender::SetSprite(bool isBreak) {
  SetShown(wallObject, !isBreak);
  SetShown(wallBreakObject, isBreak);
}

void WallRender::WallSkin(std::string_view iconPath, std::string_view breakIconPath) {
  wallObject->Get<ItemIconLoader>()->LoadSprite(iconPath);
  wallBreakObject->Get<ItemIconLoader>()->LoadSprite(breakIconPath);
}

void WallRender::ShowDoorBlock(int index, bool isShow) { SetShown(OfDoor(doorBlock, index), isShow); }

void WallRender::ShowCopyEffect(int index, bool isShow) { SetShown(OfDoor(copyEffect, index), isShow); }

void WallRender::ShowIllusion(int index, bool isShow, bool isCd) {
  const Ptr<Node> effect = OfDoor(illusionEffect, index);
  if (!effect) return;
  SetShown(effect, isShow);
  SetShown(effect->Find("root1/cdIcon"), isCd);
  const Ptr<Node> ready = effect->Find("root1/releaseIcon");
  // This must be read before the icon is switched on below, when the change could no longer be
  // told. It keeps the clip from starting again on each call while the illusion stays ready.
  const bool becameReady = !isCd && !ready->IsActive();
  SetShown(ready, !isCd);
  if (becameReady) ready->Get<ClipPlayer>()->Play("illusionCdShow");
}

// The two layers are switched in opposition, so one of them always covers the door's top.
void WallRender::ShowDoopTop(int index, bool isShow) {
  const Ptr<Node> top = OfDoor(doopTop, index);
  if (!top) return;
  SetShown(top->Find("doorTop/maskLayerCom"), !isShow);
  SetShown(top->Find("doorTop/maskLayerBlue"), isShow);
}

void WallRender::ShowCopySign(const std::vector<bool>& sign, int doorInd) {
  // This check covers the array of three below as well, since showIndexLists has the same size.
  if (!HasIndex(showIndexLists, doorInd)) return;
  const auto& signs = *std::array{&copyGearEffectSign1, &copyGearEffectSign2, &copyGearEffectSign3}[doorInd];
  std::vector<int>& order = showIndexLists[doorInd];
  for (int kind = 0; kind < Count(signs); ++kind) {
    // Kinds beyond the end of a short list count as not shown.
    const bool shown = HasIndex(sign, kind) && sign[kind];
    SetShown(signs[kind], shown);
    // A sign that stays keeps its place in the order, and one that goes lets the later ones move
    // up. With 0 and 2 shown, adding 1 gives 0, 2, 1; removing 0 then gives 2, 1.
    shown ? AddUnique(order, kind) : RemoveFirst(order, kind);
  }
  for (int place = 0; place < std::min(Count(order), Count(kCopySignPos)); ++place)
    signs[order[place]]->localPosition = kCopySignPos[place];
  SetShown(OfDoor(copyGearEffectTake, doorInd), !order.empty());
}

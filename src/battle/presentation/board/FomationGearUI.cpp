/*
 * Paints a gear's card from values that its callers push in. Most of these reach nodes and labels
 * at once, but SetGearFill and SetAlpha just store a number, which OnUpdate applies frame by
 * frame. The mode setters decide which parts of the progress are on view. The badges depend on
 * order: SetIcon clears the "new" badge, SetNew lights it and ShowGains reads it, so call them in
 * that sequence. The down arrow's place depends on whether the rate is visible, so methods that
 * switch the rate's nodes end with PlaceDownArrow.
 */
#include "battle/presentation/board/FomationGearUI.h"

#include <array>

#include "battle/presentation/scene/IconLoaders.h"
#include "battle/presentation/scene/Switches.h"
#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "kernel/ui/common/CommonTexts.h"

REGISTER_BEHAVIOUR(FomationGearUI);

namespace {

// These values are matched against SetFixed's fixEnableMode. A mode not listed here, such as 2,
// shows none of the three ways.
enum Unlock { kByGems = 0, kByVideo = 1, kByThawing = 3 };
enum IconLayout { kOneIcon, kTwoIcons, kFourIcons };

constexpr std::string_view kBombGear = "71005";
constexpr int kLayersPerIceSprite = 3;
constexpr float kFillRate = 10;
constexpr float kPulseSeconds = 0.25f;
constexpr Color kFasterTint = Color::Hex(0xacff00);
constexpr Color kSlowerTint = Color::Hex(0xff5a5a);
// In the same order as the arrows list: up, down, left, right. SetArrow pairs the two by index.
const std::array<Vec2, 4> kArrowDirections{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
enum Arrow { kUpArrow, kDownArrow };

void LoadCardIcon(Ptr<Node> node, std::string_view iconPath) { node->Get<UGUIIconLoader>()->LoadSprite(iconPath); }

// Covers a share of the remaining gap, so it slows as it nears the goal: from 0.5 towards 1 with a
// share of 0.2 it reaches 0.6.
void EaseFill(SpriteView& image, float goal, float share) {
  image.SetFillAmount(Lerp(image.FillAmount(), goal, share));
}

}  // namespace

void FomationGearUI::OnStart() {
  if (disText2) disText2->SetText(Lz().GetText("InGameUI_035"));
}

void FomationGearUI::OnDisable() { SetLabel(timeText, ""); }

void FomationGearUI::OnUpdate() {
  // A node that has just the wheel has no overlay, and leaves here.
  if (!useFillAni || !icomImageFill) return;
  const float share = Time::Delta() * kFillRate;
  if (targetFill != icomImageFill->FillAmount()) {
    EaseFill(*icomImageFill, targetFill, share);
    // The bar starts from the overlay's new fill, so it runs ahead of it. With a goal of 1, a fill
    // of 0 and a 0.02 s frame, the share is 0.2: the overlay goes to 0.2 and the bar to 0.36.
    barImageFill->SetFillAmount(Lerp(icomImageFill->FillAmount(), targetFill, share));
  }
  icomImageFill->color = Color().WithAlpha(alpha);
  for (const Ref<SpriteView>& overlay : icomImage2Fill) EaseFill(*overlay, targetFill, share);
  for (const Ref<SpriteView>& overlay : icomImage4Fill) EaseFill(*overlay, targetFill, share);
}

void FomationGearUI::SetHeroMode() { SetFunGearMode(true); }

// The single icon and its overlay are hidden, yet the overlay's fill goes on easing, because
// OnUpdate works out the bar from it.
void FomationGearUI::SetTowerMode() {
  useFillAni = true;
  SetShown(iconImage, false);
  SetShown(icomImageFill, false);
  SetShown(cdBar, true);
  PlaceDownArrow();
}

void FomationGearUI::SetFunGearMode(bool useCd) {
  useFillAni = useCd;
  // OnUpdate eases nothing when useFillAni is off, so the overlay is filled here once and stands
  // in for the hidden icon.
  if (!useCd) icomImageFill->SetFillAmount(1);
  SetShown(icomImageFill, true);
  SetShown(iconImage, useCd);
  SetShown(cdBar, useCd);
  SetShown(cdBar->Find("Up"), false);
  SetShown(cdBar->Find("Down"), false);
  PlaceDownArrow();
}

void FomationGearUI::SetIcon(std::string_view iconPath, int rare) {
  const IconLayout layout = rare == 2 ? kTwoIcons : rare == 3 ? kFourIcons : kOneIcon;
  SetAllShown(news, false);
  ShowOnly(iconGroups, layout);

  // The masks of all layouts share one list, so each layout starts at its own offset: 0 for the
  // single icon, 1 and 2 for the pair, 3 to 6 for the four. Icons, overlays and masks must match
  // in number, since at() throws on a missing one.
  const auto load = [&](const std::vector<Ref<SpriteView>>& icons, const std::vector<Ref<SpriteView>>& overlays,
                        int firstMask) {
    for (int index = 0; index < Count(icons); ++index) {
      LoadCardIcon(icons[index]->GetNode(), iconPath);
      LoadCardIcon(overlays.at(index)->GetNode(), iconPath);
      LoadCardIcon(iconMaskFillList.at(firstMask + index), iconPath);
    }
  };
  switch (layout) {
    case kOneIcon: return load({iconImage}, {icomImageFill}, 0);
    case kTwoIcons: return load(iconImage2, icomImage2Fill, 1);
    case kFourIcons: return load(iconImage4, icomImage4Fill, 3);
  }
}

// An index outside gearSprits throws in at(), before the picture or gearIndex changes.
void FomationGearUI::SetGear(int gear) {
  gearRender->picture = gearSprits.at(gear);
  gearIndex = gear;
}

void FomationGearUI::SetSortingLayerName(std::string_view name) {
  if (ui) ui->layer = name;
}

// An arrow shows if its own direction is in the list, so an empty list hides them all.
void FomationGearUI::SetArrow(const std::vector<Vec2>& directions) {
  for (int index = 0; index < Count(arrows); ++index)
    SetShown(arrows[index], Contains(directions, kArrowDirections.at(index)));
  PlaceDownArrow();
}

bool FomationGearUI::IsRateShown() const {
  return cdBar && cdBar->IsActive() && timeBg && timeBg->GetNode()->IsActive();
}

/// The arrows stand on the rim, each at the middle of the side that it points to. A gear that shows its rate has the
/// rate at the foot of its rim, so there the down arrow steps out below the rate.
void FomationGearUI::PlaceDownArrow() {
  if (arrows.size() <= kDownArrow || !arrows[kUpArrow] || !arrows[kDownArrow]) return;
  // A reference, so the assignments below move the arrow itself.
  float& y = arrows[kDownArrow]->localPosition.y;
  if (!IsRateShown()) {
    y = -arrows[kUpArrow]->localPosition.y;
    return;
  }
  const Ptr<const SpriteView> arrow = arrows[kDownArrow]->Get<SpriteView>();
  // The rate's background hangs under cdBar, so the two heights add up. With cdBar at -40 and a
  // background at -10 that is 20 high, the foot is at -60; an arrow 16 high then goes to -68, its
  // top edge touching the foot.
  const float rateFoot = cdBar->localPosition.y + timeBg->GetNode()->localPosition.y - timeBg->Size().y / 2;
  y = rateFoot - (arrow ? arrow->Size().y / 2 : 0);
}

void FomationGearUI::SetTime(float time, float dir) {
  // A pulse may still be running. Killing it stops it part way, so scale and colour are put back
  // by hand before a new one starts; otherwise the label would keep a half-finished size or tint.
  Tween::KillAll(timeText);
  Tween::KillAll(timeText->GetNode());
  timeText->GetNode()->localScale = Vec3(1);
  timeText->color = Color();
  // A dir of 0 starts no pulse and leaves the Up and Down marks as they are.
  if (dir > 0) PulseRate(1.2f, kFasterTint, "SpeedUpAni");
  if (dir < 0) PulseRate(0.9f, kSlowerTint, "SpeedDownAni");
  timeText->SetText(UICommon_Utility::RateText(time));
}

void FomationGearUI::PulseRate(float scale, Color tint, std::string_view clip) {
  Tween::Scale(timeText->GetNode(), Vec3(scale), kPulseSeconds).Easing(Ease::SineInOut).Loops(2, true);
  Tween::Tint(timeText, tint, kPulseSeconds).Loops(2, true);
  SetShown(cdBar->Find("Up"), scale > 1);
  SetShown(cdBar->Find("Down"), scale < 1);
  cdBar->Get<ClipPlayer>()->Play(clip);
}

void FomationGearUI::ShowTime(bool show) {
  SetShown(timeBg, show);
  SetShown(timeText, show);
  SetShown(barImageFill, show);
  PlaceDownArrow();
}

void FomationGearUI::SetStar(float star) { SetLabel(starText, ToText(star)); }
void FomationGearUI::SetFixedStar(float star) { SetLabel(fixed_starText, ToText(star)); }
void FomationGearUI::SetHideFixedStar() { SetLabel(fixed_starText, ""); }
void FomationGearUI::SetYellowBtText(std::string_view info) { SetLabel(yellowBottomText, info); }

// Below 1 both labels go blank; 3 gives "+3". The second label is the one SetMask shows and hides.
void FomationGearUI::SetManPower(int num) {
  const std::string text = num < 1 ? "" : "+" + ToText(num);
  SetLabel(fixed_manPower, text);
  SetLabel(fixed_manPower1, text);
}

void FomationGearUI::SetCoin(int coin, int /*oldCoin*/, bool isEnough, bool needVideo, int noAdCouponCount,
                             float discountV, bool isShowGem, int gem) {
  // The gem price comes first, then video, then coins, so at most one of the three is shown. A
  // coin price of 0 with neither of the others shows no price at all.
  const bool byVideo = !isShowGem && needVideo;
  const bool byCoins = !isShowGem && !needVideo && coin != 0;
  const bool showsNumber = isShowGem || byCoins;
  const bool discounted = byCoins && discountV > 0;

  SetShown(coinState1, showsNumber && isEnough);
  SetShown(coinState2, showsNumber && !isEnough);
  SetShown(coinState3, byVideo);
  SetShown(coinLuck, false);
  SetShown(coinIcon, byCoins);
  SetShown(gemIcon, isShowGem);
  // A single coupon is enough to replace the video icon with the coupon icon.
  SetShown(videoIcon, byVideo && noAdCouponCount < 1);
  SetShown(NoAdIcon, byVideo && noAdCouponCount >= 1);
  SetShown(coinText, showsNumber);
  SetShown(discountCom, discounted);
  if (showsNumber) SetLabel(coinText, ToText(isShowGem ? gem : coin));
  // The discount is a fraction: 0.25 is shown as 25 percent.
  if (discounted) SetLabel(disText1, ToDecimals(discountV * 100, 2) + "%");
}

void FomationGearUI::SetFixed(int fixEnableMode, bool isFixedEnable, bool /*isPosLock*/, int needGem,
                              bool /*isEnoughGem*/, bool /*needVideo*/, bool isEnoughAd, int freezLayers) {
  // True for one way at most, and for none when isFixedEnable is set, because the card then shows
  // its price. Each part below is switched both on and off, so nothing stays from an earlier mode.
  const auto freed = [&](Unlock way) { return !isFixedEnable && fixEnableMode == way; };
  SetShown(CoinCom, isFixedEnable);
  SetShown(FixedCom, !isFixedEnable);

  SetShown(fixed_State1, freed(kByGems));
  SetShown(fixed_gemIcon, freed(kByGems));
  SetLabel(fixed_Text, freed(kByGems) ? ToText(needGem) : "");

  SetShown(fixed_videoIcon, freed(kByVideo) && !isEnoughAd);
  SetShown(fixed_NoAdIcon, freed(kByVideo) && isEnoughAd);

  SetShown(ice, freed(kByThawing));
  SetLabel(fixed_freezLayers, freed(kByThawing) ? ToText(freezLayers) : "");
  if (freed(kByThawing)) {
    // Three layers share a sprite: 1 to 3 give index 0, 4 to 6 give 1, and 7 gives 2. Counts
    // beyond the last sprite keep the thickest.
    const int thickness = Clamp((freezLayers - 1) / kLayersPerIceSprite, 0, Count(iceSprits) - 1);
    ice->Get<SpriteView>()->picture = iceSprits.at(thickness);
  }
}

// A slow gear gets the barred layer but no masks over its icons.
void FomationGearUI::SetMask(float bottomBanAngle, bool show, bool isSlowGear) {
  SetShown(fixed_maskLayer, show);
  fixed_maskLayer->SetLocalAngles({0, 0, bottomBanAngle});
  SetShown(fixed_manPower1, show);
  SetAllShown(iconMaskFillList, show && !isSlowGear);
}

// Lights one badge and does not put out the other; SetIcon clears both.
void FomationGearUI::SetNew() { SetShown(news.at(Settings().language == "ZH_CN" ? 0 : 1), true); }

void FomationGearUI::ShowGains(bool manpower, bool doubleSpeed, bool advHero) {
  // The "new" badge takes precedence over the manpower and speed badges, but not over advHeroBuff.
  const bool isNew = std::ranges::any_of(news, [](const Ref<Node>& badge) { return badge->IsActive(); });
  SetShown(gainsManpower, manpower && !isNew);
  SetShown(gains2Speed, doubleSpeed && !isNew);
  SetShown(advHeroBuff, advHero);
}

void FomationGearUI::ShowTopLevelAndRare(bool isShow, bool isFunGear, bool isBringGear, int rare, int level) {
  SetShown(videoLevel, isShow);
  if (!isShow) return;

  using namespace UICommon_Utility;
  const auto color = Color::Parse(TextRareColor(isFunGear ? GearRelatedColorText(rare) : HeroRelatedColorText(rare)));
  for (const Ref<LabelView>& label : {vidoeLevelText1, vidoeLevelText2}) {
    // If the colour text cannot be parsed, the label keeps the colour it has.
    label->color = color.value_or(label->color);
    label->SetText(UICommon_Utility::LevelText(level));
  }
  // Both labels were filled above; isBringGear picks the one on view, and the second brings its
  // background with it.
  SetShown(vidoeLevelText1, isBringGear);
  SetShown(vidoeLevelText2, !isBringGear);
  SetShown(vidoeLevelTextBg2, !isBringGear);
}

// Other gears, and a bomb with a count of 0, get an empty label, which also wipes an earlier
// number.
void FomationGearUI::SetExplosionText(std::string_view creatId, int layer) {
  SetLabel(explosionText, creatId == kBombGear && layer != 0 ? ToText(layer) : "");
}

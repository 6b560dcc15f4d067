// The card of a gear on the board: its icon and progress, price, lock, badges and rate. It keeps no game state.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/LabelView.h"
#include "engine/scene/visuals/SpriteView.h"

class FomationGearUI : public Behaviour {
 public:
  Ref<Canvas> ui;

  // The wheel. A gear's own node has only these.
  Ref<SpriteView> gearRender;
  std::vector<SpriteHandle> gearSprits;
  int gearIndex = 0;

  // The icon, in three layouts: one, two and four figures. Each has an overlay that fills with the progress.
  std::vector<Ref<Node>> iconGroups;
  Ref<SpriteView> iconImage, icomImageFill;
  std::vector<Ref<SpriteView>> iconImage2, icomImage2Fill, iconImage4, icomImage4Fill;
  std::vector<Ref<Node>> iconMaskFillList;  ///< Over all seven icons, in that order, while the gear is barred.
  float targetFill = 0;
  float alpha = 1;  ///< Of the single icon's overlay.
  bool useFillAni = true;

  // The rate.
  Ref<Node> cdBar;
  Ref<SpriteView> barImageFill, timeBg;
  Ref<LabelView> timeText, starText;
  std::vector<Ref<Node>> arrows;  ///< Up, down, left, right; the down arrow is placed from the up arrow.

  // The price. Its states are: affordable, too dear, and paid by video or coupon.
  Ref<Node> CoinCom, coinState1, coinState2, coinState3, coinLuck, coinIcon, gemIcon, videoIcon, NoAdIcon, discountCom;
  Ref<LabelView> coinText, disText1, disText2;

  // What frees a fixed gear.
  Ref<Node> FixedCom, fixed_gemIcon, fixed_videoIcon, fixed_NoAdIcon, fixed_maskLayer, fixed_State1, ice;
  Ref<LabelView> fixed_Text, fixed_starText, fixed_manPower, fixed_manPower1, fixed_freezLayers;
  std::vector<SpriteHandle> iceSprits;  ///< From thin to thick.

  // Badges.
  std::vector<Ref<Node>> news;  ///< In Chinese, and in any other language.
  Ref<Node> gainsManpower, gains2Speed, advHeroBuff, kingBuff, videoLevel, vidoeLevelTextBg2;
  Ref<LabelView> vidoeLevelText1, vidoeLevelText2, explosionText, yellowBottomText;

  BEHAVIOUR_FIELDS(ui, gearRender, gearSprits, iconGroups, iconImage, icomImageFill, iconImage2, icomImage2Fill,
                   iconImage4, icomImage4Fill, iconMaskFillList, alpha, useFillAni, cdBar, barImageFill, timeBg,
                   timeText, starText, arrows, CoinCom, coinState1, coinState2, coinState3, coinLuck, coinIcon, gemIcon,
                   videoIcon, NoAdIcon, discountCom, coinText, disText1, disText2, FixedCom, fixed_gemIcon,
                   fixed_videoIcon, fixed_NoAdIcon, fixed_maskLayer, fixed_State1, ice, fixed_Text, fixed_starText,
                   fixed_manPower, fixed_manPower1, fixed_freezLayers, iceSprits, news, gainsManpower, gains2Speed,
                   advHeroBuff, kingBuff, videoLevel, vidoeLevelTextBg2, vidoeLevelText1, vidoeLevelText2,
                   explosionText, yellowBottomText)

  void SetHeroMode();
  void SetTowerMode();
  void SetFunGearMode(bool useCd);
  /// `rare` is the star level: 2 and 3 show the icon twice and four times. It also takes the "new" badge away.
  void SetIcon(std::string_view iconPath, int rare);
  void SetGear(int gear);
  void SetGearFill(float fill) { targetFill = fill; }
  void SetAlpha(float value) { alpha = value; }
  void SetSortingLayerName(std::string_view name);
  void SetArrow(const std::vector<Vec2>& directions);

  /// Shows a rate a second. The sign of `dir` says whether it has just risen or fallen.
  void SetTime(float time, float dir);
  void ShowTime(bool show);
  void SetStar(float star);
  void SetFixedStar(float star);
  void SetHideFixedStar();
  void SetManPower(int num);

  void SetCoin(int coin, int oldCoin, bool isEnough, bool needVideo, int noAdCouponCount, float discountV,
               bool isShowGem, int gem);
  void SetFixed(int fixEnableMode, bool isFixedEnable, bool isPosLock, int needGem, bool isEnoughGem, bool needVideo,
                bool isEnoughAd, int freezLayers);
  void SetMask(float bottomBanAngle, bool show, bool isSlowGear);

  void SetNew();
  void ShowGains(bool manpower, bool doubleSpeed, bool advHero);
  void ShowTopLevelAndRare(bool isShow, bool isFunGear, bool isBringGear, int rare, int level);
  /// Only the bomb shows its count.
  void SetExplosionText(std::string_view creatId, int layer);
  void SetYellowBtText(std::string_view info);

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;
  void PulseRate(float scale, Color tint, std::string_view clip);
  bool IsRateShown() const;
  void PlaceDownArrow();
};

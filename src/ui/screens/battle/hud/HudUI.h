// The battle's lowest layer: it holds the units' bars, and the numbers that fly out of them.
#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "kernel/ui/GameScreen.h"

class UI_HudUI;
class UI_SubHp;

/// One number on screen.
struct SubHpUIData {
  Ref<UI_SubHp> ui;
  Vec2 vec{0, 0};      ///< Pixels a second.
  float subSpeed = 0;  ///< How hard it brakes.
  float keepTime = 0;
  std::optional<float> targetScale{};
  float oldScale = 1;  ///< Where it settles after reaching `targetScale`.

  void Advance(float seconds);
};

class HudUI : public GameScreen<UI_HudUI> {
 public:
  static constexpr std::string_view UIName = "HudUI";
  /// The wall's and the bosses' bars, with what they hold, lie above every unit's bar and every number.
  static constexpr int kLeadBarOrder = 3000;

  /// `dir` is the blow's direction on the ground, `teamId` the victim's.
  void AddSubHp(Vec2 pos, float hp, Vec2 dir, bool isCrit, bool isRestraint, bool isKing, std::string_view dmgNature,
                int teamId);
  void AddAddHp(Vec2 pos, float hp);

 private:
  void Update() override;
  void OnUnLoad() override;
  SubHpUIData& GetFromPool(Vec2 pos, std::string_view text);
  void AddToPool(const SubHpUIData& number);

  std::deque<Ref<UI_SubHp>> subHpPool;
  std::vector<SubHpUIData> useSubHpList;
};

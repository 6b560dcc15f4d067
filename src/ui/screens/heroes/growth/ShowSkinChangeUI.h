// The presentation after an upgrade that brings a new form, skill, effect or king's star.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/heroes/growth/CombatValueWatch.h"

class UI_ShowSkinChangeUI;
struct RogueData;

class ShowSkinChangeUI : public GameScreen<UI_ShowSkinChangeUI> {
 public:
  static constexpr std::string_view UIName = "ShowSkinChangeUI";

  /// The unit that has grown, and the upgrade that this unlocked, if any.
  struct Upgrade {
    std::string id;
    Ptr<const RogueData> row;
    CombatChange combat;
  };

  // Call one of these after showing it. `level` and `skinLevel` are forms; `rare` is the king's new rarity.
  void LoadHero(const Upgrade& upgrade, int level);
  void ShowSkill(const Upgrade& upgrade, int level);
  void ShowEffectUp(const Upgrade& upgrade, int level);
  void ShowKingRareUp(const Upgrade& upgrade, int rare);
  void LoadKing(const Upgrade& upgrade, int skinLevel, int rare);
  void ShowKingLevelUp(const Upgrade& upgrade, int rare);

 private:
  enum Variant { kHeroForm, kSkill, kHeroEffect, kKingStar, kKingForm };

  void OnLoad() override;
  void Update() override;
  void Begin(Variant variant, const Upgrade& upgrade, std::string_view titleKey, std::string_view before,
             std::string_view after);
  void ShowEntries(Ptr<const RogueData> row);
  void ShowKingRarity(Ptr<const RogueData> row, int rare);
  void RunStep();
  void Unveil();
  void DealClick();

  int step = 0;
  float time = 0;
  Variant type = kHeroForm;
  CombatChange combat;
};

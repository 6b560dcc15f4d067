// The castle's three skill slots, and the skins whose skills can fill them.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SkinCastleSkillUI;
class UI_SkinCastleUI_Btn_skillItem;
class UI_SkinCastleUI_skinBtn_6;

class SkinCastleSkillUI : public GameScreen<UI_SkinCastleSkillUI> {
 public:
  static constexpr std::string_view UIName = "SkinCastleSkillUI";

 private:
  static constexpr int kNoSlot = -1;

  void OnLoad() override;
  void SelectSlot(int slot);
  void RendererFresh();
  void RenderSlotStateItem(UI_SkinCastleUI_Btn_skillItem& cell, int slot);
  void RenderSkillItem(UI_SkinCastleUI_Btn_skillItem& cell, const std::string& skinId);
  Ptr<UI_SkinCastleUI_skinBtn_6> SlotButton(int slot) const;

  int selectSlot = kNoSlot;  ///< Without one the list shows the slots; with one, the skins for it.
};

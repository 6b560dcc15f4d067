#pragma once

#include "engine/core/Routine.h"
#include "kernel/ui/GameScreen.h"

class UI_Sticker_com_reward;
class UI_StickerRewardUI;

/// The stickers of a draw: they pop in, and the spare ones flip over into coins.
class StickerRewardUI : public GameScreen<UI_StickerRewardUI> {
 public:
  static constexpr std::string_view UIName = "StickerRewardUI";

  void SetShowInfo(std::vector<std::string> rewardId, std::vector<bool> convertList);

 private:
  using Cells = std::vector<Ptr<UI_Sticker_com_reward>>;

  void OnLoad() override;
  Cells MakeCells(int count);
  Routine CoPlayShowAnim(Cells cells, std::vector<std::string> rewardId, std::vector<bool> convertList);
};

#pragma once

#include "kernel/ui/GameScreen.h"

struct StickerPack;
class UI_StickerUI_Btn_T1;
class UI_StickerBuyUI;

/// The pack shop: opens packs that are held, bought with gems or earned by a video.
class StickerBuyUI : public GameScreen<UI_StickerBuyUI> {
 public:
  static constexpr std::string_view UIName = "StickerBuyUI";

  void RefreshRenderer();

 private:
  void OnLoad() override;
  void Update() override;
  Ptr<UI_StickerUI_Btn_T1> KindButton(int kind) const;
  void RefreshKinds();
  void RefreshPrices();
  void onStickerClick(int index);
  void OpenAllBackpackPack();
  void OpenByGem(int count);
  void OpenByVideo();
  /// Opens the packs and shows what was in them. `pay` gets the number of packs that gave a sticker.
  void GetStickerLotteryRewardId(const StickerPack& pack, int count, std::string_view useType,
                                 const std::function<void(int)>& pay);

  int nowIndex = 1;
  int lastGemCount = -1;
};

// The pop-up that offers one gift pack.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SpecialPacksUI;

class SpecialPacksUI : public GameScreen<UI_SpecialPacksUI> {
 public:
  static constexpr std::string_view UIName = "SpecialPacksUI";

  enum PackType { kFirstPurchasePack, kNamedPack };

  /// `type` is a PackType. A referral is a pack for that hero; `isShowTime` adds the other timed offers.
  void SetGiftBgaType(int type, std::string_view bagId, bool isReferral, std::string_view hero, bool isShowTime);
};

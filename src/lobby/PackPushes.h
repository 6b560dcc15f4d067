// The gift packs that the lobby offers unasked: after lost battles, and at certain stages.
#pragma once

#include <string>

class ScreenQueue;

namespace PackPushes {

struct Pack {
  std::string id;
  bool isReferral = false;  ///< A pack for that hero.
  std::string heroId = {};
  bool isShowTime = false;  ///< With the other timed offers beside it.
};
void ShowPack(const Pack& pack);
void ShowFirstPurchasePack();

/// At the second defeat, and every few after it.
bool IsDueAfterDefeat(int defeats);
void PushAfterDefeat(ScreenQueue& queue);
/// Shows the pack of the stage just reached, once. Returns whether it did.
bool ShowPopUpPacks();

}  // namespace PackPushes

// Grants the queued shop ids, one a frame, wherever in the game the player is.
#pragma once

#include <string>

class GoodsPump {
 public:
  void DealBuyItem();

 private:
  void Grant(const std::string& shopID);
  void OfferSignIn();

  /// The player has bought something that no account would bring back.
  bool showLogin = false;
};

// A swarm of one currency's icons on its way to the counter.
#pragma once

class GetCoinEffectUIComponent {
 public:
  /// Whether icons are still to start or in the air.
  bool IsAni() const;
  /// `nowCount`, less what has not arrived yet.
  int GetTotalCount(int nowCount) const;
};

// Remembers the combat values that a screen last showed, of one unit and of the formation.
#pragma once

#include <string_view>

struct UserItemData;

struct CombatChange {
  int oldCombatValue = 0, nowCombatValue = 0;
  int oldCombatValueAll = 0, nowCombatValueAll = 0;
  bool ShowAllCombatValue = false;  ///< The unit is in the formation.
};

int CombatValueOf(const UserItemData& unit);

class CombatValueWatch {
 public:
  void Remember(const UserItemData& unit);
  CombatChange ChangeOf(const UserItemData& unit) const;
  /// Pops up a change around the height `y` of that screen, and remembers the new values.
  void Announce(const UserItemData& unit, std::string_view uiName, float y);

  /// The next change passes unannounced, as another screen presents it.
  bool nextShowSkik = false;

 private:
  int oldCombatValue = 0;
  int oldAllCombatValue = 0;
};

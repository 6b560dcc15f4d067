// A cooldown that the buffs of one name share across units, so that they act in step.
#pragma once

#include <string>
#include <vector>

struct BuffUnifyData {
  std::string buffId;
  float publicCD = 0;  ///< Seconds until every member's `unifyCD` is set to 0.
  float publicMaxCD = 0;
  std::vector<int> buffEntityID;
};

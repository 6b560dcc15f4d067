/*
 * Copies a whole cell, then sets its angle to 0.
 */
#include "ecs/records/FormationGridData.h"

std::shared_ptr<FormationGridData> FormationGridData::Clone() const {
  auto copy = std::make_shared<FormationGridData>(*this);
  copy->angle = 0;
  return copy;
}

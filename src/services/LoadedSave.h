// Answers and notices from outside can arrive while the game is loading or restarting.
#pragma once

#include "config/DataModule.h"
#include "playerdata/save/UserDataHandler.h"

inline bool IsSaveLoaded() {
  const Ptr<DataModule> data = DataModule::Instance();
  return data && data->GetUser() && data->GetUser()->GetData();
}

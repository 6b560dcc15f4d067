// One access point to touches, live or recorded, and to the players' input records.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "kernel/ModuleBase.h"
#include "kernel/input/PlayerInputSaver.h"

struct ZtTouchData {
  Touch touch;
  std::int64_t timeStamp = 0;
};

class InputModule : public Module<InputModule> {
 public:
  InputModule() : Module("输入模块") {}

  void Init() override;

  static int TouchCount();
  static Touch GetTouch(int index);
  PlayerInputSaver& GetPlayerInput(int index) { return playerInputs.at(index); }

  bool useInputTouch = true;  ///< False takes the recorded `touches` instead of the engine's.
  std::vector<ZtTouchData> touches;
  std::vector<PlayerInputSaver> playerInputs{PlayerInputSaver()};
};

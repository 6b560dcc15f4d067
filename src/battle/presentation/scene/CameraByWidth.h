// Sizes an orthographic camera so that it sees as much across as on the screen it was designed for.
#pragma once

#include "engine/scene/BehaviourFields.h"

class CameraByWidth : public Behaviour {
 public:
  float camInitSize = 10;
  float screne_width = 720;
  float screne_height = 1280;
  BEHAVIOUR_FIELDS(camInitSize, screne_width, screne_height)

 private:
  void OnStart() override;
};

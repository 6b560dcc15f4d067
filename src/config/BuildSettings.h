// Both setting records, as one flat file holds them.
#pragma once

#include <string_view>

#include "config/MainConfig.h"
#include "config/MyGameConfig.h"

struct BuildSettings {
  MainConfig main;
  MyGameConfig game;

  void VisitFields(auto& field) {
    main.VisitFields(field);
    game.VisitFields(field);
  }

  /// Overrides one field from the command line. An unknown name or a value of the wrong kind throws.
  void Set(std::string_view name, std::string_view value);
};

// Behaviours that fit a node to the player's language.
#pragma once

#include <string>

#include "engine/scene/BehaviourFields.h"

/// Gives the label on its node the language's font.
class LangFonts : public Behaviour {
  void OnStart() override;
};

/// Hides its node in all languages but one.
class VisibleByLanguage : public Behaviour {
 public:
  std::string language;
  BEHAVIOUR_FIELDS(language)

 private:
  void OnEnable() override;
};

/*
 * The font is set once, at start, while the language is compared again each time the node is
 * enabled.
 */
#include "battle/presentation/scene/LanguageBehaviours.h"

#include "config/ConfigModule.h"
#include "engine/scene/visuals/LabelView.h"
#include "engine/text/Fonts.h"

REGISTER_BEHAVIOUR(LangFonts);
REGISTER_BEHAVIOUR(VisibleByLanguage);

void LangFonts::OnStart() { GetNode()->Get<LabelView>()->SetFont(Fonts::Default()); }

void VisibleByLanguage::OnEnable() { GetNode()->SetActive(Settings().language == language); }

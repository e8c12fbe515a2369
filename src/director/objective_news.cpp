/*
 * Writes the line's text into the Attention label and runs its fade; the sound plays even where
 * the scene has no such object.
 */
#include "director/objective_news.h"

#include "combat/sound_effects.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "frontend/effects/words_alpha.h"
#include "frontend/languages.h"

void ShowObjectiveNews(Line line) {
    if (const auto attention = Scene::Find("/Player/Canvas/Attention")) {
        attention->Get<Label>()->text = TextOf(line);
        attention->Get<WordsAlpha>()->Run();
    }
    SoundEffects::singleton->PlaySoundEffect("captured");
}

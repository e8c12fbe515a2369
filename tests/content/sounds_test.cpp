/*
 * Renders the main menu's ambience, the ambience of each named map and all takes of each named
 * sound into waves, then checks that samples stay below full scale and that the peak is loud
 * enough to hear.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/maps/map_plan.h"
#include "engine/audio/wave.h"

TEST(Sounds, EveryClipIsAudibleAndUnclipped) {
    std::vector<Clip> clips{content::Ambience("MainMenu")};
    for (const auto map : content::kMapNames) clips.push_back(content::Ambience(map));
    for (const auto& name : content::SoundNames()) std::ranges::copy(content::SoundTakes(name), back_inserter(clips));

    for (const Clip& clip : clips) {
        const synth::Wave wave = clip->make();
        EXPECT_TRUE(std::ranges::all_of(wave.Samples(), [](float sample) { return std::abs(sample) < 1; }))
            << clip->name;
        EXPECT_GT(wave.Peak(), 0.2f) << clip->name;
    }
}

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// A soldier's calls or a zombie's growls, through the `AudioSource` of the unit's body.
class UnitVoice : public Component {
public:
    enum class UnitType { Soldier, Mutant };

    UnitType unitType = UnitType::Soldier;
    Clip huDead;
    std::vector<Clip> huReload;
    std::vector<Clip> muVoice;

    void HuReloadSpeak();

    // Required of this class, though nothing in this program calls these.
    void HuDeadSound();

private:
    void OnStart() override;
    void MutantVoice();
    void Say(const Clip& clip);
};

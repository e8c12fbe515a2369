#pragma once

#include "engine/scene/component.h"

class Picture;

/// On an action button: keeps it from being used while its cool-down runs, and shows how far that has come. The time
/// passes only while the button is shown.
class Cooling : public Component {
public:
    // Set by the scene
    /// A radial fill.
    Ref<Picture> image;
    Seconds cdTime = 1s;
    /// Takes the match's shared cool-down, which grows with each use.
    bool isCommon = false;

    bool HasCD() const { return currentTime < cdTime; }
    void SetCD();
    /// Ends the cool-down.
    void ResetCD() { currentTime = cdTime; }
    /// Ends it, and sets the length of the next.
    void ChangeCdTime(Seconds time) { cdTime = currentTime = time; }

    // Required of this class, though nothing in this program calls these.
    /// Starts one of that length, at least a second, and shows the button's pictures only for as long.
    void SetCdWithOverrideTime(Seconds time);
    /// Ends it and hides those pictures.
    void StopCD();

private:
    void OnFrame() override;
    void ShowImages(bool shown);

    Seconds currentTime = Seconds::max();
    bool isInCD = false;
    bool disableImage = false;
};

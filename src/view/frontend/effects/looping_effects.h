#pragma once

#include <string>

#include "engine/scene/component.h"

/// On a label: adds a dot every 0.2 s, and starts over after the last.
class EllipsisEffect : public Component {
public:
    /// Left empty, it is whatever the label says without its dots, and so follows the language.
    std::string originText;
    int maxEllipsisAmount = 3;

private:
    void OnFrame() override;

    Seconds deltaTime{};
    int currentEllipsisAmount = 0;
};

/// Turns a busy sign once a second, clockwise.
class ProcessingRotate : public Component {
private:
    void OnFrame() override;
};

/// Slides a background by a unit a frame, and wraps it around.
class BGmaskOffset : public Component {
public:
    enum class OffsetDirection { Left, Right };

    OffsetDirection offsetDir = OffsetDirection::Left;
    /// Starts at the far end.
    bool outSide = false;

private:
    void OnStart() override;
    void OnFrame() override;
    float Step() const { return offsetDir == OffsetDirection::Right ? 1 : -1; }
};

/*
 * Counts frames until at least a second of real time has passed, shows the count and starts again
 * from zero.
 */
#include "frontend/display/fps_display.h"

#include "engine/ui/label.h"
#include "match/data_base.h"

void FpsDisplay::OnStart() {
    if (!fpsText) fpsText = Object().GetInChildren<Label>();
    if (!DataBase::dataBaseScript->showFps) Object().SetActive(false);
}

void FpsDisplay::OnFrame() {
    deltaTime += Seconds(Clock::RealDelta());
    ++fps;
    if (deltaTime < 1s) return;
    fpsText->text = std::to_string(fps);
    deltaTime = 0s;
    fps = 0;
}

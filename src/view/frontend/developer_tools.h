#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Label;

/// Shows the last lines of the log in a label, while `displayLog` is set.
class InGameLog : public Component {
public:
    Ref<Label> label;
    bool displayLog = false;

private:
    void OnWake() override;
    void OnFrame() override;

    std::mutex lock;
    std::deque<std::string> messages;
    std::optional<Log::Listener> listener;
};

/// Saves a picture of the screen when Space is pressed, if the setting "developer.screenshot_folder" names a folder.
class ScreenShotTool : public Component {
private:
    void OnFrame() override;
};

/// Writes a texture to a PNG file shortly after it starts.
class RTExport : public Component {
public:
    TexturePtr texture;
    std::filesystem::path file;

private:
    void OnStart() override;
};

/// Writes a new GUID to the log.
class GuidTest : public Component {
private:
    void OnStart() override;
};

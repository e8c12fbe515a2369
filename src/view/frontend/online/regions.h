#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "frontend/line.h"

class Label;

/// The regions' master servers, and the label that names the chosen one.
class RegionUI : public Component {
public:
    struct Region {
        std::string name, address;
    };

    static inline Ref<RegionUI> singleton;

    std::vector<Region> regions;
    Ref<Label> title;
    /// Names the region in the player's language, with "{0}" for its name. Without it the title is in English.
    std::optional<Line> titleLine;

    void ChangeRegion(int index);
    /// Also connects to that region's master.
    void SwitchServer(int index);

    // Required of this class, though nothing in this program calls these.
    bool Connected() const;

private:
    void OnWake() override { singleton = this; }
    void OnStart() override;
    void ShowTitle(std::string_view englishPrefix);
};

/// Once in a run of the program, pings every region and chooses the fastest; the first when none answers.
class PingServer : public Component {
public:
    static inline Ref<PingServer> singleton;

    // Required of this class, though nothing in this program calls these.
    bool IsFinished() const { return pingFinished; }
    int FastestIpIndex() const { return fastestIpIndex; }

private:
    void OnWake() override { singleton = this; }
    void OnStart() override;
    Routine PingAll();

    int fastestIpIndex = 0;
    bool pingFinished = false;
};

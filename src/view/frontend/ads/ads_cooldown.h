#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

using Hours = std::chrono::duration<double, std::ratio<3600>>;

struct AdsCooldownItemData {
    std::string id;
    Hours remainingHours{};
};

/// How long each item must wait for its next trial, kept across runs in "AdsData.dat".
class AdsCooldown : public Component {
public:
    static inline Ref<AdsCooldown> Singleton;

    /// With no time left, unless it is there already.
    void AddItemData(const std::string& id);
    /// Null when there is none. It holds until the next one is added.
    AdsCooldownItemData* GetItemData(const std::string& id);
    /// Takes the time since the last update off every entry.
    void Refresh();
    /// Writes nothing while there are no entries.
    void Save() const;

private:
    void OnStart() override;
    /// A damaged file counts as missing.
    void Load();

    std::vector<AdsCooldownItemData> dataList;
    std::chrono::system_clock::time_point lastDateTime;
};

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// The advert items that a player may still use in this round: two of each type, three in all.
class AdItemQuota {
public:
    struct Grant {
        /// A use of the type was taken.
        bool granted = false;
        /// The uses of that type that are left; none once the round's uses are all spent.
        std::optional<std::int16_t> left;
    };

    /// Once all uses are spent no type is noted any more, which bounds what a client can have stored.
    Grant Take(const std::string& adItemType);
    void Refill();
    /// The types that this round's requests have named, with the uses left of each.
    const std::map<std::string, std::int16_t>& Types() const { return adItemTypes; }

private:
    static constexpr std::int16_t kUsesOfEachType = 2;
    static constexpr std::int16_t kUsesARound = 3;

    std::map<std::string, std::int16_t> adItemTypes;
    std::int16_t globalAdItemRemain = kUsesARound;
};

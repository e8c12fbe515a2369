#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The end screen's rows as the host collects them, in the order of their arrival. A free row has no name.
struct EndScreenRows {
    static constexpr std::size_t kCount = 4;
    std::size_t taken = 0;
    std::vector<std::string> serverPlayerName = std::vector<std::string>(kCount);
    std::vector<int> serverDeadTimes = std::vector<int>(kCount);
    std::vector<int> serverIncome = std::vector<int>(kCount);

    bool HasRoom() const { return taken < kCount; }
    /// Fills the next free row, if there is one.
    void Add(std::string playerName, int deadTimes, int income) {
        if (!HasRoom()) return;
        const std::size_t row = taken++;
        serverPlayerName[row] = std::move(playerName);
        serverDeadTimes[row] = deadTimes;
        serverIncome[row] = income;
    }
};

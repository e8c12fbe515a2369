/*
 * Keeps a list of waiting times and the moment they were last brought up to date, and stores both
 * as JSON. At the start it loads the list, takes off the time that passed while the program was
 * closed, and writes the result back. Later calls to `Refresh` take off only what has passed since
 * the one before.
 */
#include "frontend/ads/ads_cooldown.h"

#include <fmt/chrono.h>

#include <ctime>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

using Json = nlohmann::ordered_json;
using WallClock = std::chrono::system_clock;

constexpr std::string_view kFileName = "/AdsData.dat";
/// In local time.
constexpr const char* kDateForm = "%m/%d/%Y %H:%M:%S";

std::string WriteDate(WallClock::time_point moment) {
    const std::tm local = fmt::localtime(WallClock::to_time_t(moment));
    std::ostringstream text;
    text << std::put_time(&local, kDateForm);
    return text.str();
}

WallClock::time_point ReadDate(const std::string& written) {
    // -1 lets `mktime` work out whether summer time applied. With 0, a summer date would come out
    // an hour off.
    std::tm local{.tm_isdst = -1};
    std::istringstream text(written);
    text >> std::get_time(&local, kDateForm);
    const std::time_t moment = std::mktime(&local);
    // `mktime` reports failure as -1. The upper bound is there because the system clock may count
    // in finer steps than seconds, so a far date could overflow it.
    if (text.fail() || moment < 0 || moment > WallClock::to_time_t(WallClock::time_point::max())) {
        throw std::invalid_argument("not a date");
    }
    return WallClock::from_time_t(moment);
}

}  // namespace

void AdsCooldown::OnStart() {
    Singleton = this;
    Load();
    Refresh();
    Save();
}

void AdsCooldown::Load() {
    // Stands when the file is missing or damaged, since `ReadDate` throws before the assignment
    // below is made.
    lastDateTime = WallClock::now();
    const auto text = Files::Read(Files::InDataFolder(kFileName));
    if (!text) return;
    try {
        const Json record = Json::parse(*text);
        // `at` throws on a missing key, so a file of the wrong shape ends in the handler below.
        for (const Json& entry : record.at("dataList")) {
            dataList.push_back({entry.at("id").get<std::string>(), Hours(entry.at("remainingHours").get<double>())});
        }
        lastDateTime = ReadDate(record.at("lastDateTime").get<std::string>());
    } catch (const std::exception& fault) {
        Log::Warning("{} is damaged and is ignored: {}", kFileName, fault.what());
        // Drops the entries that were read before the fault, so a file counts in full or not at
        // all.
        dataList.clear();
    }
}

void AdsCooldown::Refresh() {
    if (dataList.empty()) return;
    const auto now = WallClock::now();
    // A clock that was set back must not lengthen the wait.
    const Hours elapsed = std::max<Hours>(now - std::exchange(lastDateTime, now), 0h);
    // With 5 hours elapsed, 24 becomes 19, and 3 becomes 0 rather than -2.
    for (auto& entry : dataList) entry.remainingHours = std::max<Hours>(entry.remainingHours - elapsed, 0h);
}

void AdsCooldown::Save() const {
    if (dataList.empty()) return;
    Json record;
    for (const auto& entry : dataList) {
        record["dataList"].push_back({{"id", entry.id}, {"remainingHours", entry.remainingHours.count()}});
    }
    record["lastDateTime"] = WriteDate(lastDateTime);
    Files::Replace(Files::InDataFolder(kFileName), record.dump());
}

void AdsCooldown::AddItemData(const std::string& id) {
    if (GetItemData(id) == nullptr) dataList.push_back({id});
}

AdsCooldownItemData* AdsCooldown::GetItemData(const std::string& id) {
    const auto found = std::ranges::find(dataList, id, &AdsCooldownItemData::id);
    return found != dataList.end() ? &*found : nullptr;
}

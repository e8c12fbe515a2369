/*
 * Chooses a region by timing an answer from each address, and keeps a title label in step with the
 * choice. The shared state is fastestIpIndex in the store: ChangeRegion writes it and ShowTitle
 * reads it back. PingAll hands its result to ChangeRegion, which does not connect; SwitchServer
 * connects as well.
 */
#include "frontend/online/regions.h"

#include "engine/platform/application.h"
#include "engine/platform/ping.h"
#include "engine/ui/label.h"
#include "framework/core/connection_to_master.h"
#include "frontend/languages.h"
#include "match/data_base.h"

namespace {

using Lattice::ConnectionToMaster;

constexpr Seconds kFirstPingDelay = 0.5s;
constexpr Seconds kPollPeriod = 0.1s;
constexpr int kMostPolls = 50;
// Far above the 5 s that 50 polls of 0.1 s allow, so the first answer beats it.
constexpr std::chrono::milliseconds kNoAnswer = 1000s;

}  // namespace

void RegionUI::OnStart() {
    ShowTitle("Region: ");
    if (titleLine && Languages::singleton) {
        Languages::singleton->OnDropDownValueChanged.Add(*this, [this] { ShowTitle("REGION: "); });
    }
}

void RegionUI::ChangeRegion(int index) {
    DataBase::dataBaseScript->fastestIpIndex = index;
    ShowTitle("REGION: ");
}

void RegionUI::ShowTitle(std::string_view englishPrefix) {
    // The stored index must lie within the list, as at() throws otherwise.
    const std::string& name = regions.at(DataBase::dataBaseScript->fastestIpIndex).name;
    title->text = titleLine ? FormatLine(*titleLine, name) : fmt::format("{}{}", englishPrefix, name);
}

void RegionUI::SwitchServer(int index) {
    const auto connection = ConnectionToMaster::Instance();
    if (!connection) return;
    connection->SwitchServer(regions.at(index).address);
    ChangeRegion(index);
}

bool RegionUI::Connected() const {
    return ConnectionToMaster::Instance() && ConnectionToMaster::Instance()->GetConnection().IsConnected();
}

void PingServer::OnStart() {
    pingFinished = !Application::HasNetwork() || !RegionUI::singleton || RegionUI::singleton->regions.empty() ||
                   DataBase::dataBaseScript->hasPing;
    if (!pingFinished) Run<&PingServer::PingAll>();
}

Routine PingServer::PingAll() {
    co_await Wait(kFirstPingDelay);
    auto best = kNoAnswer;
    for (int i = 0; i < std::ssize(RegionUI::singleton->regions); ++i) {
        const Ping ping(RegionUI::singleton->regions[i].address, ConnectionToMaster::Instance()->ServerPort);
        // Regions are pinged one after another, so a silent one holds up the rest for about 5 s.
        for (int polls = 0; !ping.IsDone() && polls < kMostPolls; ++polls) co_await Wait(kPollPeriod);
        // On a tie the earlier region stays.
        if (const auto time = ping.Time(); time && *time < best) {
            best = *time;
            fastestIpIndex = i;
        }
    }
    pingFinished = true;
    Log::Info("Ping: {}", best.count());
    // If the flag was set while this routine was waiting, the present choice is left alone.
    if (!std::exchange(DataBase::dataBaseScript->hasPing, true)) RegionUI::singleton->ChangeRegion(fastestIpIndex);
}

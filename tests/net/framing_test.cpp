#include <map>

#include "net/manager.h"
#include "net/session/client.h"
#include "support/hosted_match.h"
#include "support/scripted_player.h"

namespace {

/// Marks the stretch of a match over which two clients must have been told the same.
class Marker : public net::Behaviour {};

const Template kMarker{"Marker", [](SceneObject& object) { object.Add<Marker>(); }};

/// What a client applies from the marker's spawn to its destruction, less the calls addressed to it alone.
struct Told {
    std::vector<net::Bytes> entries;
    int changes = 0;
    int calls = 0;
    /// Runs of messages that came squeezed.
    int squeezed = 0;
    /// Calls that came with arguments of another length than the same call's before.
    int lengthsChanged = 0;
    auto Fields() { return std::tie(entries, changes, calls, squeezed, lengthsChanged); }
};

struct Record {
    std::uint32_t marker = 0;
    bool ended = false;
    Told told;
    std::map<std::uint32_t, std::size_t> lastLength;
} record;

void Watch(net::MessageKind kind, std::uint32_t id, net::ByteView what) {
    if (record.ended) return;
    if (record.marker == 0) {
        if (kind == net::MessageKind::Spawn && net::FindSpawned(id)->Get<Marker>()) record.marker = id;
        return;
    }
    if (kind == net::MessageKind::Squeezed) {
        ++record.told.squeezed;
        return;
    }
    if (kind == net::MessageKind::Destroy && id == record.marker) {
        record.ended = true;
        return;
    }
    if (kind == net::MessageKind::Call) {
        const net::RemoteCall* call = net::FindRemoteCall(net::Reader(what).Read<std::uint32_t>());
        if (call->direction == net::Direction::ToOne) return;
        ++record.told.calls;
        const auto [last, first] = record.lastLength.try_emplace(call->id, what.size());
        if (!first && std::exchange(last->second, what.size()) != what.size()) ++record.told.lengthsChanged;
    }
    record.told.changes += kind == net::MessageKind::Change ? 1 : 0;
    net::Writer entry;
    entry.Write(static_cast<std::uint8_t>(kind));
    entry.Write(id);
    entry.WriteRaw(what);
    record.told.entries.push_back(entry.Take());
}

/// Clients in one fight, one of them told its changes in the plain framing as they are, and the others in the compact
/// framing, squeezed.
class Framing : public HostedMatch {};

TEST_F(Framing, AClientIsToldTheSameFightFieldForFieldInEitherFraming) {
    Host({.clients = 3, .quiet = true});
    net::Spawnable(kMarker);
    const auto join = [this](int index) {
        Client(index).Run(
            [](bool plain) {
                net::Spawnable(kMarker);
                net::Manager::framing = plain ? net::Framing::Plain : net::Framing::Compact;
                net::Client::watch = &Watch;
            },
            index == 0);
        Join(index);
        Client(index).Run([] { ScriptedPlayer::Start().hunts = true; });
    };
    join(0);
    join(2);
    for (int kind = 0; kind < 6; ++kind) {
        SpawnSoldier({.at = WayPoint(0) + Vector3(kind, 0, 0), .weaponIndex = kind});
        SpawnZombie({.at = WayPoint(1) + Vector3(kind, 0, 0), .hp = 400, .speed = 4, .kind = kind});
    }
    // Another joins while the fight is on, so that it gets some objects in the middle of their changes, and the one
    // there before has to go on from there as the newcomer does.
    join(1);
    SceneObject& marker = net::Spawn(kMarker);
    Advance(15s);
    marker.Destroy();
    Advance(1s);

    const auto told = [] {
        EXPECT_TRUE(record.ended);
        return record.told;
    };
    const Told plain = Client(0).Run(told);
    EXPECT_GT(plain.changes, 1000) << "too quiet a fight to tell";
    EXPECT_GT(plain.calls, 100) << "too quiet a fight to tell";
    // Such as a hit on another kind of thing, which has a name of another length.
    EXPECT_GT(plain.lengthsChanged, 3) << "too few calls of one name in different lengths to tell";
    EXPECT_EQ(plain.squeezed, 0);
    for (const int index : {1, 2}) {
        const Told compact = Client(index).Run(told);
        // The fight's changes went squeezed in most of its frames.
        EXPECT_GT(compact.squeezed, 100);
        EXPECT_EQ(compact.changes, plain.changes);
        EXPECT_EQ(compact.calls, plain.calls);
        const auto differ = std::ranges::mismatch(plain.entries, compact.entries);
        EXPECT_TRUE(differ.in1 == plain.entries.end() && differ.in2 == compact.entries.end())
            << "client " << index << " differs from entry " << differ.in1 - plain.entries.begin() << " of "
            << plain.entries.size();
    }
}

}  // namespace

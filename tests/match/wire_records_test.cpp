/*
 * Pins down the exact bytes and sizes of records that cross the network, so that a field added,
 * moved or resized fails here.
 */
#include <gmock/gmock.h>

#include "match/hub/network_player_ctrl.h"
#include "match/net_discovery.h"
#include "units/unit_sync.h"

namespace {

template <class Record>
net::Bytes BytesOf(const Record& record) {
    net::Writer writer;
    writer.Write(record);
    return writer.Take();
}

TEST(WireRecords, HaveTheirByteForms) {
    EXPECT_EQ(BytesOf(DiscoveryRequest()), net::Bytes{1});
    EXPECT_EQ(BytesOf(DiscoveryResponse{16, 2, 1}), (net::Bytes{1, 16, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}));
    // The leading 1 marks the record as present, and a string's length is sent plus one, so five
    // characters give 6, 0.
    EXPECT_EQ(BytesOf(NetworkPlayerCtrl::PlayerVerification()), (net::Bytes{1, 6, 0, '1', '.', '0', '.', '0'}));
    EXPECT_EQ(BytesOf(WeaponStats()).size(), 49U);
    EXPECT_EQ(BytesOf(HeroItem()).size(), 46U);

    net::Bytes stats{1, 7, 0, 0, 0, 2, 0, 'A', 9};
    stats.resize(stats.size() + 63);
    stats.insert(stats.end(), {1, 3, 0, 0, 0, 0});
    EXPECT_EQ(BytesOf(PlayerStats{.networkID = 7, .name = "A", .money = 9, .isAlive = true, .extraWeight = 3}), stats);
}

TEST(WireRecords, AUnitSendsAllItsFieldsOnceAndThenOnlyTheChangedOnes) {
    UnitSync unit(UnitSync::UnitTypy::Soldier);
    net::Writer full;
    unit.WriteFullState(full);
    EXPECT_EQ(full.View().size(), 98U);

    unit.specificity = 3;
    unit.hpSync = 2;
    // Assigning the value it already has must not mark the field as changed.
    unit.ammoSync = *unit.ammoSync;
    net::Writer compact;
    net::Writer change;
    unit.WriteChangeState(compact, &change);
    // Eight bytes of mask with bits 5 and 30 set, then the fields in mask order, not in order of
    // assignment: hpSync as the float 2, then specificity.
    EXPECT_EQ(change.Take(), (net::Bytes{0x20, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0x40, 3}));
}

}  // namespace

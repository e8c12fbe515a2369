#pragma once

#include "framework/core/serialization/serializable_packet.h"

enum class WorldDemoOpCodes { TeleportRequest = 100, EnterWorldRequest = 101, GetCurrentZoneAccess = 102 };

/// The room property that makes a room a zone, and names it.
constexpr auto kZoneNameKey = "ZoneName";

struct TeleportRequestPacket {
    std::string Username;
    std::string ZoneName;
    /// "x,y,z". An access does not carry it on, so the player arrives at one of the zone's start positions.
    std::string Position;

    auto Fields() { return std::tie(Username, ZoneName, Position); }
};

#pragma once

#include <cstdint>

#include "engine/ui/sprite.h"

namespace ui {

enum class Icon : std::uint8_t {
    // clang-format off
    // Menus
    Play, Pause, Close, Check, Plus, Minus, Left, Right, Up, Down, Back, Menu, Settings, Sliders, Help, Info,
    Warning, Exit, Power, Refresh, Spinner, Search, Lock, Globe, Network, Person, People, Chat, ChatBlocked, Send,
    Mail, Edit, Trash, Move, Star, Trophy, Scores, Cart, Coin, Backpack, Video, Map, Sound, Contrast, Rank,
    // Actions and the display of a match
    Fire, Aim, Reload, Switch, PickUp, Knife, Flashlight, Rifle, Pistol, Ammo, Health, Heart, Shield, Bolt,
    Knockback, Burst, Weight, Clock, Eye, Snowflake, Radio, Claw, Spit, Grenade, Incendiary, Molotov, Flame,
    Barrier, Turret, Mine, Tracer,
    // Units, classes and markers
    Soldier, Skull, Biohazard, Crown, Flag, Gate, Helicopter, Pin, Pointer, Marker, Diamond, Disc, Ring, HitMarker,
    Ranger, Swat, Mercenary, North, Delta, Elite,
    Count
    // clang-format on
};

/// The icon as a white drawing, which an image tints with its colour.
Sprite SpriteOf(Icon icon);

/// The badge of a soldier class, numbered 1 (Ranger) to 6 (Elite); a plain soldier for any other.
Icon ClassIcon(int characterType);

}  // namespace ui

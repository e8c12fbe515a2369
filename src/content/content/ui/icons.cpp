/*
 * Holds the interface's icons as short drawing texts and turns them into sprites on demand.
 * `SpriteOf` finds an icon's text in the table, builds the vector art at the first request and
 * keeps it for later ones, so pictures with the same icon share one drawing. `ClassIcon` maps a
 * character type to its badge, whose sprite is then fetched the same way. A new icon needs both an
 * enumerator and a drawing, or the build stops at the assertion below the table.
 */
#include "content/ui/icons.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/vector_art.h"

namespace ui {
namespace {

// One row of the table. It only refers to its text, so the text must outlive the row, which string
// literals do.
struct Drawing {
    Icon icon;
    // Layers are separated by semicolons, and each opens with the word fill, line, cut or groove;
    // line and groove take a number before their shapes. M, L, H, V, Q, C and Z are written as in
    // an SVG path, and as there, further pairs after M continue with straight lines. A differs
    // from SVG's: it has five numbers here, not seven. Coordinates lie on a square of about 24
    // units with its middle at 12 12, as the circle of `Disc` shows.
    std::string_view layers;
};

// The hexagon around the class badges. It is a macro because neighbouring string literals are
// joined by the compiler, which named constants would not be. It must end with a semicolon and a
// space, since the badge's own layer follows directly. It is undefined after the table, so the
// name does not reach further.
#define BADGE "line 1.4 M12 1.8 20.8 6.9 V17.1 L12 22.2 3.2 17.1 V6.9 Z; "

// Rows are found by their icon and not by position, so their order is free and need not follow the
// enumeration. Each icon should have exactly one row: the search stops at the first match, so a
// second row for the same icon would never be drawn. Long texts are split into several literals,
// which join without a gap, so a space between two numbers must stand inside the quotes.
constexpr Drawing kDrawings[] = {
    {Icon::Play, "fill M7 4 20 12 7 20"},
    {Icon::Pause, "fill R6 4.5 4 15 1 R14 4.5 4 15 1"},
    {Icon::Close, "line 2.2 M6 6 18 18 M18 6 6 18"},
    {Icon::Check, "line 2.6 M4.5 12.5 9.5 17.5 19.5 6.5"},
    {Icon::Plus, "line 2.4 M12 5 V19 M5 12 H19"},
    {Icon::Minus, "line 2.4 M5 12 H19"},
    {Icon::Left, "line 2.4 M15 5 8 12 15 19"},
    {Icon::Right, "line 2.4 M9 5 16 12 9 19"},
    {Icon::Up, "line 2.4 M5 15 12 8 19 15"},
    {Icon::Down, "line 2.4 M5 9 12 16 19 9"},
    {Icon::Back, "line 2.2 M20 12 H4.5 M11 5 4 12 11 19"},
    {Icon::Menu, "line 2.2 M4 6 H20 M4 12 H20 M4 18 H20"},
    {Icon::Settings,
     "line 3.6 M12 3.5 V20.5 M4.6 7.75 19.4 16.25 M4.6 16.25 19.4 7.75; fill O12 12 7.4; cut O12 12 3.3"},
    {Icon::Sliders, "line 1.8 M3 6 H21 M3 12 H21 M3 18 H21; fill O8 6 2.6 O16 12 2.6 O10 18 2.6"},
    {Icon::Help, "line 1.8 O12 12 9.5 M9 9.5 C9 5.8 15.2 5.8 15.2 9.4 C15.2 11.6 12 11.4 12 14; fill O12 17.2 1.2"},
    {Icon::Info, "line 1.8 O12 12 9.5 M12 11 V17; fill O12 7.4 1.3"},
    {Icon::Warning, "fill M12 3.5 21.5 20 H2.5; line 2 M12 3.5 21.5 20 H2.5 Z; groove 2.2 M12 9 V14; cut O12 17.4 1.3"},
    {Icon::Exit, "line 2 M10 4 H4.5 V20 H10 M10 12 H21 M16.5 7.5 21 12 16.5 16.5"},
    {Icon::Power, "line 2.2 A12 13 8 -50 230 M12 3 V12"},
    {Icon::Refresh, "line 2.2 A12 12 8 20 320; fill M21.5 3 V10.5 H14"},
    {Icon::Spinner, "line 2.4 A12 12 9 0 270"},
    {Icon::Search, "line 2.2 O10.5 10.5 6.5 M15.5 15.5 21 21"},
    {Icon::Lock, "line 2 A12 8 4.3 180 360 M7.7 8 V11 M16.3 8 V11; fill R4.5 10.5 15 11 2; groove 2.2 M12 14.5 V17.5"},
    {Icon::Globe, "line 1.6 O12 12 9.5 M2.5 12 H21.5 M12 2.5 C6.5 7 6.5 17 12 21.5 C17.5 17 17.5 7 12 2.5"},
    {Icon::Network, "line 2.1 A12 19 14 -135 -45 A12 19 9.6 -135 -45 A12 19 5.2 -135 -45; fill O12 19 1.8"},
    {Icon::Person, "fill O12 7.5 4.3 M3.5 21.5 C3.5 11 20.5 11 20.5 21.5"},
    {Icon::People,
     "fill O16.5 8 3.2 M11 19.5 C11 11 23 11 23 19.5; groove 2.4 O9 7.5 3.8 M1.5 20.5 C1.5 10.8 16.5 10.8 16.5 20.5; "
     "fill O9 7.5 3.8 M1.5 20.5 C1.5 10.8 16.5 10.8 16.5 20.5"},
    {Icon::Chat, "fill R2.5 3.5 19 13.5 3 M6.5 16 V21.5 L13 16; cut O7.5 10.3 1.3 O12 10.3 1.3 O16.5 10.3 1.3"},
    {Icon::ChatBlocked, "fill R2.5 3.5 19 13.5 3 M6.5 16 V21.5 L13 16; groove 5 M3 2 21 20; line 2 M3 2 21 20"},
    {Icon::Send, "fill M3 3.5 22 12 3 20.5 5.5 13.2 14 12 5.5 10.8"},
    {Icon::Mail, "line 1.8 R3 5 18 14 2 M4 7 12 13 20 7"},
    {Icon::Edit, "fill M3 21 4 16 14.5 5.5 18.5 9.5 8 20 M15.7 4.3 17.8 2.2 21.8 6.2 19.7 8.3"},
    {Icon::Trash,
     "line 2 M4 6 H20 M9.5 3.2 H14.5; fill M5.5 8.5 H18.5 L17.3 21.5 H6.7; groove 1.5 M10 11.5 V18.5 M14 11.5 V18.5"},
    {Icon::Move,
     "line 1.9 M12 3 V21 M3 12 H21 M9 5.5 12 2.5 15 5.5 M9 18.5 12 21.5 15 18.5 M5.5 9 2.5 12 5.5 15 M18.5 9 21.5 12 "
     "18.5 15"},
    {Icon::Star, "fill M12 2 15 8.7 22.2 9.4 16.8 14.3 18.3 21.4 12 17.7 5.7 21.4 7.2 14.3 1.8 9.4 9 8.7"},
    {Icon::Trophy,
     "fill M6.5 3 H17.5 V9 C17.5 16.5 6.5 16.5 6.5 9 R7 19 10 2.5 1 R10.8 13 2.4 7 0; line 1.6 M6.5 5.5 H3 Q3 11 7.5 "
     "11 M17.5 5.5 H21 Q21 11 16.5 11"},
    {Icon::Scores, "fill R2.5 11 5.5 9.5 1 R9.25 4 5.5 16.5 1 R16 14 5.5 6.5 1"},
    {Icon::Cart, "line 2 M2 3.5 H5 L8 16 H19; fill M6 6 H22 L20 13.2 H7.5 O9 20 1.8 O18 20 1.8"},
    {Icon::Coin, "fill O12 12 10; groove 2.2 A12 12 4.8 45 315"},
    {Icon::Backpack, "line 1.8 R9 2.5 6 5 2; fill R4.5 5.5 15 16.5 4.5; groove 1.4 M8 22 V14 H16 V22 M10 10 H14"},
    {Icon::Video, "line 1.8 R2.5 3.5 19 13.5 1 M8 21 H16; fill M9.7 6.7 15.7 10.2 9.7 13.7"},
    {Icon::Map, "fill M2.5 6 8 3.8 V18 L2.5 20.2 M9.3 3.8 14.7 6 V20.2 L9.3 18 M16 6 21.5 3.8 V18 L16 20.2"},
    {Icon::Sound, "fill M2.5 9 H6.5 L12 4 V20 L6.5 15 H2.5; line 1.9 A12 12 4.6 -48 48 A12 12 8.8 -48 48"},
    {Icon::Contrast, "line 1.8 O12 12 9; fill A12 12 9 90 270"},
    {Icon::Rank,
     "fill M4 8 12 2.5 20 8 V11.5 L12 6 4 11.5 M4 13.3 12 7.8 20 13.3 V16.8 L12 11.3 4 16.8 M4 18.6 12 13.1 20 18.6 "
     "V22 L12 16.6 4 22"},
    {Icon::Fire, "fill M8.5 10 C8.5 6 10 3.5 12 1.5 C14 3.5 15.5 6 15.5 10 R8 11.2 8 8.3 0 R7.3 20.5 9.4 2 0.6"},
    {Icon::Aim, "line 1.8 O12 12 7.5 M12 1.8 V7.5 M12 16.5 V22.2 M1.8 12 H7.5 M16.5 12 H22.2; fill O12 12 1.5"},
    {Icon::Reload, "line 2 A12 12 9 15 315; fill M22.5 2.5 V9.5 H15.5 M10 11 Q10 8 12 6.3 Q14 8 14 11 V17 H10"},
    {Icon::Switch, "line 2.2 M4 8 H20 M16 4 20 8 16 12 M20 16 H4 M8 12 4 16 8 20"},
    {Icon::PickUp, "line 2.2 M12 15 V3.5 M7.5 8 12 3.5 16.5 8 M3.5 14 V20 H20.5 V14"},
    {Icon::Knife,
     "fill M22 2 C21 8 17 12.5 12.3 15.2 L8.8 11.7; line 1.8 M6.3 11.3 12.7 17.7; line 3.2 M8 16 3.8 20.2"},
    {Icon::Flashlight,
     "fill M1.5 9.7 H10.5 L13.5 7 H16 V17 H13.5 L10.5 14.3 H1.5; line 1.6 M19 12 H22.5 M18.7 8 21.7 6 M18.7 16 21.7 "
     "18"},
    {Icon::Rifle,
     "fill M1 9.5 H7 L8 8.3 H18 V9.2 H20 V7.3 H21 V9.2 H23.5 V10.4 H18.5 V11.7 H14 Q14.2 14.5 15.7 16.3 L13.3 17.3 "
     "Q11.5 14.8 11.3 12.3 H9.7 L8.7 16 H6.5 L7.3 11.8 1 14"},
    {Icon::Pistol,
     "fill M2.5 6.5 H4 V5.3 H5.5 V6.5 H20 V5.3 H21 L22 6.5 V11 H10.5 L8.5 20 H3 L5 11 H2.5; line 1.3 M9.5 14.3 H12.5 "
     "Q14.3 14.3 14.3 11"},
    {Icon::Ammo,
     "fill M3 9 Q3 5.5 5.3 3 Q7.6 5.5 7.6 9 V21 H3 M9.7 9 Q9.7 5.5 12 3 Q14.3 5.5 14.3 9 V21 H9.7 M16.4 9 Q16.4 5.5 "
     "18.7 3 Q21 5.5 21 9 V21 H16.4; groove 1 M2 9.5 H22 M2 18.7 H22"},
    {Icon::Health, "fill R8.8 3 6.4 18 1 R3 8.8 18 6.4 1"},
    {Icon::Heart, "fill M12 21 C-4 10 5 -2 12 7 C19 -2 28 10 12 21"},
    {Icon::Shield, "fill M12 2 20.5 5 V11 C20.5 16.5 17 20 12 22.3 C7 20 3.5 16.5 3.5 11 V5"},
    {Icon::Bolt, "fill M14 1.5 4.5 13.7 H11 L9.5 22.5 19.5 9.8 H12.8"},
    {Icon::Knockback, "fill M2.5 5 H7 L13 12 7 19 H2.5 L8.5 12 M11 5 H15.5 L21.5 12 15.5 19 H11 L17 12"},
    {Icon::Burst,
     "fill M12 1.5 14.2 7.6 20 4.5 17.3 10.3 23 12.7 16.8 14.5 18.8 21 13.3 17.2 10.5 22.7 9 16.5 2.7 18.3 6.7 13 1.5 "
     "9.2 8 8.8 6.7 2.8 10.3 6.3"},
    {Icon::Weight, "line 1.8 O12 5.3 2.5; fill M6.5 8 H17.5 L21 21 H3"},
    {Icon::Clock, "line 2 O12 13.3 8.2 M12 8.7 V13.3 L15 15.3 M9.5 2.2 H14.5"},
    {Icon::Eye, "fill M1 12 C6 2.7 18 2.7 23 12 C18 21.3 6 21.3 1 12; groove 1.8 O12 12 3.9"},
    {Icon::Snowflake,
     "line 1.7 M12 2 V22 M3.3 7 20.7 17 M3.3 17 20.7 7 M9.3 3.7 12 6.3 14.7 3.7 M9.3 20.3 12 17.7 14.7 20.3 M3.5 10.2 "
     "7.1 9.2 6.1 5.5 M20.5 13.8 16.9 14.8 17.9 18.5 M3.5 13.8 7.1 14.8 6.1 18.5 M20.5 10.2 16.9 9.2 17.9 5.5"},
    {Icon::Radio,
     "fill R6.5 8 11 14.5 2; line 1.8 M9.3 8 V2 M14.8 8 V6; cut R8.8 10.5 6.4 3.7 0.6; groove 1 M9.3 17 H14.7 M9.3 "
     "19.5 H14.7"},
    {Icon::Claw,
     "fill M10 2 Q8 11 2 18 Q4 9 10 2 M16.5 2 Q14.5 13 6 22.5 Q9 11 16.5 2 M22 6 Q20 15 13.5 22 Q16 13 22 6"},
    {Icon::Spit,
     "fill M12 2 C14 6.5 19 10.5 19 15 C19 24.3 5 24.3 5 15 C5 10.5 10 6.5 12 2; groove 1.4 A12 15 4 95 175"},
    {Icon::Grenade,
     "fill R5 8.5 12 14 6 R8.5 3.5 5 4.2 0.8; line 1.6 M13 4.5 Q19.5 5.5 20 14; line 1.1 O5.7 4.7 2.1; groove 0.9 M4 "
     "13.3 H17.5 M4 17.7 H17.5 M9 9 V23 M13 9 V23"},
    {Icon::Incendiary,
     "fill R6 6.8 11 15.7 1.6 R9 2.3 5 3.6 0.8; line 1.6 M13.5 3.2 Q19.7 3.5 19.7 12; cut M11.5 9.3 C12 12 14.7 13.5 "
     "14.7 16.7 C14.7 21 8.3 21 8.3 16.7 C8.3 15 9.2 14.3 9.7 13.2 L10.6 14.5 Q11.6 12.5 11.5 9.3"},
    {Icon::Molotov,
     "fill M8.7 7 H12.3 V10.5 L15 13.5 V22.5 H6 V13.5 L8.7 10.5 M10 6 C10 2.5 14 3.5 16 1 Q16.3 2.6 15.8 3.5 L19.5 2.5 "
     "C19.3 7.5 15.5 8.5 13.2 6; cut R7.6 15.5 5.8 3.8 0"},
    {Icon::Flame,
     "fill M12.5 1.5 C13 7 19.5 9 19.5 15 C19.5 25 4.5 25 4.5 15 C4.5 12 6.3 10.3 7.3 8 L9.3 10.8 Q12.5 7 12.5 1.5; "
     "cut M12 14 Q15 16.8 15 18.7 C15 22 9 22 9 18.7 Q9 16.8 12 14"},
    {Icon::Barrier,
     "fill R1.5 6 21 7 1; groove 2 M4 14 9 5 M10 14 15 5 M16 14 21 5; line 2 M6 14.5 V20.5 M18 14.5 V20.5 M3.5 20.5 "
     "H8.5 M15.5 20.5 H20.5"},
    {Icon::Turret, "fill R4 4.5 11 7.5 1.5; line 2.2 M15 8 H22; line 1.9 M9.5 12 V15 L4 21 M9.5 15 15 21 M9.5 15 V21"},
    {Icon::Mine,
     "fill M2.5 19.5 V16.5 Q12 9.5 21.5 16.5 V19.5 R10 10.3 4 3 0.6; line 1.6 M12 4 V7.3 M6 6.5 8 9 M18 6.5 16 9"},
    {Icon::Tracer, "line 4 M17.5 6.5 19.5 4.5; line 1.6 M14 10 3 21 M11.5 7.5 6 13 M16.5 12.5 11 18"},
    {Icon::Soldier,
     "fill A12 11 8.3 180 360 R2.7 10 18.6 2 1 M5.8 13.2 H18.2 C18.2 24.5 5.8 24.5 5.8 13.2; cut R7.3 14.3 9.4 2.6 "
     "1.2"},
    {Icon::Skull,
     "fill O12 10.5 8.7 R7 15 10 7 1.5; cut O8.4 11.3 2.4 O15.6 11.3 2.4 M12 14 13.3 16.7 H10.7; groove 1 M10.3 19.3 "
     "V23 M13.7 19.3 V23"},
    {Icon::Biohazard,
     "fill O12 7.3 5.7 O6.8 16.2 5.7 O17.2 16.2 5.7; cut O12 5.6 4.4 O5.3 17.05 4.4 O18.7 17.05 4.4 O12 13.2 1.4; line "
     "1.2 A12 13.2 5.7 -118 -62 A12 13.2 5.7 2 58 A12 13.2 5.7 122 178"},
    {Icon::Crown, "fill M2.5 6.5 7.7 11.3 12 3.7 16.3 11.3 21.5 6.5 19.5 17 H4.5 R4.5 18.3 15 2.4 0.6"},
    {Icon::Flag, "line 2 M5 2.7 V21.7; fill M6 3.5 H20.5 L17 8.3 20.5 13 H6"},
    {Icon::Gate,
     "line 2 M3.5 3.5 V21 M20.5 3.5 V21; line 1.5 M3.5 7 H20.5 M3.5 18 H20.5 M7.7 7 V18 M12 7 V18 M16.3 7 V18"},
    {Icon::Helicopter,
     "line 1.5 M6 5 H22.5 M14 5 V9 M9.5 20 H20.5 L22 18.7 M12 17 V20 M17 17 V20 M2 7.5 2.8 11.5; fill M2 10 H9 Q10 8.5 "
     "14 8.5 C23 8.5 24.5 17.3 18 17.3 H12.5 Q9.5 17.3 8.3 13 L2 11.8; cut M16 10.2 Q19.3 10.7 20.2 13.3 H16"},
    {Icon::Pin, "fill O12 9.3 7.3 M5.9 13.3 H18.1 L12 22.7; cut O12 9.3 2.9"},
    {Icon::Pointer, "fill M12 2.5 20 21 12 16.7 4 21"},
    {Icon::Marker, "fill M3 6 H21 L12 20"},
    {Icon::Diamond, "fill M12 2 22 12 12 22 2 12"},
    {Icon::Disc, "fill O12 12 11.5"},
    {Icon::Ring, "line 1 O12 12 11.2"},
    {Icon::HitMarker, "line 1.6 M3.5 3.5 8.5 8.5 M20.5 3.5 15.5 8.5 M3.5 20.5 8.5 15.5 M20.5 20.5 15.5 15.5"},
    {Icon::Ranger, BADGE "fill M7.7 10.5 Q7.7 8.3 9.3 6.7 Q10.9 8.3 10.9 10.5 V16.7 H7.7 M13.1 10.5 Q13.1 8.3 14.7 6.7 "
                         "Q16.3 8.3 16.3 10.5 V16.7 H13.1"},
    {Icon::Swat, BADGE "fill M13.3 5.3 7.3 13.1 H11.3 L10.5 18.7 16.7 10.7 H12.5"},
    {Icon::Mercenary, BADGE "fill R10.2 6.8 3.6 10.4 0.5 R6.8 10.2 10.4 3.6 0.5"},
    {Icon::North, BADGE "fill M12 6 17 7.8 V11.5 Q17 16 12 18.3 Q7 16 7 11.5 V7.8"},
    {Icon::Delta, BADGE "line 1.9 M12 7 16.6 15 H7.4 Z"},
    {Icon::Elite,
     BADGE "fill M12 5.7 13.8 9.8 18.2 10.2 14.9 13.2 15.8 17.5 12 15.2 8.2 17.5 9.1 13.2 5.8 10.2 10.2 9.8"},
};

#undef BADGE

// `Count` equals the number of icons only while it is the last enumerator and the values run from
// 0 without gaps. The assertion compares totals, so adding an icon without a row, or a row without
// an icon, fails at compile time and not when the icon is first shown.
static_assert(std::size(kDrawings) == static_cast<size_t>(Icon::Count), "Every icon needs one drawing");

}  // namespace

// Cheap to call repeatedly: only the first request for an icon searches the table and builds its
// art.
Sprite SpriteOf(Icon icon) {
    // Starts out with empty sprites and lives until the program ends. The slot is the icon's own
    // number, not its row in the table. Slots are filled without a lock, so calls belong on one
    // thread.
    static std::array<Sprite, std::size(kDrawings)> sprites;
    // `at` throws for `Count` or any number beyond it, before the search below could come back
    // without a row. The reference matters: the sprite assigned through it stays in the array,
    // while a copy would be lost and built anew each time.
    Sprite& sprite = sprites.at(static_cast<size_t>(icon));
    // The art is constant because many pictures share it; one of them changing it would change
    // them all. Colour and size are therefore set on the node, as `Node::Icon` does.
    if (!sprite) sprite = std::make_shared<const VectorArt>(std::ranges::find(kDrawings, icon, &Drawing::icon)->layers);
    return sprite;
}

// Types count from 1: type 1 gives `Ranger`, 3 gives `Mercenary` and 6 gives `Elite`. Anything
// else, such as 0, 7 or a negative number, falls back to the plain soldier, so callers need not
// check the type first.
Icon ClassIcon(int characterType) {
    // The position carries the meaning: the badge of type n stands at n - 1, so reordering the
    // list changes who wears which badge. A badge added at the end is picked up by the range check
    // without further edits.
    constexpr Icon kBadges[] = {Icon::Ranger, Icon::Swat, Icon::Mercenary, Icon::North, Icon::Delta, Icon::Elite};
    // `std::ssize` is signed and so compares cleanly with the int. Both bounds are tested before
    // the list is read.
    return characterType >= 1 && characterType <= std::ssize(kBadges) ? kBadges[characterType - 1] : Icon::Soldier;
}

}  // namespace ui

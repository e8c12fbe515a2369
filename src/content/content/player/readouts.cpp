/*
 * Builds what a soldier sees during play: the radar, the top row, the health and gun plates, and
 * the messages. AddReadouts creates one layer and passes it to a builder for each group, which
 * makes the widgets and leaves references to those that change in the controller or in a component
 * such as Radar, SoldierStatus or PlayHint. The controller's cameraObj must be set beforehand,
 * because the radar takes it over. Radar blips and player names are not made here but registered
 * as pools, with a function that builds one item.
 */
#include "content/combat/pools.h"
#include "content/player/sections.h"
#include "content/weapons/weapon_models.h"
#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/display/fps_display.h"
#include "frontend/effects/words_alpha.h"
#include "player/control/player_control.h"
#include "player/hud_effects.h"
#include "player/play_hint.h"
#include "player/player_name_ui.h"
#include "player/radar.h"
#include "player/soldier_status.h"

namespace content {
namespace {

using ui::kMargin;

/// Narrow enough to leave the middle of the bottom edge to the action buttons.
constexpr Vector2 kStatusSize{216, 66};
/// On a phone the corners belong to the thumbs.
Vector2 StatusOffset(float side) {
    // On a phone the plates flank the middle of the bottom edge: half of 216 plus 5 puts them 113
    // to either side, which leaves 10 between them. Elsewhere the sign turns round, since a plate
    // at the left edge (side -1) has to move right by the margin and one at the right edge has to
    // move left.
    return Application::IsPhone() ? Vector2(side * (kStatusSize.x / 2 + 5), 14) : Vector2(-side * kMargin, kMargin);
}

void AddRadar(ui::Node hud, PlayerControl& control) {
    constexpr float kSide = 140, kRim = 6;
    // The corner radius equals the whole side, which rounds the square into a circle.
    const auto face = hud.Fill("Radar", ui::kHudPanel, kSide)
                          .Size(kSide, kSide)
                          .Border({1, 1, 1, 0.35f}, 1.5f)
                          .At(ui::kTopLeft, {kMargin, -kMargin + 6});
    face.Fill("Ring", kClear, kSide).Size(kSide / 2, kSide / 2).Centered().Border(ui::kEdge);
    face.Fill("Across", ui::kEdge).Size(kSide, 1).Centered();
    face.Fill("Along", ui::kEdge).Size(1, kSide).Centered();
    // Sized in the radar's own units and then scaled to the face. Half of 140 less the rim of 6 is
    // 64, so a blip at Radar::kRadius from the centre is drawn 64 from it, just inside the border.
    // A new kRadius or kSide needs no other change.
    const auto disc = face.Group("Disc").Size(2 * Radar::kRadius, 2 * Radar::kRadius).Centered();
    disc.Object().SetLocalScale(Vector3((kSide / 2 - kRim) / Radar::kRadius));
    face.Icon(ui::Icon::Pointer, 15).Tint(ui::kAccent).Centered();

    auto& radar = face.Add<Radar>();
    radar.radar_Soldier = disc;
    // Taken at build time, so the camera rig has to exist already.
    radar.cameraTrans = control.cameraObj;
    AddPool({"RadarUnits", [](SceneObject& blip) {
                 // A drawing rather than a rounded box: dozens are shown at once, and a drawing is two triangles.
                 ui::Node(blip).Background(kWhite).Size(5, 5);
                 // Background has to come first, as it provides the Picture whose sprite is
                 // replaced here.
                 blip.Get<Picture>()->sprite = ui::SpriteOf(ui::Icon::Disc);
                 blip.Add<RadarUnit>();
             }});
}

ui::Node Plate(ui::Node parent, const char* name, float width, float height) {
    return parent.Fill(name, ui::kHudPanel, ui::kCornerRadius).Size(width, height);
}

/// An icon and a number, in a plate at the top of the screen.
ui::Node Counter(ui::Node hud, const char* name, ui::Icon icon, Color color, float x) {
    const auto plate = Plate(hud, name, 78, 32).At(ui::kTop, {x, -22}).Row(7).Aligned(Align::Center);
    plate.Icon(icon, 19).Tint(color);
    // Returns the number and not its plate, so that the controller's fields refer directly to the
    // text that changes.
    return plate.Text("0").FontSize(19).Bold();
}

void AddTopRow(ui::Node hud, PlayerControl& control) {
    // Unlike the two counters, the clock's text is not stored in the controller, nor is the
    // score's below.
    Plate(hud, "Clock", 112, 42)
        .At(ui::kTop, {0, -17})
        .Text("00:00")
        .FontSize(26)
        .Bold()
        .Stretch()
        .Aligned(Align::Center);
    // The offset follows from the widths: half the clock's 112, half the counter's 78 and a gap of
    // 6 give 56 + 39 + 6 = 101. A wider clock or counter needs a new offset here and for the
    // zombies.
    control.humanAmountUI = Counter(hud, "Humans", ui::Icon::Soldier, ui::kFriendly, -101);
    control.zombieAmountUI = Counter(hud, "Zombies", ui::Icon::Biohazard, ui::kDanger, 101);

    const auto score =
        Plate(hud, "Score", 104, 32).At(ui::kTopLeft, {kMargin + 18, -166}).Row(7).Aligned(Align::Center);
    score.Icon(ui::Icon::Star, 17).Tint(ui::kCaution);
    score.Text("0").Bold();

    const auto fps = hud.HudText("", ui::kCaptionSize).Named("Fps").At(ui::kTopLeft, {kMargin + 150, -18});
    // The component sits on the same object as the label it writes to.
    fps.Add<FpsDisplay>().fpsText = fps;
}

void AddSoldierStatus(ui::Node hud, PlayerControl& control) {
    const bool phone = Application::IsPhone();
    auto& status = hud.Add<SoldierStatus>();
    // Asked by weapon key when an icon is needed, so the status component does not depend on the
    // weapon art itself.
    status.iconOf = [](const std::string& key) { return Sprite(art::WeaponIcon(key)); };

    // The anchor and the sign given to StatusOffset belong together: -1 goes with the left corner
    // and 1 with the right. A mismatch would push the plate off the edge.
    const auto health = Plate(hud, "Health", kStatusSize.x, kStatusSize.y)
                            .At(phone ? ui::kBottom : ui::kBottomLeft, StatusOffset(-1))
                            .Hidden();
    health.Icon(ui::Icon::Health, 24).Tint(ui::kAccent).At(ui::kTopLeft, {14, -12});
    health.Text("100").Named("PlayerHP").FontSize(30).Bold().Size(160, 36).At(ui::kTopLeft, {46, -6});
    status.healthBar = health.Bar("Bar", ui::kText, {kStatusSize.x - 28, 9});
    // Bar returns the part kept as healthBar, while its track is a separate child, fetched by name
    // to be placed. The lookup therefore has to follow the call to Bar.
    health["BarTrack"].At(ui::kBottom, {0, 11});
    // The controller gets the whole plate, although the child that shows the number is the one
    // named PlayerHP.
    control.playerHP = health;

    const auto gun = Plate(hud, "Gun", kStatusSize.x, kStatusSize.y)
                         .At(phone ? ui::kBottom : ui::kBottomRight, StatusOffset(1))
                         .Hidden();
    status.weaponIcon = gun.Image().Size(96, 48).At(ui::kMidLeft, {8, 0});
    gun.Text("").Named("Ammo").FontSize(28).Bold().Size(100, 36).At(ui::kTopRight, {-12, -6}).Aligned(Align::End);
    status.weaponName = gun.Caption("").Size(100, 20).At(ui::kBottomRight, {-12, 6}).Aligned(Align::End);
}

void AddMessages(ui::Node canvas, ui::Node hud, PlayerControl& control) {
    // Hung on the canvas and not on the soldier's layer, so hiding that layer leaves announcements
    // visible. It starts at zero opacity with an empty text.
    const auto attention = canvas.HudText("", 24)
                               .Named("Attention")
                               .Size(860, 36)
                               .At(ui::kTop, {0, -100})
                               .Aligned(Align::Center)
                               .Tint(ui::kCaution)
                               .Fadable(0);
    attention.Add<WordsAlpha>();
    control.attention = attention;

    const auto row = hud.AddRow("Hint", 8).At(ui::kBottom, {0, 120}).Aligned(Align::Center);
    // The same pair of fade and display component as on the general buttons, so the hint comes and
    // goes with them.
    row.Fadable().Add<ControlUIDisplay>();
    auto& hint = row.Add<PlayHint>();
    // The key's picture starts hidden and the label empty, so the row shows nothing until the hint
    // is filled in.
    hint.aimKey = row.KeyHint(Input::BoundKey("Aim")).Hidden();
    hint.label = row.HudText("");
}

}  // namespace

void AddReadouts(ui::Node canvas, PlayerControl& control) {
    const auto hud = canvas.Layer("SoldierUI");
    AddRadar(hud, control);
    AddTopRow(hud, control);
    AddSoldierStatus(hud, control);
    AddMessages(canvas, hud, control);
    // The registry keeps this count of AI soldiers for a commander, a role that nobody is given.
    canvas.Group("CommanderUI").Hidden().Group("Base").Group("Current").Text("").Named("Value");
}

// At twice the size, because the unit that takes one halves it.
void AddNamePool() {
    // The pivot at the bottom makes the column stand on its position and grow upwards, so the
    // marker stays next to the soldier whatever the height of the text above it.
    AddPool({"PlayerNameUI", [](SceneObject& object) {
                 const auto column = ui::Node(object).Pivot(ui::kBottom).Column(0).Aligned(Align::Center);
                 auto& name = column.Add<PlayerNameUI>();
                 name.playerName = column.HudText("", 2 * ui::kSmallestSize).Aligned(Align::Center);
                 // The least size is doubled along with the size. Left at the single value, it
                 // would let a long name shrink to half of what is intended.
                 name.playerName->minFontSize = 2 * ui::kSmallestSize;
                 name.playerIcon = column.Icon(ui::Icon::Marker, 22);
                 // The three colours are set for each pooled item, because the component picks
                 // among them itself.
                 name.whiteColor = ui::kText;
                 name.yellowColor = ui::kCaution;
                 name.redColor = ui::kDanger;
             }});
}

}  // namespace content

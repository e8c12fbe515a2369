// Markers are shown at half their size, so their measures here are doubled.

#include "content/director/markers.h"

#include "content/combat/pools.h"
#include "content/sounds/sounds.h"
#include "content/ui/ui.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "frontend/effects/result_ui_effect.h"
#include "player/squad_health_bars.h"

namespace content {
namespace {

constexpr Color kRescueGreen = Color::Hex(0x4dff7a);

ui::Node Badge(ui::Node marker, std::string name, ui::Icon icon, Color rim, float side = 76) {
    const auto badge =
        marker.Group(std::move(name)).Size(side, side).Background(ui::kHudPanel, side / 2).Border(rim, 4);
    badge.Icon(icon, side * 0.6f).Centered();
    return badge;
}

/// A marker is shown at half its size: its texts must not shrink below twice the least size.
ui::Node MarkerText(ui::Node marker, float fontSize) {
    const auto text = marker.HudText("", fontSize).Aligned(Align::Center);
    text.Get<Label>().minFontSize = 2 * ui::kSmallestSize;
    return text;
}

ui::Node MarkerColumn(SceneObject& object) {
    return ui::Node(object).Size(420, 0).Pivot(ui::kBottom).Fadable().Column(8).Aligned(Align::Center);
}

/// How far off the objective is, as the last line of its marker.
void DistanceLine(ui::Node marker) { MarkerText(marker, 2 * ui::kSmallestSize).Named("Distance"); }

void BuildCaptureMarker(SceneObject& object) {
    auto marker = MarkerColumn(object);
    Badge(marker, "Badge", ui::Icon::Flag, ui::kAccent);
    MarkerText(marker, 36).Named("CapturingUI");
    marker.Bar("Progress", ui::kAccent, {180, 10});
    DistanceLine(marker);
}

// The evacuation point shows a badge of its own.
void BuildGateMarker(SceneObject& object) {
    auto marker = MarkerColumn(object);
    Badge(marker, "Badge", ui::Icon::Gate, ui::kAccent);
    Badge(marker, "EvacuationBadge", ui::Icon::Helicopter, kRescueGreen, 96).Hidden()["Icon"].Tint(kRescueGreen);
    MarkerText(marker, 36).Named("Text");
    DistanceLine(marker);
}

ui::Node HealthBar(SceneObject& object, Color color) {
    // The pivot lies below the bar, which so clears the head of a unit whose chest it is placed on.
    auto marker = ui::Node(object).Size(300, 56).Pivot({0.5f, -0.9f}).Fadable();
    marker.Bar("HP", color, {110, 10});
    marker["HPTrack"].At(ui::kBottom);
    return marker;
}

void BuildZombieBar(SceneObject& object) {
    const auto name =
        MarkerText(HealthBar(object, ui::kDanger), 2 * ui::kSmallestSize).Named("Name").Width(300).At(ui::kTop);
    object.Add<ZbHpUIDisplay>().nameText = name;
}

}  // namespace

void BuildMarkerPools() {
    AddPool({"CheckPointUI", BuildCaptureMarker});
    AddPool({"GateUI", BuildGateMarker});
    AddPool({"ZombieNorHP", BuildZombieBar});
    AddPool({"CaptainUI", [](SceneObject& object) { HealthBar(object, ui::kFriendly); }});
}

SceneObject& BuildWaveBanner(std::string name, std::string_view sound) {
    auto banner =
        ui::Node(*Scene::Find("/Player/Canvas/Banners")).Group(std::move(name)).Size(620, 84).At(ui::kCenter, {0, 170});
    banner.Background(ui::kPanel.WithAlpha(0.8f), 0).Hidden();
    for (const Vector2& side : {ui::kMidLeft, ui::kMidRight}) banner.Fill("Edge", ui::kAccent).Size(6, 84).At(side);
    auto& text = banner.Text("").Stretch(14).FontSize(ui::kTitleSize).Bold().Aligned(Align::Center).Get<Label>();
    text.upperCase = true;
    text.tracking = 0.08f;
    banner.Fill("Image", kWhite).Stretch();
    banner.Add<ResultUIEffect>();
    auto& horn = banner.Add<AudioSource>();
    horn.clip = Sound(sound);
    horn.positional = false;
    horn.playOnEnable = true;
    return banner.Object();
}

}  // namespace content

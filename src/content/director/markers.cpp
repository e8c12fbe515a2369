// Markers are shown at half their size, so their measures here are doubled.

#include "content/director/markers.h"

#include "content/combat/pools.h"
#include "content/sounds/sounds.h"
#include "content/ui/ui.h"
#include "director/squads/ai_group.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "frontend/effects/result_ui_effect.h"

namespace content {
namespace {

/// An icon on a disc, above a line of text.
ui::Node ObjectiveMarker(SceneObject& object, ui::Icon icon, std::string captionName) {
    auto marker = ui::Node(object).Size(420, 0).Pivot(ui::kBottom).Fadable().Column(8).Aligned(Align::Center);
    // A corner radius of 38 is half of the 76 wide square, which makes it a disc.
    marker.Group("Badge").Size(76, 76).Background(ui::kHudPanel, 38).Border(ui::kAccent, 4).Icon(icon, 46).Centered();
    // The caller chooses the name because other code finds the label by it: Gate looks for "Text",
    // so renaming it in one place alone would break the countdown caption.
    marker.HudText("", 36).Named(std::move(captionName)).Aligned(Align::Center);
    return marker;
}

void BuildCaptureMarker(SceneObject& object) {
    // On screen the bar measures 90 by 5.
    ObjectiveMarker(object, ui::Icon::Flag, "CapturingUI").Bar("Progress", ui::kAccent, {180, 10});
}

void BuildGateMarker(SceneObject& object) { ObjectiveMarker(object, ui::Icon::Gate, "Text"); }

ui::Node HealthBar(SceneObject& object, Color color) {
    // The pivot lies below the bar, which so clears the head of a unit whose chest it is placed on.
    auto marker = ui::Node(object).Size(300, 56).Pivot({0.5f, -0.9f}).Fadable();
    marker.Bar("HP", color, {110, 10});
    // Keeps the bar at the foot of the 56 high box, which leaves the space above it free for a
    // name.
    marker["HPTrack"].At(ui::kBottom);
    return marker;
}

// Adds a name above the common bar and hands that label to the display component, so the component
// need not search for it.
void BuildZombieBar(SceneObject& object) {
    const auto name =
        HealthBar(object, ui::kDanger).HudText("", 30).Named("Name").Width(300).Aligned(Align::Center).At(ui::kTop);
    object.Add<ZbHpUIDisplay>().nameText = name;
}

}  // namespace

// The names are the keys by which the pools are asked for a marker, as Gate does with "GateUI".
// "CaptainUI" is the plain health bar in the friendly colour, without a name.
void BuildMarkerPools() {
    AddPool({"CheckPointUI", BuildCaptureMarker});
    AddPool({"GateUI", BuildGateMarker});
    AddPool({"ZombieNorHP", BuildZombieBar});
    AddPool({"CaptainUI", [](SceneObject& object) { HealthBar(object, ui::kFriendly); }});
}

SceneObject& BuildWaveBanner(std::string name, std::string_view sound) {
    // The player's canvas must be in the scene before this call, as the result of the search is
    // dereferenced at once.
    auto banner =
        ui::Node(*Scene::Find("/Player/Canvas")).Group(std::move(name)).Size(620, 84).At(ui::kCenter, {0, 170});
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
    // The banner was hidden before this source was added, so the horn sounds when the banner is
    // shown and not when it is built.
    horn.playOnEnable = true;
    return banner.Object();
}

}  // namespace content

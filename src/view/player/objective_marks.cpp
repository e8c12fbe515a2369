/*
 * Shows the local player the objectives: markers for capture points and gates, and a line of news.
 * A marker is taken at the start unless its objective is already removed, and released when
 * `removedHere` is raised or the component is destroyed. In between, each late frame places it and
 * fills in its caption and distance while the objective is active. News does not depend on the
 * markers: it arrives by its own signal, sets one line of text and plays a sound.
 */
#include "player/objective_marks.h"

#include "combat/sound_effects.h"
#include "director/checkpoint/check_point.h"
#include "director/evacuation/gate.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "frontend/effects/words_alpha.h"
#include "frontend/languages.h"
#include "frontend/line.h"

namespace {

constexpr Vector3 kGateMarkerPlace{0, 2, 0};

Line LineOf(ObjectiveNews news) {
    switch (news) {
        case ObjectiveNews::PointCaptured: return Line::PointCaptured;
        case ObjectiveNews::FallBack: return Line::FallBack;
        case ObjectiveNews::FallBackToEvacuation: return Line::FallBackToEvacuation;
    }
    // Reached only for a value outside the cases above.
    return Line::PointCaptured;
}

}  // namespace

void CheckPointMark::OnWake() {
    point = Object().Get<CheckPoint>();
    if (point) point->removedHere.Add(*this, [this] { marker.Release(); });
}

void CheckPointMark::OnStart() {
    if (point && !point->IsRemoved()) marker.Take("CheckPointUI", "/Player/Canvas/BaseUI");
}

// After the point has taken its place for this frame.
void CheckPointMark::OnLateFrame() {
    if (!point) return;
    const bool open = point->hasActived && point->percent < CheckPoint::kTaken && !point->IsRemoved();
    // Comes before the early return, since the marker must also be told when the point is no
    // longer open.
    marker.ShowAtEdge(Position(), open);
    if (!marker || !open) return;
    const int percent = point->percent;
    const std::string& caption = TextOf(Line::CaptureMarker);
    // At 0 percent the caption stands alone; at 40 it is followed by "40%".
    marker.Part<Label>("CapturingUI")->text = percent > 0 ? fmt::format("{} {}%", caption, percent) : caption;
    marker.Part<Picture>("Progress")->fillAmount = static_cast<float>(percent) / CheckPoint::kTaken;
    marker.ShowDistance(Position());
}

void GateMark::OnWake() {
    gate = Object().Get<Gate>();
    if (gate) gate->removedHere.Add(*this, [this] { marker.Release(); });
}

void GateMark::OnStart() {
    if (gate && !gate->IsRemoved()) marker.Take("GateUI", "/Player/Canvas/BaseUI");
}

// After the gate has taken its place for this frame.
void GateMark::OnLateFrame() {
    if (!gate) return;
    const bool active = gate->hasActived, evacuationPoint = gate->evacuationPoint;
    // The marker sits two units above the gate, while the distance below is measured to the gate
    // itself.
    marker.ShowAtEdge(Position() + kGateMarkerPlace, active);
    if (!marker || !active) return;
    const Line caption = evacuationPoint ? Line::EvacuationClock : Line::GateClock;
    marker.Part<Label>("Text")->text = fmt::format("{} {}s", TextOf(caption), *gate->timeRemain);
    // Exactly one of the two badges is on.
    marker.Part<Widget>("Badge")->Object().SetActive(!evacuationPoint);
    marker.Part<Widget>("EvacuationBadge")->Object().SetActive(evacuationPoint);
    marker.ShowDistance(Position());
}

void ObjectiveNewsLine::OnWake() { objectiveNewsRaised.Add(*this, &ObjectiveNewsLine::Show); }

void ObjectiveNewsLine::Show(ObjectiveNews news) {
    if (const auto attention = Scene::Find("/Player/Canvas/Attention")) {
        attention->Get<Label>()->text = TextOf(LineOf(news));
        attention->Get<WordsAlpha>()->Run();
    }
    // Outside the condition, so the sound plays even where the canvas has no line for the text.
    SoundEffects::singleton->PlaySoundEffect("captured");
}

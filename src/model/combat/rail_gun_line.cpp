/*
 * Spawns a beam on the host and draws it on each peer between two synced ends. `OnStart` picks an
 * offset for each point; `OnFrame` then lays the points out again, widens the zigzag and fades the
 * colour until the host destroys the object.
 */
#include "combat/rail_gun_line.h"

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "match/data_base.h"

namespace {

constexpr auto kLifeTime = 2.5s;
constexpr float kFadePerSecond = 0.5f;
constexpr float kWideningPerFrame = 0.05f;

RandomSource looks(1);

}  // namespace

void RailGunLine::Draw(const Template& beam, Vector3 from, Vector3 to) {
    RailGunLine& line = *net::Spawn(beam).Get<RailGunLine>();
    line.startPos = from;
    line.endPos = to;
}

void RailGunLine::OnStart() {
    const Vector3 side(Normalized(looks.InsideUnitCircle()), 0);
    lrDirections.resize(Object().Get<LineRenderer>()->points.size());
    // All points share one direction with a z of 0, so once turned along the beam they stray
    // across it, not lengthwise.
    for (Vector3& offset : lrDirections) offset = side * looks.Range(minOffset, maxOffset);
    if (IsServer()) Object().Destroy(kLifeTime);
}

void RailGunLine::OnFrame() {
    LineRenderer& line = *Object().Get<LineRenderer>();
    // Read anew each frame, because `Draw` sets the ends only after the spawn.
    line.points.front() = startPos;
    line.points.back() = endPos;
    if (!DataBase::dataBaseScript->gameServer) {
        const Quaternion alongBeam = LookRotation(*endPos - *startPos);
        // Grows by frames, not by time: at the 20th step, 1 + 0.05 * 20 doubles the first offsets.
        const float width = 1 + kWideningPerFrame * static_cast<float>(offsetFactor++);
        const std::size_t last = line.points.size() - 1;
        // Leaves both ends in place; with two points it does not run at all.
        for (std::size_t i = 1; i < last; ++i) {
            line.points[i] =
                Lerp(*startPos, *endPos, static_cast<float>(i) / last) + alongBeam * lrDirections[i] * width;
        }
    }
    // At a `fadeSpeed` of 1, a full alpha of 1 is gone after two seconds, before the object is.
    line.startColor.a = MoveTowards(line.startColor.a, 0, kFadePerSecond * fadeSpeed * Clock::Delta());
    line.endColor = line.startColor;
}

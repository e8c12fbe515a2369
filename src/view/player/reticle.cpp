/*
 * Throws the red dot, widens the cross hair and shows the hit marker, then eases each back frame
 * by frame. Kick and ShowHit only set a starting state; OnFrame does the rest, measured against
 * the scales and colour that OnStart saved, so OnStart has to run before either.
 */
#include "player/reticle.h"

#include "engine/math/random.h"
#include "engine/ui/picture.h"

namespace {

constexpr float kKickedScale = 1.5f;
/// The red dot is thrown between these distances for each degree of recoil.
constexpr int kNearestThrow = 5, kFarthestThrow = 8;
constexpr float kReturnRate = 5;

constexpr float kFreshHit = 1.2f, kSmallestHit = 0.8f, kHitDecay = 0.05f;
constexpr float kHitColorRate = 2;

RandomSource chance(0xD07);

}  // namespace

void Reticle::OnStart() {
    crossHairOriginScale = crossHair->LocalScale();
    hitmarkOriginScale = hitmarkerUI->Object().LocalScale();
    hitmarkDefaultColor = hitmarkerUI->color;
}

void Reticle::Kick(int recoil) {
    const float angle = Radians(static_cast<float>(chance.Range(0, 360)));
    // A recoil of 3 throws the dot between 15 and 24 units.
    const auto range = static_cast<float>(chance.Range(kNearestThrow * recoil, kFarthestThrow * recoil));
    redPoint->Get<Widget>()->offset = Vector2(std::cos(angle), std::sin(angle)) * range;
    redPointTimeOrigin = Clock::Now();
    crossHair->SetLocalScale(crossHairOriginScale * kKickedScale);
}

void Reticle::ShowHit(bool isHeadshot) {
    hitmarkScaleFactor = kFreshHit;
    if (isHeadshot) hitmarkerUI->color = kWhite;
}

void Reticle::OnFrame() {
    RedPointReturn();
    CrossHairReturn();
    HitmarkerReturn();
}

void Reticle::RedPointReturn() {
    Vector2& offset = redPoint->Get<Widget>()->offset;
    // The share grows with the time since the kick, 0.5 after 0.1 s and 1 after 0.2 s, and applies
    // to what the last frame left.
    offset = Lerp(offset, Vector2(0), (Clock::Now() - redPointTimeOrigin) * kReturnRate);
}

void Reticle::CrossHairReturn() {
    crossHair->SetLocalScale(Lerp(crossHair->LocalScale(), crossHairOriginScale, Clock::Delta() * kReturnRate));
}

void Reticle::HitmarkerReturn() {
    if (hitmarkScaleFactor <= 0) return;
    // The marker shrinks from 1.2 to about 0.8 and then holds its size until the factor reaches 0.
    if (hitmarkScaleFactor > kSmallestHit) hitmarkerUI->Object().SetLocalScale(hitmarkOriginScale * hitmarkScaleFactor);
    hitmarkScaleFactor = std::max(hitmarkScaleFactor - kHitDecay, 0.f);
    // The last frame sets the default colour in full, so a headshot's white does not carry over to
    // the next hit.
    hitmarkerUI->color =
        Lerp(hitmarkerUI->color, hitmarkDefaultColor, hitmarkScaleFactor > 0 ? Clock::Delta() * kHitColorRate : 1);
    hitmarkerUI->Object().SetActive(hitmarkScaleFactor > 0);
}

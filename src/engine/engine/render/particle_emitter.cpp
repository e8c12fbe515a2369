/*
 * Simulates and draws the particles of one emitter. `Play` only arms it; `Animate` then runs
 * `Step`, which moves the living particles, removes the expired and emits new ones, and `Submit`
 * turns what is left into sprites or meshes without changing it. `Step` and `Emit` both pass
 * particles through `Include`, which keeps the bounds that `Submit` culls by. With `localSpace`
 * positions are relative to the object and `Submit` places them; otherwise they are world
 * positions.
 */
#include "engine/render/particle_emitter.h"

#include "engine/math/random.h"
#include "engine/render/draw_list.h"

namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kLongestPrewarm = 20;

// Shared by the emitters, so what one draws shifts what the next one gets.
RandomSource chance(0x5EED);

float Draw(Spread spread) { return chance.Range(spread.low, spread.high); }

Vector3 WithinCone(Vector3 axis, float halfAngle) {
    // Drawing the cosine evenly, not the angle, covers the cap of the sphere evenly. A half angle
    // of 0 gives exactly the axis, 180 the whole sphere.
    const float along = chance.Range(std::cos(Radians(halfAngle)), 1.f), around = chance.Range(0.f, 2 * kPi);
    const float across = std::sqrt(std::max(0.f, 1 - along * along));
    return FromToRotation(kForward, axis) * Vector3(across * std::cos(around), across * std::sin(around), along);
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : settings(std::move(settings)) {}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    Clear();
    // Without this, an emitter with `playOnEnable` off would resume what it was doing when it was
    // disabled.
    playing = false;
    if (playOnEnable) Play();
}

// Nothing is emitted before the next picture, by when the caller has placed the object.
void ParticleEmitter::Play() {
    // Living particles stay, so playing again adds a new burst to them. A delay of 2 starts
    // `playTime` at -2.
    playing = true;
    started = false;
    playTime = -settings.delay;
    owed = 0;
}

void ParticleEmitter::Clear() {
    particles.clear();
    spread = {};
    reach = 0;
}

void ParticleEmitter::Include(const Particle& particle) {
    spread.Add(particle.position);
    const float streak =
        settings.facing == ParticleFacing::Velocity ? Length(particle.velocity) * std::abs(settings.stretch) : 0;
    // The largest the particle can become, not its present size: size 0.2 with growth 3 gives 0.6,
    // and a speed of 10 with stretch 0.03 adds 0.3.
    reach = std::max(reach, std::abs(particle.size) * std::max(1.0f, std::abs(settings.growth)) + streak);
}

void ParticleEmitter::Animate(float seconds) {
    // Simulates one lifetime in coarse steps, about 10 for a lifetime of 1 s and at most about
    // 200, because of the cap.
    if (playing && !started && settings.prewarm)
        for (float warmed = 0; warmed < std::min(settings.lifetime.high, kLongestPrewarm); warmed += kPrewarmStep)
            Step(kPrewarmStep);
    Step(seconds);
}

void ParticleEmitter::Step(float seconds) {
    const Vector3 pull = settings.wind + kDown * settings.gravity;
    const Vector3 acceleration = settings.localSpace ? Object().DirectionToLocal(pull) : pull;
    // Exponential decay makes the loss independent of the step length: two steps of 0.25 s keep as
    // much speed as one of 0.5 s.
    const float kept = std::exp(-settings.drag * seconds);
    spread = {};
    reach = 0;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        Include(particle);
    }
    // These were still counted in the bounds, which can only make the culling looser.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Stopping ends emission alone; the loop above still lets the remaining particles live out
    // their time.
    if (!playing) return;
    playTime += seconds;
    if (playTime < 0) return;
    const Vector3 position = Position();
    // The first position has no predecessor, so it becomes its own; otherwise the trail would
    // start at a place left over from an earlier play.
    if (!started) {
        started = true;
        lastPosition = position;
        Emit(settings.burst, position, position);
    }
    // The fraction is carried over: at 30 per second and steps of 0.05 s, 1.5 are owed, so 1 is
    // emitted now and 2 in the next step.
    owed += settings.rate * seconds;
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due, lastPosition, position);
    lastPosition = position;
    // Without a rate, the burst was all there is.
    if (settings.rate <= 0 || (settings.duration > 0 && playTime >= settings.duration)) playing = false;
}

// Spread along the way from `from` to `to`, so that a fast emitter leaves an even trail.
void ParticleEmitter::Emit(int count, Vector3 from, Vector3 to) {
    const float scale = Object().Scale().x;
    // Local particles get the object's rotation in `Submit`; applying it here too would turn them
    // twice.
    const Quaternion rotation = settings.localSpace ? kNoRotation : Rotation();
    for (int i = 0; i < count && std::ssize(particles) < settings.maxParticles; ++i) {
        const Vector3 inBox{chance.Range(-1.f, 1.f), chance.Range(-1.f, 1.f), chance.Range(-1.f, 1.f)};
        const Vector3 offset = chance.InsideUnitSphere() * settings.radius + inBox * settings.box;
        // With a count of 4 the shares are 0.25, 0.5, 0.75 and 1. The start is left out because
        // the previous step ended there.
        const Vector3 origin = settings.localSpace ? kZero : Lerp(from, to, (i + 1.f) / count);
        // The least lifetime keeps the division by it in `Submit` from being one by 0.
        particles.push_back(
            {.position = origin + rotation * offset * scale,
             .velocity = rotation * WithinCone(settings.direction, settings.cone) * Draw(settings.speed) * scale,
             .age = 0,
             .lifetime = std::max(Draw(settings.lifetime), 0.001f),
             .size = Draw(settings.size) * scale,
             .rotation = Draw(settings.rotation),
             .spin = Draw(settings.spin)});
        Include(particles.back());
    }
}

bool ParticleEmitter::Submit(DrawList& list) {
    if (particles.empty()) return false;
    const View& view = list.view;
    const Vector3 origin = settings.localSpace ? Position() : kZero;
    const Quaternion frame = settings.localSpace ? Rotation() : kNoRotation;
    // One test for the whole cloud before any particle is looked at.
    if (!view.Sees(origin + frame * spread.Center(), spread.Radius() + reach)) return false;
    const Quaternion plane = settings.facing == ParticleFacing::Emitter ? Rotation()
                             : settings.facing == ParticleFacing::Up    ? Euler(90, 0, 0)
                                                                        : view.rotation;
    const Vector3 planeRight = plane * kRight, planeUp = plane * kUp;
    list.BeginSprites({.texture = &settings.texture,
                       .additive = settings.blend == Blend::Additive,
                       .lit = settings.lit,
                       .distance = Distance(Position(), view.eye)});

    bool inView = false;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Eases out: at half its life a particle has done 0.75 of its growth, so with growth 3 it
        // is 2.5 times as wide.
        const float size = particle.size * Lerp(1, settings.growth, life * (2 - life));
        const Vector3 center = origin + frame * particle.position;
        const Vector3 streak =
            settings.facing == ParticleFacing::Velocity ? frame * particle.velocity * settings.stretch : kZero;
        if (!view.Sees(center, size + Length(streak))) continue;
        inView = true;
        Color color = Lerp(settings.color, settings.endColor, life);
        if (life < settings.fadeIn) color.a *= life / settings.fadeIn;

        if (settings.mesh) {
            // The lifetime stays fixed in flight, so it serves as a constant third angle that sets
            // particles of different lifetimes apart.
            Matrix4 matrix =
                glm::mat4_cast(Euler(particle.rotation, particle.rotation * 0.7f, particle.lifetime * 1000)) * size;
            matrix[3] = Vector4(center, 1);
            list.Add({.mesh = &settings.mesh,
                      .material = Material::Plain().get(),
                      .matrix = matrix,
                      .tint = color,
                      .center = center,
                      .radius = size * 2});
        } else if (settings.facing == ParticleFacing::Velocity) {
            // Perpendicular to the streak and to the line of sight, so the sprite turns about its
            // streak to face the eye.
            const Vector3 across = Normalized(Cross(streak, center - view.eye));
            const Vector3 along = Normalized(Cross(center - view.eye, across));
            list.AddSprite(center, (along * size + streak) / 2.f, across * size / 2.f, color);
        } else {
            const float sine = std::sin(Radians(particle.rotation)) * size / 2,
                        cosine = std::cos(Radians(particle.rotation)) * size / 2;
            list.AddSprite(center, planeRight * cosine + planeUp * sine, planeUp * cosine - planeRight * sine, color);
        }
    }
    return inView;
}

/*
 * Simulates short-lived particles in local space and draws each as a square quad. Update feeds
 * frame time to Simulate, which moves the living, removes the expired and then emits, so new
 * particles start at the pivot with age 0. Colour and size are not stored but worked out from age
 * on each draw.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/ui_field_codecs.h"

#include <cmath>
#include <numbers>

namespace engine {

void ParticleEmitter::Describe(Fields<ParticleEmitter>& f) {
    f.field("rate", &ParticleEmitter::rate)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("speed", &ParticleEmitter::speed)
        .field("direction", &ParticleEmitter::direction)
        .field("spread", &ParticleEmitter::spread)
        .field("gravity", &ParticleEmitter::gravity)
        .field("startColor", &ParticleEmitter::startColor)
        .field("endColor", &ParticleEmitter::endColor)
        .field("startSize", &ParticleEmitter::startSize)
        .field("endSize", &ParticleEmitter::endSize)
        .field("sprite", &ParticleEmitter::sprite)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .field("emitting", &ParticleEmitter::emitting)
        .method("Play", &ParticleEmitter::Play)
        .method("Stop", &ParticleEmitter::Stop)
        .method("Clear", &ParticleEmitter::Clear);
}

// Replaces the base Submit rather than SubmitPass, which is why no outline copies appear. The
// quads share one placement, so moving the object carries its living particles along.
void ParticleEmitter::Submit(DrawList& list, const DrawContext& context) const {
    QuadCommand quad;
    if (sprite) {
        quad.texture = sprite->texturePath;
        quad.pixels = sprite->rect;
    }
    quad.placement = {rectTransform()->LocalToWorld(), context.screenOrigin};
    for (const Particle& p : particles_) {
        const float size = ParticleSize(p);
        quad.local = {p.position.x - size / 2, p.position.y - size / 2, size, size};
        quad.color = ParticleColorUnder(p, context.color);
        list.AddQuad(quad);
    }
}

void ParticleEmitter::Update() {
    Simulate(Time::deltaTime());
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (auto& p : particles_) {
        p.age += seconds;
        // Velocity changes before position: from rest, gravity -10 over 0.1 seconds gives velocity
        // -1 and a move of -0.1 in the same step.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting) return;
    // Fractions carry over between steps: at rate 10 and 0.016 seconds each adds 0.16, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    pending_ += rate * seconds;
    int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleEmitter::Emit(int count) {
    // Particles beyond maxParticles are dropped, not postponed, as Simulate has already taken them
    // off pending_.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Half the spread lies on either side: direction 90 with spread 60 gives angles between 60
        // and 120.
        float angle = direction + Random::Range(-spread / 2, spread / 2);
        float r = angle * std::numbers::pi_v<float> / 180.0f;
        Particle p;
        p.velocity = Vector2{std::cos(r), std::sin(r)} * speed;
        // Copied at birth, so a later change of lifetime affects only new particles.
        p.lifetime = lifetime;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Clear() {
    particles_.clear();
    pending_ = 0;
}

Color ParticleEmitter::ParticleColor(const Particle& p) const {
    return ParticleColorUnder(p, finalColor());
}

Color ParticleEmitter::ParticleColorUnder(const Particle& p, Color final) const {
    return Color::Lerp(startColor, endColor, p.life()) * final;
}

float ParticleEmitter::ParticleSize(const Particle& p) const {
    return startSize + (endSize - startSize) * p.life();
}

} // namespace engine

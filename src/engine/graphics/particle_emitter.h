#pragma once
// A small 2D particle emitter: `rate` particles a second leave the object's pivot at
// `speed` units a second within `spread` degrees of `direction`, live `lifetime`
// seconds and fade from the start to the end colour and size. Particles live in the
// emitter's local space; each is drawn as a square of the sprite (an outline is not drawn).
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace engine {

struct Particle {
    Vector2 position; // local to the emitter
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float life() const { return lifetime > 0 ? age / lifetime : 1; } // 0 born .. 1 dying
};

class ParticleEmitter : public Graphic {
public:
    float rate = 10;
    float lifetime = 1;
    float speed = 50;
    float direction = 90; // degrees, counter-clockwise from +x
    float spread = 360;   // degrees around the direction
    Vector2 gravity{0, 0};
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 10;
    float endSize = 10;
    SpriteRef sprite;
    int maxParticles = 500;
    bool emitting = true;

    static void Describe(Fields<ParticleEmitter>& f);
    ParticleEmitter() { raycastTarget = false; }
    void Update() override;

    // Advances `seconds`: ages, moves and retires particles, emits new ones while emitting.
    void Simulate(float seconds);
    void Emit(int count);
    void Play() { emitting = true; }
    void Stop() { emitting = false; }
    void Clear();

    const std::vector<Particle>& particles() const { return particles_; }
    // Colour (x the graphic's final colour) and size of a particle as drawn now.
    Color ParticleColor(const Particle& p) const;
    float ParticleSize(const Particle& p) const;

    void Submit(DrawList& list, const DrawContext& context) const override;

private:
    Color ParticleColorUnder(const Particle& p, Color final) const;
    std::vector<Particle> particles_;
    float pending_ = 0;
};

} // namespace engine

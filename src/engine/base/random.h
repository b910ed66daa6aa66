#pragma once
// The engine's seedable random source. Range(int, int) excludes its upper bound, as the
// game's shuffle expects.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    // An integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();

private:
    std::uint64_t s_[4];
};

// The running engine's source.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static RandomSource& Source();
};

} // namespace engine

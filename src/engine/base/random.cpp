/*
 * Turns a 64-bit seed into four state words and draws integers and floats from them. Each draw
 * advances the state, so the order and number of calls decide what later calls return. The static
 * Random methods forward to one source kept in the current run's state.
 */
#include "engine/base/random.h"

#include "engine/base/run_state.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    // Advances the caller's x, so repeated calls give different words.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    // k must be 1 to 63; a shift by 64 bits is undefined.
    return (x << k) | (x >> (64 - k));
}
// The game's sequence, one per run (tweens and others keep their own sources).
struct GameRandom {
    // Starts from the default seed, 1, until InitState() is called.
    RandomSource source;
};
RandomSource& RunSource() {
    return Run<GameRandom>().source;
}
} // namespace

void RandomSource::Seed(std::uint64_t seed) {
    // Consecutive outputs of SplitMix differ, so the four words cannot all be zero, a state the
    // generator would never leave.
    std::uint64_t x = seed;
    for (auto& s : s_)
        s = SplitMix(x);
}

// xoshiro256**: fast, and the same sequence on every platform for a seed.
std::uint64_t RandomSource::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    // For Range(5, 11) the span is 6, so a draw of 20 leaves 2 and returns 7.
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float RandomSource::Value() {
    // The top 24 bits divided by their largest value, 16777215, so both 0 and 1 can occur.
    return static_cast<float>((NextU64() >> 40) / double((1ull << 24) - 1));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

void Random::InitState(std::uint64_t seed) {
    RunSource().Seed(seed);
}
int Random::Range(int min, int max) {
    return RunSource().Range(min, max);
}
float Random::Range(float min, float max) {
    return RunSource().Range(min, max);
}
float Random::value() {
    return RunSource().Value();
}
RandomSource& Random::Source() {
    return RunSource();
}

} // namespace engine

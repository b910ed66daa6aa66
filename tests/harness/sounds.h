#pragma once
// Sounds for tests: a WAV file of a tone, written as content.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace testing_support {

// A mono 16-bit WAV of a 440 Hz tone at 22050 Hz.
inline std::string SineWav(float seconds) {
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds),
                        bytes = samples * 2;
    std::string out;
    auto u32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
    return out;
}

} // namespace testing_support

#pragma once
// Flags of the build flavour, fixed when the build is made. The Android store behaviour reads
// the three store flags.

namespace game {

class Version {
public:
    static constexpr bool IsTest = false;
    static constexpr bool IsShowFPS = false;
    static constexpr bool IsXiaoMi = true;
    static constexpr bool IsOppo = false;
    static constexpr bool IsVivo = false;
};

} // namespace game

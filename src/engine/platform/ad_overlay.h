#pragma once
// The stand-in for an advertisement: a screen over everything for a few real seconds,
// which then reports through its callback and goes away.
#include "engine/core/component.h"

#include <functional>
#include <string>

namespace engine {

class AdOverlay : public Behaviour {
public:
    // Shows `caption` for `seconds` of real time, then calls `done`. Without a running
    // engine `done` runs at once.
    static void Show(const std::string& caption, float seconds, std::function<void()> done);

    void Update() override;

private:
    void Build(const std::string& caption);
    std::function<void()> done_;
    float seconds_ = 1;
    double shownAt_ = -1;
};

} // namespace engine

#pragma once
// The end screen's three-digit star counter: it starts from the stars shown by the last end
// screen and counts one up with each star the screen shows. Each digit is a strip of thirteen
// cells (a blank, then 0 to 9, then blanks) that jumps to the cell of its digit; past 999 it
// stays at 999.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <cstdint>

namespace engine {
class RectTransform;
template <class T> class Fields;
} // namespace engine

namespace game {

class StarsCounterManager : public engine::Behaviour {
public:
    // The hundreds, tens and units strips.
    engine::Ref<engine::RectTransform> firstDigit;
    engine::Ref<engine::RectTransform> secondDigit;
    engine::Ref<engine::RectTransform> thirdDigit;
    std::int32_t starsCount = 0;

    static constexpr int cells = 13;
    static constexpr int maxShown = 999;

    static void Describe(engine::Fields<StarsCounterManager>& f);
    void Awake() override;

    // One more star; the total earned so far becomes the next end screen's start.
    void AddNewStars();
    // The strip's vertical position that shows `digit` on a strip `height` high.
    static float DigitPosition(float height, int digit);
    // The digit a strip shows now (-1 when it sits between cells).
    static int ShownDigit(const engine::RectTransform& strip);

private:
    void ShowCount(int count, int places);
    static void ShowDigit(engine::RectTransform* strip, int digit);
};

} // namespace game

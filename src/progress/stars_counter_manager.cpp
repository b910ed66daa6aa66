/*
 * Shows a star count on three digit strips by sliding each one vertically to the wanted digit.
 * Awake places all three from the stored start count; AddNewStars then counts up by one and moves
 * only the places the number has.
 */
#include "progress/stars_counter_manager.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/io/player_prefs.h"

#include <cmath>
#include <string>

namespace game {

using engine::PlayerPrefs;

void StarsCounterManager::Describe(engine::Fields<StarsCounterManager>& f) {
    f.field("firstDigit", &StarsCounterManager::firstDigit)
        .field("secondDigit", &StarsCounterManager::secondDigit)
        .field("thirdDigit", &StarsCounterManager::thirdDigit)
        .method("AddNewStars", &StarsCounterManager::AddNewStars);
}

// A digit sits at digit + 1.5 cell heights: with cells 10 units high, 0 is at 15 and 3 at 45.
float StarsCounterManager::DigitPosition(float height, int digit) {
    return height / cells * static_cast<float>(digit + 1) + height / (2 * cells);
}

int StarsCounterManager::ShownDigit(const engine::RectTransform& strip) {
    const float height = strip.rect().height;
    if (height <= 0) return -1;
    // Accepts a quarter of a cell either side, so with 10-unit cells 3 is read between 42.5 and
    // 47.5; a strip between digits gives -1.
    for (int digit = 0; digit <= 9; ++digit)
        if (std::abs(strip.anchoredPosition.y - DigitPosition(height, digit)) < height / (4 * cells))
            return digit;
    return -1;
}

void StarsCounterManager::Awake() {
    starsCount = PlayerPrefs::GetInt("startStarsCount", 0);
    ShowCount(starsCount, 3);
}

void StarsCounterManager::AddNewStars() {
    ++starsCount;
    const int places = static_cast<int>(std::to_string(starsCount).size());
    ShowCount(starsCount, places);
    // The next start count is taken from the stored "starsCount", not from this counter's own
    // value.
    PlayerPrefs::SetInt("startStarsCount", PlayerPrefs::GetInt("starsCount"));
}

void StarsCounterManager::ShowCount(int count, int places) {
    // Only the display is capped; starsCount goes on growing.
    if (count > maxShown) {
        ShowCount(maxShown, 3);
        return;
    }
    // Units first; a place the number lacks shows 0 (only at creation: later the number never
    // loses a place, so those strips keep what they show).
    const std::string text = std::to_string(count < 0 ? 0 : count);
    // For 57 the places from the right give 7, 5 and then 0.
    auto digitAt = [&text](size_t fromRight) {
        return fromRight < text.size() ? text[text.size() - 1 - fromRight] - '0' : 0;
    };
    engine::RectTransform* strips[3] = {thirdDigit.Get(), secondDigit.Get(), firstDigit.Get()};
    for (int place = 0; place < 3 && place < places; ++place)
        ShowDigit(strips[place], digitAt(static_cast<size_t>(place)));
}

void StarsCounterManager::ShowDigit(engine::RectTransform* strip, int digit) {
    if (!strip) return;
    strip->anchoredPosition.y = DigitPosition(strip->rect().height, digit);
}

} // namespace game

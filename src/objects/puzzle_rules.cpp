/*
 * Holds pure functions: results come from the arguments and fixed settings, with no state kept
 * between calls. A turn is a chain of NextTurnFrame calls, each fed the previous angle and the
 * same start and step, until more is false. Normalized underlies the angle rules, so they agree at
 * the wrap from 360 to 0.
 */
#include "objects/puzzle_rules.h"

#include "app/game_settings.h"

#include <cmath>

namespace game {

float PuzzleRules::TurnStep(PuzzleForm form) {
    switch (form) {
    case PuzzleForm::triangle:
        return 120;
    case PuzzleForm::hexagonal:
        return 60;
    case PuzzleForm::circle:
        return 45;
    default:
        return 90;
    }
}

int PuzzleRules::MaxStartTurns(float step) {
    if (step <= 0) return 0;
    // Leaves out the full circle: a step of 90 gives 3, 120 gives 2 and 45 gives 7.
    return static_cast<int>(std::ceil(360.0f / step)) - 1;
}

engine::Vector2 PuzzleRules::Grid::Corner(int row, int column) const {
    return {x0 + size * static_cast<float>(column), y0 + size * static_cast<float>(row)};
}

PuzzleRules::Grid PuzzleRules::Cut(engine::Vector2 texture, float size, Margins m, float screenAspect) {
    Grid grid;
    if (size <= 0) return grid;
    const float innerW = texture.x - (m.left + m.right);
    const float innerH = texture.y - (m.top + m.bottom);
    int columns = static_cast<int>(std::floor(innerW / size));
    const int rows = static_cast<int>(std::floor(innerH / size));
    // Narrow screens show fewer columns, so the pieces stay large enough to pick up.
    if (screenAspect < 1.77f) --columns;
    if (screenAspect < 1.55f) --columns;
    if (columns <= 0 || rows <= 0) return grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.size = size;
    // The unused width is split evenly, a column dropped above included: 1000 wide with 6 columns
    // of 150 leaves 50 on each side.
    grid.x0 = m.left + (innerW - size * static_cast<float>(columns)) / 2;
    grid.y0 = m.bottom + (innerH - size * static_cast<float>(rows)) / 2;
    return grid;
}

bool PuzzleRules::IsPlaceRight(engine::Vector2 at, engine::Vector2 start) {
    return engine::Vector2::Distance(at, start) < placeTolerance;
}

float PuzzleRules::Normalized(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which must become 0.
    return a >= 360 ? 0 : a;
}

bool PuzzleRules::IsAngleRight(float degrees) {
    const float a = Normalized(std::nearbyint(degrees));
    // Both sides of upright count: 2 and 358 pass, 3 and 357 fail.
    return a <= angleTolerance || a >= 360 - angleTolerance;
}

PuzzleRules::TurnFrame PuzzleRules::NextTurnFrame(float angle, float start, float step) {
    const float half = GameSettings::puzzleRotationAngleSpeed / 2;
    if (angle >= start + step - half) return {angle, false};
    // nearbyint rounds halves to even in the default rounding mode.
    const float next = Normalized(std::nearbyint(angle + GameSettings::puzzleRotationAngleSpeed));
    // Past 360 the angle wraps below where the turn began: the piece is upright again.
    if (next < start) return {next, false};
    // From 0 with a step of 90 and 5 degrees a frame the bound is 87.5, so 85 goes on and 90 ends
    // the turn.
    return {next, next < start + step - half};
}

float PuzzleRules::TurnOnce(float start, float step) {
    TurnFrame frame{Normalized(start), true};
    const float from = frame.angle;
    while (frame.more)
        frame = NextTurnFrame(frame.angle, from, step);
    return std::nearbyint(frame.angle);
}

int PuzzleRules::ChooseVariant(int passes, int variants, int randomPick) {
    if (passes >= 0 && passes < variants) return passes;
    return randomPick;
}

} // namespace game

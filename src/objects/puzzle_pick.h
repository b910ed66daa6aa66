#pragma once
// One piece of the jigsaw puzzle. In swap mode the player drags it onto another piece and the
// two change places (it flies home when dropped where no piece is); in rotation mode a tap
// turns it one step. After each change it tells the puzzle whether it now lies right.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/events/pointer_handlers.h"

namespace engine {
class GameObject;
class RectTransform;
template <class T> class Fields;
} // namespace engine

namespace game {

class GameLogicPuzzle;

class PuzzlePick : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IDragHandler {
public:
    // The piece last picked up in swap mode.
    static inline engine::Ref<PuzzlePick> Instance;

    // The piece under the pointer while this one is dragged, or none.
    engine::Ref<engine::GameObject> mouseOverPosition;
    // Where the piece lies right (swap mode), in the area's anchored positions.
    engine::Vector2 startPosition;
    bool isSwapable = false;
    bool pushButton = false; // a turn is under way
    bool checkPress = false; // following the pointer
    bool isTargetable = true;
    engine::Vector2 startMovingPosition;
    engine::Ref<engine::RectTransform> rectBackground; // the area ("Items")
    engine::Ref<GameLogicPuzzle> logic;

    // A fresh piece cannot be picked up for this long, so the shuffle is seen first.
    static constexpr float lockSeconds = 0.5f;
    // A flying piece moves at most this far a frame (puzzle units).
    static constexpr float flightStep = 100;

    static void Describe(engine::Fields<PuzzlePick>& f);
    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    // Turns this piece one step (rotation mode; ignored while a turn is under way).
    void RotatePuzzle();
    // Turns the piece whose centre is nearest to the pointer (rotation mode).
    void PuzzlePush();
    // Flies the piece to `target`, an anchored position in the area.
    void MoveToPosition(engine::Vector2 target);
    // Whether the piece lies on its place; scales it and tells the puzzle.
    void CheckPosition();

    // The piece's anchored position in the area, also while it is lifted above it.
    engine::Vector2 AreaPosition() const;
    void SetAreaPosition(engine::Vector2 position);
    // The piece's angle in degrees, [0, 360).
    float Angle() const;

private:
    engine::Routine MoveTo(engine::Vector2 target);
    engine::Routine Turn();
    engine::Routine Unlock();
    void LiftAboveArea();
    void PutBackInArea();
    void TakePointer(bool take);
    // The dragged piece that this one could be dropped on, or null.
    PuzzlePick* Dragged() const;
};

} // namespace game

#pragma once
// A key: an inventory item the player drags out of its slot and drops on a place of the scene.
// While dragged it follows the pointer; released, it flies to the place under the pointer or
// the nearest place within a tenth of the scene picture's height that takes it, or back to its
// slot. A key that settles on a place raises didPlugIntoSlot (didPutOnPlace on a hashed board)
// and, when no rule answers, the inventory looks whether the board is complete.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/events/pointer_handlers.h"
#include "engine/graphics/sprite.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
template <class T> class Fields;
} // namespace engine

namespace game {

class PlaceKeysController;

class KeyTransform : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    // --- set by the inventory ---
    int index = 0;
    // The inventory identity; empty while the item is not in use.
    std::string repoID;
    // --- set in the scene (or by a hashed addition) ---
    engine::SpriteRef activeImage;
    // The way home: a flight whose target point equals it is a flight home.
    engine::Vector3 startPosKey{};

    // --- run-time state ---
    engine::SpriteRef startImage;
    engine::Ref<engine::GameObject> mouseOverPosition; // the place under the pointer
    engine::Ref<engine::GameObject> closiestSlot;      // the place found by distance
    engine::Ref<engine::GameObject> repoSlot;          // home: the slot it was made in
    engine::Ref<engine::GameObject> myCurrentPlace;    // the place it lies on
    bool checkPress = false;
    bool isTargetable = true;
    engine::Ref<engine::RectTransform> rectTR;
    engine::Ref<engine::CanvasGroup> cvsGrp;

    // A flight moves at most this far a step, and arrives within this distance.
    static constexpr float stepUnits = 30;
    static constexpr float arrivedUnits = 1;
    // The distance search reaches this fraction of the scene picture's height.
    static constexpr float thresholdOfPictureHeight = 0.1f;

    static void Describe(engine::Fields<KeyTransform>& f);
    void Awake() override;
    void Update() override;

    // The key picked up last in this run; null before the first drag.
    static KeyTransform* Instance();

    void BeginKeyDrag();
    void EndKeyDrag();
    // The press and release on the key itself. A key in its slot leaves the press to the
    // inventory, which refuses it while objects are still to be found.
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // The place found by distance: a waiting place within the threshold (the later in the
    // inventory's list wins), else the nearest place within it, else null.
    engine::GameObject* CheckDistance() const;
    // Hashed board: snaps onto the place under the pointer.
    void SetPosition();
    // Sends the key home (also the hint, for a key on the wrong place).
    void BackToStart();
    engine::Routine MoveToStart(engine::Vector3 moveto, engine::Ref<engine::GameObject> parent);

    // Whether the place accepts / waits for this key.
    bool AcceptedBy(const engine::GameObject* place) const;
    bool AwaitedBy(const engine::GameObject* place) const;

private:
    void SetPointerBlocking(bool blocks);
    void FlyTo(engine::GameObject* place);
    void Unplug(bool raise);
    engine::Vector2 PointerPosition() const;
    void Arrive(engine::GameObject* parent);
    bool Settle(engine::Vector3 moveto, engine::GameObject* parent);
};

} // namespace game

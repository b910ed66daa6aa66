#pragma once
// A place of the scene that takes keys. It tells the dragged key whether the pointer is over
// it (an active place only; a leave waits for the end of the frame, so that an enter on the
// next place in the same frame wins), names the keys it lets lie on it (acceptID) and those it
// counts as correct (waitID), and hands drags and scrolls that start on it to the scroll view
// above it, so that a drag on a place still pans a panorama.
#include "app/game_settings.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/events/pointer_handlers.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
template <class T> class Fields;
} // namespace engine

namespace game {

class PlaceKeysController : public engine::Behaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler,
                            public engine::IScrollHandler {
public:
    // --- set in the scene ---
    GameSettings::ItemType type = GameSettings::ItemType::active;
    std::vector<std::string> waitID;
    std::vector<std::string> acceptID;

    // --- run-time state ---
    engine::Ref<engine::GameObject> keyAtThePlace;
    engine::Ref<engine::ScrollRect> MainScroll;

    static void Describe(engine::Fields<PlaceKeysController>& f);
    void Awake() override;

    // The place the pointer entered last in this run; null before the first.
    static PlaceKeysController* Instance();

    bool IsActive() const { return type == GameSettings::ItemType::active; }
    bool Waits(const std::string& id) const;
    bool Accepts(const std::string& id) const;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    // Hashed board: the dragged key snaps here when this place waits for it.
    void CheckItem();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnScroll(engine::PointerEventData& data) override;

private:
    engine::Routine LeaveAtEndOfFrame();
};

} // namespace game

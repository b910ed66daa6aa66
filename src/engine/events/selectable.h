#pragma once
// The base of every control: interactable or not, a colour transition on its target
// graphic (normal, highlighted, pressed, selected, disabled) and navigation to the next
// control with a gamepad or the keys.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/events/pointer_handlers.h"

#include <vector>

namespace engine {

template <class T> class Fields;
class Graphic;

enum class Transition { None, ColorTint };
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic; // the graphic on the same object when not set
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    NavigationMode navigation = NavigationMode::Automatic;
    // Links that override the automatic search; in Explicit mode the only ones.
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    static void Describe(Fields<Selectable>& f);
    ~Selectable() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    SelectionState currentSelectionState() const;
    // Makes it the event system's selected object.
    void Select();

    // The control navigation reaches from here in a screen direction; null when none.
    Selectable* FindSelectable(Vector2 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    // Enabled selectables on active objects, in the order they were enabled.
    static const std::vector<Selectable*>& allSelectables();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    // Applies the colour of the current state to the target graphic.
    void ApplyTransition();
    // The centre of the rectangle on screen.
    Vector2 ScreenCenter() const;
    // The point of the screen rectangle's edge in `direction` from its centre.
    Vector2 ScreenEdgePoint(Vector2 direction) const;

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace engine

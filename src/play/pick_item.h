#pragma once
// A findable object: a picture with a button whose tap runs Pick. The content rules get the
// first word (tapped); then the find is scored with the growing multiplier, the word on the
// task panel is counted down or struck, and the object pulses and flies out of the scene (or
// goes into the inventory). The last find of the location raises didFindLastItem.
#include "app/game_settings.h"
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {
class GameObject;
class Outline;
template <class T> class Fields;
} // namespace engine

namespace game {

class TaskObjectScript;

class PickItem : public engine::Behaviour {
public:
    // --- set in the scene ---
    std::string itemName;
    GameSettings::ItemType type = GameSettings::ItemType::passive;
    // Not empty: the found object goes into the inventory under this id instead of flying away.
    std::string repoID;
    std::string routeStep;
    int group = 0;
    bool isEntrance = false;
    engine::Ref<engine::GameObject> lassoGO;
    // Template path of the "+100" pop-up ("Templates/PopUpScore"); empty for none.
    std::string popUpScoreTemplate;
    engine::Ref<engine::Outline> highlightOutline;
    // The object's own button runs Pick on this object (no onClick binding needed): for twins
    // that share a name, which a binding by path cannot tell apart.
    bool pickSelf = false;

    // --- run-time state ---
    bool isPick = false;
    engine::Ref<TaskObjectScript> textItem;
    int count = 0;
    engine::Vector3 startPosition{};
    engine::Vector3 movetoPosition{};
    float dist = 1.5f;
    float size = 1;
    engine::Ref<engine::GameObject> particle; // kept for scene data; not read
    bool isFindChild = false;                 // kept for scene data; not read

    static constexpr float pulseSpeed = 100;  // units a second towards the centre and back
    static constexpr float flightSeconds = 2; // the flight out of the scene
    static constexpr float spinDegreesPerSecond = 360;
    static constexpr float inventoryDestroyDelay = 1.5f;
    static constexpr float entranceDialogDelay = 2;

    static void Describe(engine::Fields<PickItem>& f);
    void Awake() override;
    void Start() override;

    // The tap handler (the item's button, or the background catcher).
    void Pick();
    // Scores one find: ItemScore times the multiplier, the pop-up and the multiplier window.
    void ChangeScore();
    // The found animation: one pulse towards the screen centre (when playmoveto), then out.
    engine::Routine AnimItem(bool playmoveto);
    // AnimItem(true), for scene bindings.
    void StartAnimItem();
    // DestroyWord on this item (the pairs game strikes its word through the tapped half).
    void StartDestroyWord();
    // The end of the found animation: into the inventory, or the flight out with a spin.
    void VerificationItem();
    // Strikes the word off the panel after timeBeforeRemoveText; ends the location after the last.
    engine::Routine DestroyWord();
    void DestroyItem();
    void ActivateItemHighlight(bool isHighlight);
    engine::Routine HighlightImpulse();
    // The differences game's marks around both items of a difference.
    void CreateCircle(engine::GameObject* leftItem, engine::GameObject* rightItem);
    // The zoom towards an entrance item.
    engine::Routine ScaleTo(engine::Ref<engine::GameObject> obj);

    // The button interactable and the picture a raycast target, or neither.
    static void SetTappable(engine::GameObject* item, bool tappable);
    // Where the pop-up's anchors go for an item with these anchors (w = 0.04 in a panorama).
    static void PopUpAnchors(engine::Vector2 itemMin, engine::Vector2 itemMax, bool panorama,
                             engine::Vector2& outMin, engine::Vector2& outMax);

private:
    void StrikeOrCountDown();
    void ShowPopUp();
    void ShowScore();
    bool PulseStep(engine::Vector3 target, bool growing);
    engine::Routine Pulse();
    engine::Routine EndDialogLater();
    void FlyOut();
    void PutIntoInventory();
};

} // namespace game

#pragma once
// The inventory of a location: the row of slots in the HUD that holds what the player found
// (an object whose PickItem names a repoID, or a rule's torepo). Once nothing is left to find,
// a press on the panel picks the item nearest the pointer and starts its drag as a key; when
// every place of the board holds a key it waits for, the location ends ("Well done!", two
// seconds, the end of the level) unless a rule answers the hashed board's completion.
// It sits on the panel itself, provides the find game's InventoryService, the rules'
// RuleInventory and the activation of places, and keeps its own clock when given a text.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/events/pointer_handlers.h"
#include "play/activation_service.h"
#include "play/inventory_service.h"
#include "rules/rule_inventory.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class KeyTransform;

class InventoryCatcher : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerEnterHandler,
                         public InventoryService,
                         public RuleInventory,
                         public ActivationService {
public:
    // --- set in the scene ---
    std::vector<engine::Ref<engine::GameObject>> repoSlots;
    std::vector<engine::Ref<engine::GameObject>> repoItems; // one per slot, each with a KeyTransform
    std::vector<engine::Ref<engine::GameObject>> slots;     // the places of the scene
    engine::Ref<engine::Text> time;                         // the clock; none: no clock
    bool isHashed = false;

    // --- run-time state ---
    engine::Ref<engine::GameObject> movingObj;
    int repoIndex = 0;
    float sec = 0;
    int min = 0;
    bool endGame = false;

    static constexpr float standardEndSeconds = 2;
    static constexpr float tutorialSeconds = 5;
    static inline const std::string tutorialName = "RepositoryTutorial";
    static inline const std::string tutorialKey = "showRepositoryTutorial";

    static void Describe(engine::Fields<InventoryCatcher>& f);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The inventory of the current scene; null when it has none.
    static InventoryCatcher* Instance();

    // Puts an item into slot `index` (-1: the next one); false when there is no such slot.
    bool AddItemToRepository(const std::string& id, int index, const std::string& image1 = "",
                             const std::string& image2 = "");
    // Presses on the panel pick the nearest item at a screen point; the release ends its drag.
    void PickAt(engine::Vector2 screen);
    void Release();
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;

    // The completion check, after a key settled on a place and no rule answered.
    void CheckKeysAtPosition();
    bool IsRepositoryActive() const;
    // The items with an identity that are shown, in repoItems order.
    std::vector<engine::GameObject*> repoItemsName() const;
    void BlockHash();
    engine::Routine StandardEnd();
    void SetScoreAndEndGame();
    // Adds a frame to the clock: at 60 seconds the minute turns and the excess is dropped.
    void AdvanceClock(float dt);
    // "07:05"; the seconds rounded, so 59.6 s show as 60.
    static std::string ClockText(int minutes, float seconds);
    // Lays the strip out again after a slot was shown or hidden (when the HUD is there).
    void LayOutAgain() const;
    // Whether the board is complete: every listed place holds a key it waits for.
    bool BoardComplete() const;

    // --- InventoryService ---
    bool AddToInventory(const std::string& repoID) override;
    void ShowInventoryTutorial() override;
    bool IsInventoryActive() const override { return IsRepositoryActive(); }
    // --- RuleInventory ---
    std::string GetObjectInSlotName(const std::string& slotName) override;
    bool IsObjectInRepo(const std::string& objectName) override;
    // --- ActivationService: activate / deactivate a place ---
    void Activate(const ActionContext& context) override;
    void Deactivate(const ActionContext& context) override;

    // The panel point of a screen point, measured from its lower-left corner.
    engine::Vector2 PanelPoint(engine::Vector2 screen) const;
    // The item a press at panel point `p` picks (the earlier of equals), or null.
    engine::GameObject* NearestItem(engine::Vector2 p, float& distance) const;

private:
    bool ItemInPanel(const engine::GameObject* item, engine::Vector2& centre) const;
};

} // namespace game

#pragma once
// What the find game asks of parts of the game that are built on top of it (the end screen,
// the inventory, hints, in-scene controls, sounds, adverts, the panorama, keypoint
// animations). Each of those parts sets its hook when it loads; until then the find game
// logs a line naming the hook and goes on as a scene without that part would.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class FindHooks {
public:
    // --- end of level (end screen) ---
    // DialogTrue of the end-of-level component on "GameController".
    static inline std::function<void()> dialogTrue;
    // Whether the end-of-level dialog is open now.
    static inline std::function<bool()> isEndDialogOpen;
    // A didFindLastItem rule took over: the end screen must not show itself.
    static inline std::function<void()> cancelEndscreen;

    // --- inventory ---
    // AddItemToRepository(repoID, -1, none, none), showing the inventory first when hidden;
    // false when the scene has no inventory.
    static inline std::function<bool(const std::string& repoID)> addToInventory;
    // After the last find: the drag-and-drop tutorial bubble at the first slot, once per install.
    static inline std::function<void()> showInventoryTutorial;

    // --- hints and in-scene controls ---
    static inline std::function<void(bool on)> lightItem;
    // The player's preview-hint count.
    static inline std::function<int()> previewHintCount;
    // Sets the in-scene item-count panel's text; false when it has none (or it is hidden).
    static inline std::function<bool(const std::string& text)> setItemCountText;

    // --- sounds and adverts ---
    static inline std::function<void(const std::string& sound)> playSound;
    static inline std::function<void()> showInterstitial;
    static inline std::function<void(const std::string& banner)> showBanner;

    // --- scene view ---
    // Whether the location is a panorama.
    static inline std::function<bool()> isPanorama;
    // Stops and disables a keypoint animation on the item, if it has one.
    static inline std::function<void(engine::GameObject* item)> stopKeypointAnimation;

    // The differences game's circle template, copied around a found difference; null when none.
    static inline std::function<engine::GameObject*()> circleTemplate;

    // The calls the find game makes; each logs "FindHooks : <name> not bound" when unset.
    static void DialogTrue();
    static bool IsEndDialogOpen();
    static void CancelEndscreen();
    static bool AddToInventory(const std::string& repoID);
    static void ShowInventoryTutorial();
    static void LightItem(bool on);
    static int PreviewHintCount();
    static bool SetItemCountText(const std::string& text);
    static void PlaySound(const std::string& sound);
    static void ShowInterstitial();
    static void ShowBanner(const std::string& banner);
    static bool IsPanorama();
    static void StopKeypointAnimation(engine::GameObject* item);
    static engine::GameObject* CircleTemplate();

    // Unbinds every hook (tests).
    static void Reset();

    // Sound names the find game plays.
    static inline const std::string foundSound = "Found";
    static inline const std::string penaltySound = "Penalty";
};

} // namespace game

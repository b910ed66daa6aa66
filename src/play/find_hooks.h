#pragma once
// The calls the find game makes of parts of the game built on top of it (the end screen, the
// inventory, the in-scene controls, sounds, adverts, the panorama, keypoint animations, the
// differences game). Each goes to the service that part provides while it lives; when nobody
// provides it the find game goes on as a scene without that part would: each call gives the
// answer noted beside it (false, 0, null) and does nothing else, and the calls marked "logs"
// log "FindHooks : <name> not bound".
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class FindHooks {
public:
    // --- end of level (EndScreenService) ---
    static void DialogTrue();      // logs when not bound
    static bool IsEndDialogOpen(); // false
    static void CancelEndscreen(); // logs when not bound

    // --- inventory (InventoryService) ---
    static bool AddToInventory(const std::string& repoID); // false; logs when not bound
    static void ShowInventoryTutorial();
    static bool IsInventoryActive(); // false

    // --- in-scene controls (SceneControlsService) ---
    static void LightItem(bool on);
    static int PreviewHintCount();                         // 0
    static bool SetItemCountText(const std::string& text); // false
    static void RequestHint(const std::string& itemName);

    // --- sounds (SoundService) and adverts (AdvertsService): each logs when not bound ---
    static void PlaySound(const std::string& sound);
    static void ShowInterstitial();
    static void ShowInterstitialNow();
    static void ShowBanner(const std::string& banner);

    // --- the location's view (SceneViewService), keypoint animations, differences ---
    static bool IsPanorama(); // false
    static void StopKeypointAnimation(engine::GameObject* item);
    static engine::GameObject* CircleTemplate(); // null; logs when not bound

    // Sound names the find game plays.
    static inline const std::string foundSound = "Found";
    static inline const std::string penaltySound = "Penalty";
    // The pairs game's tap on a first half (or on a half of another pair).
    static inline const std::string clickSound = "Click";
};

} // namespace game

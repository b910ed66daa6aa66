/*
 * Passes each call of the find game to whatever object provides the matching service at that
 * moment. Two lookups do the work: Bound writes a log line when the provider is missing, Quiet
 * says nothing, and both then hand back null, which the calling method turns into a neutral
 * answer. The class keeps no pointer between calls, so a provider may appear or be withdrawn while
 * a scene runs without any step here.
 */
#include "play/find_hooks.h"

#include "app/debuger.h"
#include "app/sound_service.h"
#include "engine/core/engine.h"
#include "play/adverts_service.h"
#include "play/differences_service.h"
#include "play/inventory_service.h"
#include "play/keypoint_animation_service.h"
#include "play/scene_controls_service.h"
#include "play/scene_view_service.h"
#include "progress/end_screen_service.h"

namespace game {

namespace {
// The provider of S; null, with one line naming the call, when nobody provides it.
template <class S> S* Bound(const char* name) {
    // Looked up afresh on each call: a pointer kept from an earlier call could outlive its
    // provider, which may withdraw itself when destroyed, as the differences game does.
    S* service = engine::FindService<S>();
    if (!service) Debuger::Log(std::string("FindHooks : ") + name + " not bound");
    return service;
}

// The provider of S; null, silently, when the scene has no such part.
template <class S> S* Quiet() {
    return engine::FindService<S>();
}
} // namespace

// The end screen answers through the run's EndScreenService; a hook set by a test wins.
void FindHooks::DialogTrue() {
    if (auto* end = Bound<EndScreenService>("dialogTrue (the end of level)")) end->DialogTrue();
}

bool FindHooks::IsEndDialogOpen() {
    auto* end = Quiet<EndScreenService>();
    // The null test has to come first; with no end screen the && stops there and the answer is
    // false.
    return end && end->IsEndDialogOpen();
}

void FindHooks::CancelEndscreen() {
    if (auto* end = Bound<EndScreenService>("cancelEndscreen (the end screen)")) end->CancelEndscreen();
}

bool FindHooks::AddToInventory(const std::string& repoID) {
    auto* inventory = Bound<InventoryService>("addToInventory (the inventory)");
    return inventory && inventory->AddToInventory(repoID);
}

void FindHooks::ShowInventoryTutorial() {
    if (auto* inventory = Quiet<InventoryService>()) inventory->ShowInventoryTutorial();
}

bool FindHooks::IsInventoryActive() {
    auto* inventory = Quiet<InventoryService>();
    return inventory && inventory->IsInventoryActive();
}

void FindHooks::LightItem(bool on) {
    if (auto* controls = Quiet<SceneControlsService>()) controls->LightItem(on);
}

int FindHooks::PreviewHintCount() {
    auto* controls = Quiet<SceneControlsService>();
    // Zero stands both for missing controls and for controls that report no hints, so a caller
    // can't tell the two apart.
    return controls ? controls->PreviewHintCount() : 0;
}

bool FindHooks::SetItemCountText(const std::string& text) {
    auto* controls = Quiet<SceneControlsService>();
    return controls && controls->SetItemCountText(text);
}

void FindHooks::RequestHint(const std::string& itemName) {
    if (auto* controls = Quiet<SceneControlsService>()) controls->RequestHint(itemName);
}

void FindHooks::PlaySound(const std::string& sound) {
    if (auto* sounds = Bound<SoundService>("playSound")) sounds->PlaySound(sound);
}

void FindHooks::ShowInterstitial() {
    if (auto* adverts = Bound<AdvertsService>("showInterstitial (adverts)")) adverts->ShowInterstitial();
}

void FindHooks::ShowInterstitialNow() {
    // Logs under the same name as ShowInterstitial, so the log line alone doesn't show which of
    // the two was called.
    if (auto* adverts = Bound<AdvertsService>("showInterstitial (adverts)")) adverts->ShowInterstitialNow();
}

void FindHooks::ShowBanner(const std::string& banner) {
    if (auto* adverts = Bound<AdvertsService>("showBanner (adverts)")) adverts->ShowBanner(banner);
}

bool FindHooks::IsPanorama() {
    auto* view = Quiet<SceneViewService>();
    return view && view->IsPanorama();
}

void FindHooks::StopKeypointAnimation(engine::GameObject* item) {
    if (auto* keypoints = Quiet<KeypointAnimationService>()) keypoints->StopKeypointAnimation(item);
}

engine::GameObject* FindHooks::CircleTemplate() {
    auto* differences = Bound<DifferencesService>("circleTemplate (the differences game)");
    // Hands on the provider's own circle object, not a copy; callers have to allow for null.
    return differences ? differences->CircleTemplate() : nullptr;
}

} // namespace game

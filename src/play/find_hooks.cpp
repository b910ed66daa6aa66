#include "play/find_hooks.h"

#include "app/debuger.h"
#include "engine/core/engine.h"
#include "progress/end_screen_service.h"

namespace game {

namespace {
// Said once per hook and run, so a scene without that part does not flood the log.
void NotBound(const char* name) {
    Debuger::Log(std::string("FindHooks : ") + name + " not bound");
}
} // namespace

// The end screen answers through the run's EndScreenService; a hook set by a test wins.
void FindHooks::DialogTrue() {
    if (dialogTrue) return dialogTrue();
    if (auto* end = engine::FindService<EndScreenService>()) return end->DialogTrue();
    NotBound("dialogTrue (the end of level)");
}

bool FindHooks::IsEndDialogOpen() {
    if (isEndDialogOpen) return isEndDialogOpen();
    auto* end = engine::FindService<EndScreenService>();
    return end && end->IsEndDialogOpen();
}

void FindHooks::CancelEndscreen() {
    if (cancelEndscreen) return cancelEndscreen();
    if (auto* end = engine::FindService<EndScreenService>()) return end->CancelEndscreen();
    NotBound("cancelEndscreen (the end screen)");
}

bool FindHooks::AddToInventory(const std::string& repoID) {
    if (addToInventory) return addToInventory(repoID);
    NotBound("addToInventory (the inventory)");
    return false;
}

void FindHooks::ShowInventoryTutorial() {
    if (showInventoryTutorial) showInventoryTutorial();
}

void FindHooks::LightItem(bool on) {
    if (lightItem) lightItem(on);
}

int FindHooks::PreviewHintCount() {
    return previewHintCount ? previewHintCount() : 0;
}

bool FindHooks::SetItemCountText(const std::string& text) {
    return setItemCountText ? setItemCountText(text) : false;
}

void FindHooks::PlaySound(const std::string& sound) {
    if (playSound) return playSound(sound);
    NotBound("playSound");
}

void FindHooks::ShowInterstitial() {
    if (showInterstitial) return showInterstitial();
    NotBound("showInterstitial (adverts)");
}

void FindHooks::ShowBanner(const std::string& banner) {
    if (showBanner) return showBanner(banner);
    NotBound("showBanner (adverts)");
}

bool FindHooks::IsPanorama() {
    return isPanorama ? isPanorama() : false;
}

void FindHooks::StopKeypointAnimation(engine::GameObject* item) {
    if (stopKeypointAnimation) stopKeypointAnimation(item);
}

engine::GameObject* FindHooks::CircleTemplate() {
    if (circleTemplate) return circleTemplate();
    NotBound("circleTemplate (the differences game)");
    return nullptr;
}

void FindHooks::Reset() {
    dialogTrue = {};
    isEndDialogOpen = {};
    cancelEndscreen = {};
    addToInventory = {};
    showInventoryTutorial = {};
    lightItem = {};
    previewHintCount = {};
    setItemCountText = {};
    playSound = {};
    showInterstitial = {};
    showBanner = {};
    isPanorama = {};
    stopKeypointAnimation = {};
    circleTemplate = {};
}

} // namespace game

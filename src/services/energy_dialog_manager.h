#pragma once
// The energy dialog, once in the main menu and once in each play scene. No energy is counted
// in this game: the dialog offers its buttons only (the shop, a direct purchase, the main
// menu, close, its second page). The energy indicator (EnergyPanelManager) hides itself.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class EnergyDialogManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Text1, Text2, Text3, Text4, Text5, Text6, Text7;
    engine::Ref<engine::GameObject> panel1;
    engine::Ref<engine::GameObject> panel2;
    engine::Ref<engine::GameObject> ButtonBuy;
    engine::Ref<engine::GameObject> ButtonWatchVideo;
    // The shop to open; unset: the play scene's (the in-scene panel's ShopGO).
    engine::Ref<engine::GameObject> ShopGO;
    bool loadSceneInProgress = false;

    static void Describe(engine::Fields<EnergyDialogManager>& f);

    // The second page (also where the shop comes back to).
    void CloseDialog();
    void CloseEnergyDialog();
    void ButtonBuyPressed();
    // The main menu, loaded straight away (once, however often it is pressed).
    void MenuButton();
    void GetItButton(const std::string& itemID);
    // Energy is not counted: no video is offered for it.
    void ButtonWatchVideoPressed() {}

private:
    engine::GameObject* Shop() const;
};

class EnergyPanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> redPanel;
    engine::Ref<engine::GameObject> greenPanel;

    static void Describe(engine::Fields<EnergyPanelManager>& f);
    void Awake() override;
};

} // namespace game

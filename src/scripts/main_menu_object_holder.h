#pragma once
// Sits on the main menu's "DialogCanvas" and holds the map's main panels for the parts that
// need one of them (the menu's buttons, the scene flow's activity indicator, the script that
// plays over the map). It shows the mobile controls and hides the menu panel and the desktop
// controls when it is created, and saves the store when the menu first shows.
#include "app/activity_indicator.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class MainMenuObjectHolder : public engine::Behaviour, public MenuActivityIndicator {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef crossPromoPanel;
    ObjectRef energyDialog;
    ObjectRef energyTutorial;
    ObjectRef activityIndicator;
    ObjectRef scrollMapPanel;
    ObjectRef menuPanel;
    ObjectRef mapPanel;
    ObjectRef mobileUIPanel;
    ObjectRef standaloneUIPanel;
    ObjectRef standPanel;
    ObjectRef controllerTutorial;
    ObjectRef playButton;
    // The map's script canvas.
    ObjectRef prescriptCanvas;

    static void Describe(engine::Fields<MainMenuObjectHolder>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowActivityIndicator() override;

    // The holder on "DialogCanvas"; null when the scene has none.
    static MainMenuObjectHolder* OnDialogCanvas();
};

} // namespace game

#pragma once
// The diagnostics panel of development builds and test devices: the two diagnostic modes,
// buttons that jump to any route step, and notices about test adverts and test devices.
// On other devices it removes itself a second after it was created.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class Fields;
class GameObject;
class Toggle;
} // namespace engine

namespace game {

class DebugManager : public engine::Behaviour {
public:
    // The two mode toggles; they write the modes on the application object.
    engine::Ref<engine::Toggle> TestDialogMode;
    engine::Ref<engine::Toggle> ShowAllItemsMode;
    engine::Ref<engine::GameObject> debugPanel;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> showButton;
    engine::Ref<engine::GameObject> chooseRoutePanel;
    // One button per route step (LoadRouteScript on each); at least as many as steps.
    std::vector<engine::Ref<engine::GameObject>> routes;
    engine::Ref<engine::GameObject> text1;
    engine::Ref<engine::GameObject> text2;
    bool isRoutePanelHidden = true;
    bool showPanel = false;

    static inline const std::string testAdUnitsNotice = "Используются тестовые AdUnit";
    static inline const std::string testDeviceNotice = "Девайс есть в списке тестовых";

    static void Describe(engine::Fields<DebugManager>& f);
    void Start() override;

    // The toggles write the modes on the application object.
    void SetTestDialogMode(bool value);
    void SetShowAllItemsMode(bool value);
    // Shows the panel and its close button (true) or only the open button (false).
    void CloseOrOpenDebugPanelButton(bool value);
    void HideOrShowRoutePanel();

    // The device identifier the advertising test list is matched against; empty while the
    // platform layer has none.
    static std::string DeviceIdentifier();
    // Adds each identifier of the comma-separated `ids` not yet in `stored`, each with a comma.
    static std::string MergeTestDevices(std::string stored, const std::string& ids);

private:
    engine::Routine Begin();
    void LabelRouteButtons();
    void BindToggles();
    // Shows `text` on the object's Text (its own or a child's).
    static void SetLabel(engine::GameObject* object, const std::string& text);
};

} // namespace game

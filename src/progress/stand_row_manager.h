#pragma once
// One location's row of the stand. On the main menu's stand panel the row has a picture of
// the location that starts it again, locked until the player has reached it. On the end
// screen the rows of every location are laid out and only the row of the location just
// finished stays: it moves to the front of the rewards' content, where the help tour looks
// for the rewards it points at.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class StandRowManager : public engine::Behaviour {
public:
    std::string levelName;
    // Reported as "LevelIndex" when the row's picture starts the location.
    std::int32_t levelIndex = 0;
    // The row's picture button: present on the main menu's stand, absent on the end screen.
    engine::Ref<engine::Button> levelImage;
    engine::Ref<engine::GameObject> levelImageLock;
    // The separator after the row.
    engine::Ref<engine::GameObject> split;
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::GameObject> levelImageFace;

    // An end-screen row inside an object of this name keeps itself whatever the scene offers.
    static constexpr const char* energyDialogName = "EnergyDialog";

    static void Describe(engine::Fields<StandRowManager>& f);
    void Start() override;

    // The row's picture was pressed.
    void LoadLevel();

private:
    void StartEndScreenRow();
    void StartMapRow();
    void HideRow();
    bool InsideEnergyDialog() const;
};

} // namespace game

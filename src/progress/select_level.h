#pragma once
// One location's button on the map: open or locked, hidden or shown, the highlight of the
// current location, the stars earned and the items seen; pressing it starts the location or
// says why it cannot start yet. The button's object is named "Level<N>Button" where N is the
// location's 1-based place in the game map, unless currentLevelNumber says otherwise.
#include "app/level_button_refresh.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class AppController;

class SelectLevel : public engine::Behaviour, public LevelButtonRefresh {
public:
    std::string currentLevelName;
    std::int32_t currentLevelNumber = -1;
    bool levelIsHidden = false;
    bool levelInBunch = false;
    engine::Ref<engine::GameObject> whiteBackground;
    engine::Ref<engine::GameObject> backImage;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::GameObject> starsImage;
    engine::Ref<engine::GameObject> countText;
    engine::SpriteRef oneStar;
    engine::SpriteRef twoStar;
    engine::SpriteRef threeStar;
    engine::SpriteRef unlockedSprite;
    bool isScrollMap = true;
    std::int32_t sceneLevelIndex = 0;
    bool levelIsClosed = true;
    bool levelIsHiddenDefault = false;
    bool isCurrentRouteLevel = false;

    static void Describe(engine::Fields<SelectLevel>& f);
    void Start() override;
    void Update() override;

    // Recomputes the closed state, the highlight, the visibility, the stars and the count.
    void UpdateLevelState() override;
    // The button's press: starts the location, or shows why it is locked.
    void OpenSelectedLevel();

    // The number in "Level<N>Button"; -1 when the name holds no number.
    static int NumberFromName(const std::string& objectName);
    // The location's name: currentLevelName, else the game map's name at the button's number.
    std::string LocationName() const;
    // The star count, "7/30" or nothing, as the button shows them.
    static std::string CountText(int played, int maxPlayed);

private:
    void TakeNumberAndName();
    void ChangeClosedState(AppController* app);
    void SetActiveLevelPointer(AppController* app);
    void SetLevelClosed();
    void SetLevelStarsAndCount(AppController* app);
    void CentreMapHere(float factor);
    bool started_ = false;
};

} // namespace game

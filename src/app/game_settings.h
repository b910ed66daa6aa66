#pragma once
// Settings fixed when the game is built: tuning numbers, switches for optional screens,
// starting volumes, and the enumerations the whole game shares.
#include <cstdint>
#include <string>

namespace game {

class GameSettings {
public:
    enum class AndroidSubPlatform : std::int32_t {
        GooglePlay = 0,
        Amazon = 1,
        AmazonUnderground = 2,
        SamsungGalaxyApps = 3,
    };
    enum class DialogType : std::int32_t { FastHint = 0, PreviewHint = 1, Skip = 2, Energy = 3 };
    enum class SupportedLanguages : std::int32_t {
        russian = 0,
        english = 1,
        ukrainian = 2,
        german = 3,
        spanish = 4,
        italian = 5,
        french = 6,
        tchinese = 7,
        schinese = 8,
        korean = 9,
        japanese = 10,
        portuguese = 11,
        czech = 12,
        dutch = 13,
        polish = 14,
        hungarian = 15,
        romanian = 16,
        danish = 17,
    };
    enum class ItemType : std::int32_t { passive = 0, active = 1, latent = 2 };

    // The localisation key of the game's own name is "kivo_name_" + this code.
    static inline const std::string currentGamePrefix = "ch";
    // Seconds a found item's word stays struck before it is removed.
    static constexpr float timeBeforeRemoveText = 1.7f;
    // Vertical centres of the task panel's two lines of words, as fractions of its height.
    static constexpr float centerOfFirstStringInPerncent = 0.75f;
    static constexpr float centerOfSecondStringInPerncent = 0.25f;
    // Horizontal spacing between words (and between pictures) as a fraction of the panel height.
    static constexpr float wordsMinHorizontalSpacingMultiplier = 0.75f;
    static constexpr float imageMinHorizontalSpacingMultiplier = 0.7f;
    // Volumes before the player has set any.
    static constexpr float startSoundVolume = 0.5f;
    static constexpr float startMusicVolume = 0.5f;
    static constexpr bool showPanoramaScrollTutorial = false;
    // Where a location's pre-script plays: over the location itself (a location with a script
    // panel of its own, such as the Harbour Street walk), or in the loading screen before the
    // location opens (the pre-scripts the level files name for a route step).
    static constexpr bool showPrescriptOnScene = true;
    static constexpr bool showPrescriptBeforeScene = true;
    // Default of the feature tag showPromo.
    static constexpr bool showCrossPromo = false;
    // The find game may black the screen out after rapid random taps.
    static constexpr bool showBlackScreen = true;
    static constexpr float puzzleRotationAngleSpeed = 5.0f;
    // Level number of the location with the first hint tutorial.
    static constexpr std::int32_t firstTutorialLevel = 2;
    static constexpr float scoreStarsMultiplier = 0.8f;
    static constexpr float startMapScale = 1.15f;
    // Seconds per step of keypoint animations.
    static constexpr float animationTimePerFrame = 0.015f;
    static constexpr std::int32_t targetFrameRate = 45;
    // Defaults of the advertising tags of the same names.
    static inline const std::string showBanner = "false";
    static inline const std::string useVungle = "true";
    static inline const std::string useAdDeals = "true";
    // Outside pages the start menu opens (http or https only: the link opener refuses any
    // other scheme). The game's own id in the stores, the maker's social page, the game's
    // rating page and the maker's developer page in each store of the Android sub-platform
    // (both Amazon variants share Amazon's). A product sets its own; docs/menus.md.
    static inline const std::string applicationId = "com.curiogames.clockmakershouse";
    static inline const std::string socialPageURL = "https://www.facebook.com/curiogames";
    static inline const std::string rateURLGooglePlay =
        "https://play.google.com/store/apps/details?id=com.curiogames.clockmakershouse";
    static inline const std::string rateURLSamsung =
        "https://galaxystore.samsung.com/detail/com.curiogames.clockmakershouse";
    static inline const std::string rateURLAmazon =
        "https://www.amazon.com/gp/mas/dl/android?p=com.curiogames.clockmakershouse";
    static inline const std::string moreGamesURLGooglePlay =
        "https://play.google.com/store/apps/developer?id=Curio+Games";
    static inline const std::string moreGamesURLSamsung =
        "https://galaxystore.samsung.com/sellerApps/curiogames";
    static inline const std::string moreGamesURLAmazon =
        "https://www.amazon.com/gp/mas/dl/android?p=com.curiogames.clockmakershouse&showAll=1";
};

} // namespace game

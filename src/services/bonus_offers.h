#pragma once
// The hint bonus offers made from inside a scene (closing the shop, "later" in a suggestion):
// each at most once per installation, only while promotions are on. Opening one makes its
// dialog from `templatePath` under "DialogCanvas" over the whole canvas, stores that it was
// offered, and logs "OpenInstantHintBonusDialog" / "OpenPhotoHintBonusDialog".
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class BonusOffers {
public:
    static inline const std::string instantHintDialog = "InstantHintBonusDialog";
    static inline const std::string photoHintDialog = "PhotoHintBonusDialog";

    // The tag showPromo is "true", in any case.
    static bool PromotionsOn();
    // The offer has been made once ("isInstantHintBonusShown" / "isPhotoHintBonusShown").
    static bool WasOffered(const std::string& dialogName);
    // The dialog `dialogName`; null without a template or a "DialogCanvas", and then the offer
    // is not counted as made, so it comes once the scene has what it needs. `who` starts the
    // log line ("ShopResiser : ").
    static engine::GameObject* Open(const std::string& templatePath, const std::string& dialogName,
                                    const std::string& who);
};

} // namespace game

// The feature tags each product of the store grants.
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_purchasing.h"

#include <array>
#include <utility>

namespace game {

// The result is a comma-separated list of "id:value" tags, which
// KivoPlayer::EnableFeaturesForIapItem splits and applies in order. For example,
// "IAP_PreviewHintPack" gives the single tag "PreviewHint:10", a count to add, while
// "IAP_GoldMaster" gives six tags.
std::string HelpFunctions::GetDefaultTagsForProductId(const std::string& productId) {
    // The pairs refer to the static id strings instead of copying them, so those strings must
    // exist before the first call.
    const std::array<std::pair<const std::string&, const char*>, 8> table{{
        {KivoPurchasing::IapId_UnlockNoAds, "UnlockNoAds:Ever"},
        {KivoPurchasing::IapId_FastHint, "FastHint:Ever"},
        {KivoPurchasing::IapId_Skip, "Skip:Ever"},
        {KivoPurchasing::IapId_PreviewHint, "PreviewHint:Ever"},
        {KivoPurchasing::IapId_PreviewHintPack, "PreviewHint:10"},
        {KivoPurchasing::IapId_GoldMaster,
         "FastHint:Ever, Skip:Ever, UnlockNoAds:Ever, UnlimitedEnergy:Ever, PreviewHint:Ever, OpenAll:Ever"},
        {KivoPurchasing::IapId_UnlimitedEnergy, "UnlimitedEnergy:Ever"},
        {KivoPurchasing::IapId_OpenAll, "OpenAll:Ever"},
    }};
    for (const auto& [id, tags] : table)
        if (id == productId) return tags;
    Debuger::LogError("ERROR: unknown productId: " + productId);
    return "";
}

} // namespace game

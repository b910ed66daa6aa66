// Feature tags: their defaults, the order they are filled in, and keys without a default.
#include "app/debuger.h"
#include "app/tags_manager.h"
#include "harness/engine_harness.h"

#include "engine/core/game_object.h"

#include <gtest/gtest.h>
#include <regex>

using game::TAGsManager;

namespace {

// Checks the text a tag lookup returns and the log lines it writes, on one tag component that has
// already started. SetUp creates the component and steps the engine once, which is when the
// defaults are filled in; the last test leaves that step out to show what a lookup gives before
// it. Lookups return an optional string, and nothing is converted to a number or a truth value on
// the way.
struct TagsTest : ::testing::Test {
    testing_support::EngineHarness h;
    TAGsManager* tags = nullptr;
    void SetUp() override {
        game::Debuger::EnableLog() = true;
        // The log tests look for exact message text. These switches are static and outlive the
        // test, which is why TearDown turns this one back on.
        game::Debuger::EnableTime() = false;
        auto* object = engine::GameObject::Create("Tags");
        // The object owns the component; the fixture's pointer only refers to it.
        tags = object->AddComponent<TAGsManager>();
        h.Step();
    }
    void TearDown() override { game::Debuger::EnableTime() = true; }
};

TEST_F(TagsTest, DefaultsAnswerAsText) {
    struct {
        // This is a reference, yet the two keys built in place are valid for the whole test,
        // because the braces that initialise the array extend the life of such temporaries.
        const std::string& key;
        // Capitals count, since answers are compared as text: showPromo gives "False" and
        // showBanner gives "false".
        const char* expected;
    } cases[] = {
        {TAGsManager::openAllScenes, "NO"},
        {TAGsManager::showPromo, "False"},
        {TAGsManager::feature_ScenesBetweenADs, "1"},
        {TAGsManager::feature_HintTimeout, "30"},
        {TAGsManager::feature_ScenesWithRateDialog, "9,14,20"},
        {TAGsManager::feature_ScenesWithHintDialog, "4"},
        {TAGsManager::feature_ScenesWithPhotoHintDialog, "10"},
        {TAGsManager::feature_OpensBetweenStartCrossPromo, "1"},
        {TAGsManager::feature_EnergyForTimeFrequency, "0.5"},
        {TAGsManager::showBanner, "false"},
        {TAGsManager::useVungle, "true"},
        {TAGsManager::useAdDeals, "true"},
        {std::string("IAP_FastHint"), "FastHint:Ever"},
        {std::string("IAP_GoldMaster"),
         "FastHint:Ever, Skip:Ever, UnlockNoAds:Ever, PreviewHint:Ever, UnlimitedEnergy:Ever"},
    };
    for (auto& c : cases)
        EXPECT_EQ(tags->getTAGsValue(c.key), std::optional<std::string>(c.expected)) << c.key;
    // The constant's name has a prefix that its key lacks, unlike feature_ScenesBetweenADs, whose
    // key keeps it. Look tags up through the constants rather than by retyping their names.
    EXPECT_EQ(TAGsManager::feature_HintTimeout, "HintTimeout");
    EXPECT_NE(tags->getTAGsValue(TAGsManager::showPromo).value(), "true") << "no cross-promotion by default";
}

TEST_F(TagsTest, DefaultsAreFilledInTheirOrder) {
    std::vector<std::string> keys;
    // The container is walked in its own order, so the comparison below fails for a tag that is
    // added, dropped or moved, not just for a wrong name.
    for (auto& [key, value] : tags->defaultValues)
        keys.push_back(key);
    const std::vector<std::string> expected{"IAP_FastHint",
                                            "IAP_UnlockNoAds",
                                            "IAP_UnlimitedEnergy",
                                            "IAP_Skip",
                                            "IAP_GoldMaster",
                                            "feature_ScenesBetweenADs",
                                            "ADsTestDeviceIDs",
                                            "HintTimeout",
                                            "feature_OpensBetweenStartCrossPromo",
                                            "feature_ScenesBetweenRateDialog",
                                            "feature_ScenesWithRateDialog",
                                            "openAllScenes",
                                            "feature_ScenesWithPhotoHintDialog",
                                            "feature_ScenesWithHintDialog",
                                            "feature_ScenesWithFirstOpenAllDialog",
                                            "feature_ScenesWithSecondOpenAllDialog",
                                            "feature_EnergyForTimeFrequency",
                                            "feature_EnergyForTimeMultiplier",
                                            "feature_EnergyForRewardMultiplier",
                                            "showPromo",
                                            "showBanner",
                                            "useVungle",
                                            "useAdDeals",
                                            "promo_galleryGameID"};
    EXPECT_EQ(keys, expected);
}

TEST_F(TagsTest, ListsTakeTheirFormat) {
    std::string devices = tags->getTAGsValue(TAGsManager::feature_ADsTestDeviceIDs).value();
    // Thirteen entries with a comma after each and one without make 14 identifiers of 32 capital
    // hexadecimal digits, with no comma at the end.
    EXPECT_TRUE(std::regex_match(devices, std::regex(R"(([0-9A-F]{32},){13}[0-9A-F]{32})"))) << devices;
    std::string games = tags->getTAGsValue(TAGsManager::promo_galleryGameID).value();
    // Here each of the three entries is followed by a comma, the last one too, so code that splits
    // the list must expect an empty piece at the end. Every entry needs at least one dot.
    EXPECT_TRUE(std::regex_match(games, std::regex(R"(([a-z]+(\.[a-z]+)+,){3})"))) << games;
}

TEST_F(TagsTest, LookupsSayWhatTheyRead) {
    // The answer is ignored because only the log lines matter here. They give the value before the
    // key, as in "NO:openAllScenes".
    tags->getTAGsValue(TAGsManager::openAllScenes);
    EXPECT_TRUE(h.log().Contains("VORTANE TAGsManager : TAGs not updated -> load default"));
    EXPECT_TRUE(h.log().Contains("VORTANE TAGsManager : _defaultValues | currTAG:key = NO:openAllScenes"));
    // Sets the flag by hand without supplying any remote values, so the lookup takes the fetched
    // path and still has to fall back on the default.
    tags->isConfigFetched = true;
    EXPECT_EQ(tags->getTAGsValue(TAGsManager::openAllScenes), std::optional<std::string>("NO"))
        << "an empty remote value keeps the default";
    EXPECT_TRUE(h.log().Contains("VORTANE TAGsManager : TAGs was loaded | currTAG:key = NO:openAllScenes"));
}

TEST_F(TagsTest, AKeyWithoutADefaultIsAbsentAndLogged) {
    // An unknown key gives no value at all rather than an empty string, so a caller can tell the
    // two apart. Calling value() on such an answer would throw.
    EXPECT_EQ(tags->getTAGsValue("noSuchTag"), std::nullopt);
    EXPECT_TRUE(h.log().Contains(
        engine::LogLevel::Error,
        "ERROR : VORTANE TAGsManager : getTAGsValue - noSuchTag - no such key in _defaultValues"));
}

// This test builds its own harness because the TagsTest fixture steps the engine before a test
// body begins.
TEST(TagsBeforeStartTest, ATagReadBeforeTheComponentStartedHasNoDefault) {
    testing_support::EngineHarness h;
    auto* tags = engine::GameObject::Create("Tags")->AddComponent<TAGsManager>();
    // The same key answers "NO" after one step, so code that reads tags while a scene is still
    // being set up has to cope with an absent value.
    EXPECT_EQ(tags->getTAGsValue(TAGsManager::openAllScenes), std::nullopt);
    h.Step();
    EXPECT_EQ(tags->getTAGsValue(TAGsManager::openAllScenes), std::optional<std::string>("NO"));
}

} // namespace

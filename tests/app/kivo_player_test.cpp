// The player's preview-hint count and features on the application object: three granted at
// the first read, never below 0, 999 for unlimited, which no later change takes down.
#include "app_fixture.h"

#include "app/kivo_player.h"
#include "engine/io/player_prefs.h"

#include <functional>

using engine::PlayerPrefs;
using game::KivoPlayer;

namespace {

struct KivoPlayerTest : app_test::AppFixture {
    // Boots the application and returns the player on its object. Logging is switched on after the
    // boot because several tests look for lines the player writes.
    KivoPlayer& Player() {
        Scenes({"Kitchen"});
        Boot();
        game::Debuger::EnableLog() = true;
        auto* player = KivoPlayer::Current();
        // The function returns a reference and has no way to answer null; GoogleTest reports the
        // exception as a failure of the calling test.
        if (!player) throw std::runtime_error("no KivoPlayer on the application object");
        return *player;
    }
};

TEST_F(KivoPlayerTest, AFreshGameIsGrantedThreePreviewsAtTheFirstRead) {
    KivoPlayer& player = Player();
    // Booting must not grant anything yet: the key appears with the first read, which stores the 3
    // as well as returning it.
    EXPECT_FALSE(PlayerPrefs::HasKey("PreviewHint"));
    EXPECT_EQ(player.FeaturePreviewHint(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("PreviewHint", -1), 3);
    EXPECT_TRUE(Logged("KivoPlayer : PreviewHint initial value 3 is set"));
}

TEST_F(KivoPlayerTest, AStoredCountIsReadAsItIs) {
    // Written before the boot. What decides the grant is whether the key exists and not whether
    // the count is 0.
    PlayerPrefs::SetInt("PreviewHint", 0);
    EXPECT_EQ(Player().FeaturePreviewHint(), 0) << "a spent count is not granted again";
}

TEST_F(KivoPlayerTest, ChangesToTheCount) {
    struct Case {
        const char* name;
        int start;
        std::function<void(KivoPlayer&)> change;
        // `cached` is what the player object answers and `stored` is what the preferences hold.
        // They part in one case: setting 3 on an unlimited count stores 3 while the player goes on
        // answering 999.
        int cached, stored;
        const char* line;
    };
    // The limit looks at the count before the change: 995 is still below 999, so adding 10 gives
    // 1005, while a change that starts from 1005 ends at 999. Taking 3 from 1 stops at 0.
    const Case cases[] = {
        {"take one", 3, [](KivoPlayer& p) { p.TakePreviewHint(1); }, 2, 2, "KivoPlayer :设置提示 2"},
        {"never below 0", 1, [](KivoPlayer& p) { p.TakePreviewHint(3); }, 0, 0, "KivoPlayer :设置提示 0"},
        {"an unlimited count stays", 999, [](KivoPlayer& p) { p.TakePreviewHint(1); }, 999, 999,
         "KivoPlayer : PreviewHint not changed"},
        {"a pack on 995 goes past it once", 995, [](KivoPlayer& p) { p.AddPreviewHint(10); }, 1005, 1005,
         "KivoPlayer :设置提示 1005"},
        {"and the next change brings it back", 1005, [](KivoPlayer& p) { p.TakePreviewHint(1); }, 999, 999,
         "KivoPlayer :设置提示 999"},
        {"setting it stores exactly that", 999, [](KivoPlayer& p) { p.SetFeaturePreviewHint(3); }, 999, 3,
         "KivoPlayer : PreviewHint not changed"},
        {"adding adds to the stored count", 4, [](KivoPlayer& p) { p.AddFeaturePreviewHint(2); }, 6, 6,
         "增加查看物品提示的次数：2  总的次数：6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new player, because one that has already read its count would go on
        // answering the value of the case before.
        KivoPlayer player;
        PlayerPrefs::SetInt("PreviewHint", c.start);
        ASSERT_EQ(player.FeaturePreviewHint(), c.start);
        c.change(player);
        EXPECT_EQ(player.FeaturePreviewHint(), c.cached);
        EXPECT_EQ(PlayerPrefs::GetInt("PreviewHint", -1), c.stored);
        EXPECT_TRUE(Logged(c.line));
    }
}

TEST_F(KivoPlayerTest, FeaturesAreWrittenOnlyWhenTheyChange) {
    KivoPlayer& player = Player();
    EXPECT_FALSE(player.GetFeature(KivoPlayer::FeatureId_FastHint));
    player.SetFeature(KivoPlayer::FeatureId_FastHint, true);
    EXPECT_TRUE(player.GetFeature(KivoPlayer::FeatureId_FastHint));
    EXPECT_EQ(PlayerPrefs::GetInt("FastHint", 0), 1);
    player.SetFeature(KivoPlayer::FeatureId_FastHint, true);
    // The log line stands for the write, so setting the same feature twice must leave exactly one.
    int lines = 0;
    for (const auto& line : h.log().Lines())
        lines += line.text.find("KivoPlayer : SetFeature FastHint") != std::string::npos;
    EXPECT_EQ(lines, 1) << "a feature already owned writes nothing";
}

} // namespace

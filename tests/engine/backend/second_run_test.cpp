// A run owns its state: whatever the first engine changed, a second engine made after it
// starts with the defaults, and the frame hooks of a run join that run's own engine.
#include "engine/audio/audio_device.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_builder.h"
#include "engine/events/input_state.h"
#include "engine/graphics/alpha_mask.h"
#include "engine/graphics/font_metrics.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/texture_info.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/layout/horizontal_layout_group.h"
#include "engine/platform/application.h"
#include "engine/platform/channel_sdk.h"
#include "engine/platform/local_purchase_service.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/screen.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace engine;
using testing_support::EngineHarness;

namespace {

// Lives outside both runs, so a tween on it could only be stopped by its run ending.
struct Survivor : Object {};

// What the test keeps between the runs: things a leaky run would still point at.
struct Outside {
    Survivor survivor;
    // The counters are raised by callbacks made in the first run. The checks compare a count
    // before and after an action, so a total left over from the first run does no harm.
    int tweenSteps = 0;
    int linksOpened = 0;
    int fullScreenAsks = 0;
    int screenChanges = 0;
    int languageChanges = 0;
    int sdkInits = 0;
    FixedFontMetrics metrics{2.0f};
    FakeTextureInfo textures;
    FakeAlphaMask mask;
    LocalPurchaseService store;
    // Made by the sound device case and owned here, so its address stays taken while the second
    // run is checked and cannot be reused by that run's own device.
    std::unique_ptr<AudioDevice> device;
    float firstRandom = 0;
};

// One piece of engine state. Right after change, isDefault must be false in the first run, and it
// must be true in the second, where change is not called.
struct Case {
    const char* what;
    // Changes the state in the first run.
    std::function<void(EngineHarness&, Outside&)> change;
    // True while the state is at its default; asked in both runs.
    std::function<bool(EngineHarness&, Outside&)> isDefault;
};

// Order matters, since the checks act as well as look: they step frames, draw random numbers and
// switch the language, and later cases in the same run see the result.
const Case kCases[] = {
    {"input state",
     [](EngineHarness&, Outside&) {
         InputState::Current().keysHeld.insert("A");
         InputState::Current().mousePosition = {5, 7};
     },
     [](EngineHarness&, Outside&) {
         return InputState::Current().keysHeld.empty() && InputState::Current().mousePosition == Vector2{};
     }},
    {"a tween started in the first run",
     [](EngineHarness& h, Outside& o) {
         // Ten seconds is far longer than the frames stepped in the first run, so the tween is
         // still going when that engine is destroyed.
         Tween::Value(&o.survivor, 0, 1, 10, [&o](float) { ++o.tweenSteps; });
         h.Step();
         o.tweenSteps = 0;
     },
     [](EngineHarness& h, Outside& o) {
         // In the first run the live tween fails both halves. In the second, two frames must pass
         // with no active tween and no call into the old callback.
         const int before = o.tweenSteps;
         h.Step(2);
         return Tween::ActiveCount() == 0 && o.tweenSteps == before;
     }},
    {"time scale and frame count",
     [](EngineHarness& h, Outside&) {
         Time::SetTimeScale(0.5f);
         h.Step(30);
     },
     // The cases before this one step a few frames of their own.
     [](EngineHarness&, Outside&) { return Time::timeScale() == 1.0f && Time::frameCount() < 30; }},
    {"the random sequence",
     [](EngineHarness&, Outside& o) {
         // The first value is kept for the check and the second moves the sequence on, so the
         // first run's check draws the third value and finds it different.
         o.firstRandom = Random::value();
         Random::value();
     },
     // Both runs start from the same seed: the next value repeats the first run's first.
     [](EngineHarness&, Outside& o) {
         // A fresh source with seed 1 gives the reference value. The check itself draws from the
         // run's sequence, so no earlier case may draw from it in the second run.
         RandomSource fresh(1);
         const float expected = fresh.Value();
         return o.firstRandom == expected && Random::Source().Value() == expected;
     }},
    {"localisation language and its listeners",
     [](EngineHarness&, Outside& o) {
         Localization::languageChanged().AddListener([&o](const std::string&) { ++o.languageChanges; });
         Localization::SetLanguage("ru");
     },
     [](EngineHarness&, Outside& o) {
         // Read before the calls below change the language.
         const bool english = Localization::language() == "en";
         const int changes = o.languageChanges;
         // German is neither the first run's "ru" nor the default "en", so the switch is a real
         // change in both runs and a listener still attached would count it.
         Localization::SetLanguage("de");
         const bool unheard = o.languageChanges == changes;
         // Puts the default language back for the cases that follow. The listener's count was
         // compared above, so this switch does not affect the result.
         Localization::SetLanguage("en");
         return english && unheard;
     }},
    {"platform settings set in code",
     [](EngineHarness&, Outside&) { PlatformSettings::Set("RUN_OWNED_CHECK", "first run"); },
     [](EngineHarness&, Outside&) { return PlatformSettings::Get("RUN_OWNED_CHECK", "unset") == "unset"; }},
    {"font metrics", [](EngineHarness&, Outside& o) { FontMetrics::SetCurrent(&o.metrics); },
     [](EngineHarness&, Outside& o) {
         // The address has to be compared too: the metrics set by the first run are also
         // FixedFontMetrics, so the cast alone could not tell them from the default.
         return &FontMetrics::Current() != &o.metrics &&
                dynamic_cast<FixedFontMetrics*>(&FontMetrics::Current()) != nullptr;
     }},
    {"texture sizes", [](EngineHarness&, Outside& o) { TextureInfo::SetCurrent(&o.textures); },
     [](EngineHarness&, Outside& o) {
         return &TextureInfo::Current() != &o.textures &&
                dynamic_cast<PngTextureInfo*>(&TextureInfo::Current()) != nullptr;
     }},
    {"alpha mask", [](EngineHarness&, Outside& o) { AlphaMask::SetCurrent(&o.mask); },
     [](EngineHarness&, Outside&) { return AlphaMask::Current() == nullptr; }},
    {"screen size and full screen",
     [](EngineHarness&, Outside&) {
         // Each value differs from the default the check expects: 800 x 600 at 96 dpi, not full
         // screen.
         ScreenSize::Set(1024, 500, 200);
         ScreenSize::SetFullScreen(true);
     },
     [](EngineHarness&, Outside&) {
         const ScreenSize& s = ScreenSize::Get();
         return s.width == 800 && s.height == 600 && s.dpi == 96 && !s.fullScreen;
     }},
    {"screen listeners and the full-screen handler",
     [](EngineHarness&, Outside& o) {
         Screen::changed().AddListener([&o] { ++o.screenChanges; });
         Screen::SetFullScreenHandler([&o](bool) { ++o.fullScreenAsks; });
     },
     [](EngineHarness&, Outside& o) {
         const int changes = o.screenChanges, asks = o.fullScreenAsks;
         // Asking for the opposite of the present state makes this a real change in either run, so
         // a handler left behind would be called.
         Screen::SetFullScreen(!Screen::fullScreen());
         Screen::Report(640, 480, 72, false);
         return o.screenChanges == changes && o.fullScreenAsks == asks;
     }},
    {"target frame rate and link opener",
     [](EngineHarness&, Outside& o) {
         Application::SetTargetFrameRate(24);
         // Counts the call and returns true in one expression, as the count is at least 1 after
         // the increment.
         Application::SetLinkOpener([&o](const std::string&) { return ++o.linksOpened > 0; });
     },
     [](EngineHarness&, Outside& o) {
         // The link is opened only to see who answers: in the second run the first run's opener
         // must not be called.
         const int opened = o.linksOpened;
         Application::OpenURL("https://example.org/run");
         return Application::targetFrameRate() == 60 && o.linksOpened == opened;
     }},
    {"channel SDK callbacks",
     [](EngineHarness&, Outside& o) { ChannelSdk::Current().onInitSucceeded = [&o] { ++o.sdkInits; }; },
     [](EngineHarness&, Outside& o) {
         const int inits = o.sdkInits;
         // Init is called to provoke the callback. The count is read straight afterwards, so in
         // the first run the callback has to come before Init returns.
         ChannelSdk::Current().Init();
         return o.sdkInits == inits;
     }},
    {"purchase service", [](EngineHarness&, Outside& o) { PurchaseService::SetCurrent(&o.store); },
     [](EngineHarness&, Outside& o) { return &PurchaseService::Current() != &o.store; }},
    {"sound device", [](EngineHarness&, Outside& o) { o.device = std::make_unique<AudioDevice>(true); },
     [](EngineHarness&, Outside& o) { return &AudioDevice::Current() != o.device.get(); }},
    {"preference store", [](EngineHarness&, Outside&) { PlayerPrefs::SetCurrent(nullptr); },
     [](EngineHarness& h, Outside&) { return PlayerPrefs::Current() == &h.engine().prefs(); }},
    {"templates read from the content",
     [](EngineHarness& h, Outside&) {
         h.WriteContent("Templates/Sign.xml", R"(<object name="FirstSign"/>)");
         InstantiateTemplate("Templates/Sign");
     },
     // Each run has its own content, with a template of the same path.
     [](EngineHarness& h, Outside&) {
         // This also overwrites the file in the first run. There the check must still get
         // "FirstSign", because the template was already read; a new run has to read the file
         // again and get "SecondSign".
         h.WriteContent("Templates/Sign.xml", R"(<object name="SecondSign"/>)");
         GameObject* sign = InstantiateTemplate("Templates/Sign");
         return sign && sign->name() == "SecondSign";
     }},
    {"content folder", [](EngineHarness&, Outside&) { Resources::SetContentRoot("elsewhere"); },
     [](EngineHarness& h, Outside&) { return Resources::ContentRoot() == h.contentDir(); }},
};

// Outside is declared before both engines, so it outlives them and the references held by the
// callbacks stay valid even if one of them leaks.
TEST(SecondRunTest, StartsWithTheDefaultsWhateverTheFirstChanged) {
    Outside outside;
    {
        // The inner scope destroys this engine before the second is made.
        EngineHarness first;
        for (auto& c : kCases) {
            // Each change is checked at once, before the next case can disturb it. Without this, a
            // change that did nothing would let the second run pass for no reason.
            c.change(first, outside);
            EXPECT_FALSE(c.isDefault(first, outside)) << c.what << ": the first run did not change it";
        }
    }
    EngineHarness second;
    for (auto& c : kCases)
        EXPECT_TRUE(c.isDefault(second, outside)) << c.what << " leaked into the second run";
}

TEST(SecondRunTest, EachRunsTweensAndLayoutJoinItsOwnFrame) {
    // The same scene is built twice in one process. Hooks that joined only the first engine would
    // pass run 1 and fail run 2.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        EngineHarness h;
        auto* row = GameObject::Create("Row");
        row->rectTransform()->sizeDelta = {300, 100};
        row->AddComponent<HorizontalLayoutGroup>();
        // Takes the first place in the row, so that Right has to be moved away from x = 0.
        GameObject::Create("Left", row);
        auto* right = GameObject::Create("Right", row);
        auto* mover = GameObject::Create("Mover");
        // 0.05 s is three frames at 1/60 s, so five steps leave room for the tween to land exactly
        // on 40.
        Tween::Move(mover->rectTransform(), {0, 40}, 0.05f);
        h.Step(5);
        EXPECT_EQ(mover->rectTransform()->anchoredPosition.y, 40) << "the tween ran";
        EXPECT_NE(right->rectTransform()->anchoredPosition.x, 0) << "the layout pass placed the row";
    }
}

} // namespace

// The find game's calls upward once the component that answered them is gone: a provider
// that withdraws in OnDestroy and one that leaves it to its owner both leave an empty slot, so
// the next find logs one "not bound" line and reaches nothing freed (run under AddressSanitizer).
#include "app/sound_service.h"
#include "engine/core/fields.h"
#include "play_fixture.h"

namespace play_test {

namespace {

// The scene's sound player as the sound part will build it: it provides itself while it lives.
class SoundBox : public engine::Behaviour, public game::SoundService {
public:
    bool withdraws = true;
    std::vector<std::string>* played = nullptr;

    void Awake() override { engine::ProvideService<game::SoundService>(this, this); }
    void OnDestroy() override {
        if (withdraws) engine::WithdrawService<game::SoundService>(this);
    }
    void PlaySound(const std::string& sound) override {
        if (played) played->push_back(sound);
    }
};

struct GoneCase {
    const char* name;
    bool withdraws;   // false: the slot empties because its owner died
    bool wholeObject; // the provider's object is destroyed, not only the component
};
const GoneCase kGone[] = {
    {"WithdrawnInOnDestroy", true, false},
    {"LeftToItsOwner", false, false},
    {"ItsObjectDestroyed", false, true},
};

class ProviderGoneTest : public PlayFixture, public ::testing::WithParamInterface<GoneCase> {
public:
    ProviderGoneTest() { engine::RegisterComponent<SoundBox>("SoundBox"); }

    int NotBoundLines() {
        int n = 0;
        for (const auto& line : h.log().Lines())
            if (line.text.find("FindHooks : playSound not bound") != std::string::npos) ++n;
        return n;
    }
};

Location ThreeItems() {
    Location loc;
    loc.items = {"a", "b", "c"};
    loc.logic = "firstElements=\"" + Refs("a b c") + "\"";
    return loc;
}

} // namespace

TEST_P(ProviderGoneTest, TheNextFindSaysNotBoundOnceAndReachesNothingFreed) {
    const GoneCase& c = GetParam();
    Play(ThreeItems());
    auto* holder = engine::GameObject::Create("Sounds");
    auto* box = holder->AddComponent<SoundBox>();
    std::vector<std::string> played;
    box->withdraws = c.withdraws;
    box->played = &played;

    Pick("a")->Pick();
    h.StepSeconds(1);
    EXPECT_EQ(played, (std::vector<std::string>{"Found"}));
    EXPECT_EQ(NotBoundLines(), 0);

    if (c.wholeObject)
        engine::Destroy(holder);
    else
        engine::Destroy(box);
    h.Step();
    ASSERT_EQ(engine::GameObject::Find("Sounds") == nullptr, c.wholeObject);
    EXPECT_EQ(engine::FindService<game::SoundService>(), nullptr);

    Pick("b")->Pick();
    h.StepSeconds(1);
    EXPECT_TRUE(Pick("b")->isPick);
    EXPECT_EQ(played.size(), 1u) << "the destroyed player heard nothing more";
    EXPECT_EQ(NotBoundLines(), 1);
}

INSTANTIATE_TEST_SUITE_P(Providers, ProviderGoneTest, ::testing::ValuesIn(kGone),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace play_test

/*
 * Gives game code one static entry point to the application's state and to the system around it.
 * Frame rate, link opener and focus live in per-run state reached through Run, while the
 * development flag and data folder come from the current engine's configuration. Reachability and
 * language read platform settings first, and the device identifier lives in PlayerPrefs. Links
 * pass IsOpenableUrl before they reach the opener, and focus changes go out to listeners through a
 * Signal.
 */
#include "engine/platform/application.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/platform_settings.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <random>

namespace engine {

namespace {

constexpr const char* kDeviceIdKey = "engine.deviceUniqueIdentifier";

// What this run asked for and where its links go (the host's browser, or nowhere).
struct RunApplication {
    int frameRate = 60;
    std::function<bool(const std::string&)> linkOpener;
};
RunApplication& App() {
    return Run<RunApplication>();
}

std::string Lower(std::string s) {
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Builds 32 random hex digits, 4 bits each, so 128 bits in all.
std::string NewDeviceId() {
    std::random_device device;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += "0123456789abcdef"[hex(device)];
    return id;
}

// The focus of this run's window and who wants to hear of its changes.
struct FocusState {
    bool focused = true;
    Signal<bool> changed;
};

// Maps a lower-case two-letter code to its name; an unlisted code gives an empty string, which
// systemLanguage turns into "English". Chinese is missing here because its name also depends on
// the country.
std::string LanguageName(const std::string& code) {
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"},   {"ru", "Russian"},  {"uk", "Ukrainian"},  {"de", "German"},
        {"es", "Spanish"},   {"it", "Italian"},  {"fr", "French"},     {"pt", "Portuguese"},
        {"nl", "Dutch"},     {"da", "Danish"},   {"cs", "Czech"},      {"pl", "Polish"},
        {"hu", "Hungarian"}, {"ro", "Romanian"}, {"tr", "Turkish"},    {"ar", "Arabic"},
        {"ja", "Japanese"},  {"ko", "Korean"},   {"vi", "Vietnamese"}, {"id", "Indonesian"},
        {"th", "Thai"},      {"ms", "Malay"},    {"sv", "Swedish"},
    };
    for (auto& [c, n] : names)
        if (code == c) return n;
    return "";
}

} // namespace

void Application::Quit() {
    // Without a current engine there is nothing to end, so the call does nothing.
    if (auto* e = Engine::Current()) e->RequestQuit();
}

bool Application::IsOpenableUrl(const std::string& url) {
    const std::string lower = Lower(url);
    const size_t prefix = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (prefix == 0 || url.size() == prefix) return false;
    // A link is one word: no spaces, quotes or control characters reach the opener.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) {
        return c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`';
    });
}

void Application::SetLinkOpener(std::function<bool(const std::string&)> opener) {
    App().linkOpener = std::move(opener);
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Console::Warning("APPLICATION: OpenURL refused \"" + url + "\": only http and https links open");
        return false;
    }
    auto& opener = App().linkOpener;
    if (!opener) {
        Console::Info("APPLICATION: OpenURL " + url + " (not opened: no browser in this run)");
        // True means the link was accepted, not that a browser appeared; a failing opener below
        // also only logs a warning.
        return true;
    }
    if (!opener(url)) Console::Warning("APPLICATION: OpenURL " + url + " could not be opened");
    return true;
}

bool Application::isDevelopment() {
    auto* e = Engine::Current();
    // Without an engine the answer is false, so development features stay off.
    return e && e->config().development;
}

std::filesystem::path Application::persistentDataPath() {
    auto* e = Engine::Current();
    // Empty when no engine is running; callers that build file names from it need to allow for
    // that.
    return e ? e->config().dataDir : std::filesystem::path();
}

std::string Application::deviceUniqueIdentifier() {
    std::string id = PlayerPrefs::GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    id = NewDeviceId();
    PlayerPrefs::SetString(kDeviceIdKey, id);
    // Saved at once, so a run that ends abruptly still leaves the same identifier for the next
    // one.
    PlayerPrefs::Save();
    return id;
}

NetworkReachability Application::internetReachability() {
    const std::string v = Lower(PlatformSettings::Get("INTERNET", "wifi"));
    // Case doesn't matter, so "OFF" also counts as unreachable. Any value not matched here or on
    // the next line is taken as wifi.
    if (v == "none" || v == "0" || v == "off") return NetworkReachability::NotReachable;
    if (v == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

int Application::targetFrameRate() {
    return App().frameRate;
}

void Application::SetTargetFrameRate(int fps) {
    App().frameRate = fps;
}

std::string Application::systemLanguage() {
    std::string set = PlatformSettings::Get("LANGUAGE");
    // The setting is returned as written, without checking it against the known names.
    if (!set.empty()) return set;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name;
    // SDL returns null on failure and ends the list with an entry whose language is null, so both
    // are checked. Only the first, most preferred locale is used.
    if (locales && locales[0].language) {
        const std::string code = Lower(locales[0].language);
        const std::string country = locales[0].country ? Lower(locales[0].country) : "";
        // Taiwan, Hong Kong and Macau get the traditional name; other countries, or none given,
        // get the simplified one. So zh with TW gives "ChineseTraditional" and plain zh gives
        // "ChineseSimplified".
        if (code == "zh")
            name = (country == "tw" || country == "hk" || country == "mo") ? "ChineseTraditional"
                                                                           : "ChineseSimplified";
        else
            name = LanguageName(code);
    }
    // The whole list is one allocation owned by the caller; code and country were copied out of it
    // above.
    SDL_free(locales);
    return name.empty() ? "English" : name;
}

bool Application::isFocused() {
    return Run<FocusState>().focused;
}

void Application::SetFocused(bool focused) {
    auto& state = Run<FocusState>();
    // A repeated report is dropped, so listeners hear real changes only.
    if (state.focused == focused) return;
    // Stored before the listeners run, so one that calls isFocused sees the new state.
    state.focused = focused;
    state.changed.Invoke(focused);
}

int Application::AddFocusListener(std::function<void(bool)> listener) {
    return Run<FocusState>().changed.AddListener(std::move(listener));
}

void Application::RemoveFocusListener(int id) {
    Run<FocusState>().changed.RemoveListener(id);
}

} // namespace engine

#pragma once
// The application as game code sees it: quitting, opening links (http and https only),
// the development flag, the data folder, the device identifier, internet reachability,
// the target frame rate, the device's language and the window's focus.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Ends the run after the current frame.
    static void Quit();
    // Opens an http or https link in the browser (windowed runs only; headless runs and
    // tests log it instead). Any other scheme, or a link with spaces or control characters,
    // is refused and logged. True when the link was accepted.
    static bool OpenURL(const std::string& url);
    // Whether `url` is a link OpenURL accepts.
    static bool IsOpenableUrl(const std::string& url);
    // Where links really go; the windowed host sets SDL's opener, everything else leaves none.
    static void SetLinkOpener(std::function<bool(const std::string&)> opener);

    // A development build (--dev).
    static bool isDevelopment();
    // The data folder (--data-dir).
    static std::filesystem::path persistentDataPath();
    // Random, made once per data folder and kept in the preference store.
    static std::string deviceUniqueIdentifier();
    // From the setting CURIO_INTERNET: "none", "carrier" or "wifi" (the default).
    static NetworkReachability internetReachability();
    // Frames per second the window loop aims at; 60 unless set; 0 or less: as fast as vsync allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The device's language as a name ("English", "Russian", "ChineseSimplified"): the setting
    // CURIO_LANGUAGE, else the system's preferred locale; "English" when unknown.
    static std::string systemLanguage();

    // Whether the game's window has the input focus (a run starts focused).
    static bool isFocused();
    // The windowed host reports a change of focus; the listeners of this run hear it.
    static void SetFocused(bool focused);
    // Called with the new focus state on every change; the id is for RemoveFocusListener.
    static int AddFocusListener(std::function<void(bool)> listener);
    static void RemoveFocusListener(int id);
};

} // namespace engine

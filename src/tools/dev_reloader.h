#pragma once
// Hot reload of a development run (--dev): a few times a second it looks at the modification
// times of the content files the run has read (scenes, templates, rules, level files,
// languages, animations, scripts: the text files under Scenes/, Templates/ and Resources/)
// and, when one of the running location's changed, reloads the location in place: the
// languages and level files are read again and the active scene is loaded anew at the end of
// the frame, with its rules. The stored progress is left as it is (stars, route step, flags,
// played items, hints: nothing is read back or deleted); what the current play had found,
// its score and its open doors start over with the scene. Another scene's file changing
// reloads nothing. Pictures and sounds are kept by the renderer for the run: a change to one
// shows after a restart.
#include "engine/core/component.h"
#include "tools/dev_file_watch.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
template <class T> class Fields;
}

namespace game {

class DevReloader : public engine::Behaviour {
public:
    // Seconds between two looks at the files.
    static constexpr double pollSeconds = 0.25;

    static void Describe(engine::Fields<DevReloader>& f);
    void Update() override;

    // Reloads the running location now (at the end of this frame); `why` goes to the log.
    void Reload(const std::string& why);
    // Reloads made since the object woke.
    int reloads() const { return reloads_; }
    // Whether a file of the content folder is one whose change reloads the running scene.
    static bool ReloadsRunningScene(const std::filesystem::path& file);

private:
    void WatchNewFiles();
    void Poll();
    static bool IsContentText(const std::filesystem::path& file);

    DevFileWatch watch_;
    size_t filesSeen_ = 0;
    double nextPoll_ = 0;
    bool pending_ = false;
    std::string pendingWhy_;
    int reloads_ = 0;
};

} // namespace game

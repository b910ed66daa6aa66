#pragma once
// A tour for `curio autoplay --tour FILE`: objects a player taps on the way besides playing,
// each in its scene, in order. One step a line, the scene's name and the object's path:
//   Workshop  GUIPanelCanvas/GuiPanel/MenuButton
//   MainMenu  MapPanel/Map/SelectLevels/Level2Button   # a locked room: its message shows
// A line "after LOCATION" holds the steps below it until autoplay has played that location.
// Blank lines and what follows a # are left out. Autoplay taps a step once its scene is open
// and the object shows and takes the tap, one tap a second.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AutoplayTour {
public:
    struct Step {
        std::string scene;
        std::string path;
        std::string after; // a location played before this step, or empty
        int line = 0;
    };

    // The tour in `file`; nullopt with "file:line: what is wrong" in `error`.
    static std::optional<AutoplayTour> Read(const std::filesystem::path& file, std::string& error);
    // The same from text, `name` naming it in errors.
    static std::optional<AutoplayTour> Parse(const std::string& text, const std::string& name,
                                             std::string& error);

    bool done() const { return next_ >= steps_.size(); }
    // The step to tap next; only while not done.
    const Step& next() const { return steps_[next_]; }
    void Advance() { ++next_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
};

} // namespace game

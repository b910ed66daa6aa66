#pragma once
// Named buttons and axes and what drives them: keys, mouse buttons, the wheel, controller
// buttons and axes. Read from content/input.xml (see docs/backends.md); Defaults() is the
// same mapping built in, for runs without that file.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct InputButton {
    std::string name;
    std::vector<std::string> keys; // SDL key names
    std::vector<int> mouse;        // 0 left, 1 right, 2 middle
    std::vector<std::string> pad;  // controller button names
};

struct InputAxis {
    std::string name;
    std::vector<std::string> negativeKeys, positiveKeys;
    std::vector<std::string> padNegative, padPositive; // controller buttons
    std::string padAxis;                               // controller axis, empty when none
    bool invert = false;                               // for axes whose device grows downward
    float deadZone = 0.2f;
    std::string wheel; // "x" or "y": the wheel's steps this frame times `scale`
    float scale = 1;
};

class InputMap {
public:
    // Reads a mapping file; false when it cannot be read. Bad entries are reported with
    // their file and line and skipped.
    bool Load(const std::filesystem::path& file);
    static InputMap Defaults();

    const std::vector<InputButton>& buttons() const { return buttons_; }
    const std::vector<InputAxis>& axes() const { return axes_; }
    void AddButton(InputButton b) { buttons_.push_back(std::move(b)); }
    void AddAxis(InputAxis a) { axes_.push_back(std::move(a)); }

private:
    std::vector<InputButton> buttons_;
    std::vector<InputAxis> axes_;
};

} // namespace engine

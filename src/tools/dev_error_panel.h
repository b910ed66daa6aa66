#pragma once
// The content errors of a development run on screen: a small text in the upper-left corner
// listing the latest errors (and warnings that name a file and line) as the log prints them,
// "Scenes/Workshop.xml:12: ...". Empty, it shows nothing; a reload starts it over.
#include "engine/base/console.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <deque>
#include <string>

namespace engine {
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class DevErrorPanel : public engine::Behaviour {
public:
    static constexpr size_t maxLines = 8;
    // Where the list is shown; the dev tools make it.
    engine::Ref<engine::Text> text;

    static void Describe(engine::Fields<DevErrorPanel>& f);
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Forgets the errors shown.
    void Clear();
    const std::deque<std::string>& lines() const { return lines_; }
    // Whether a log line is a content error the panel shows.
    static bool IsContentProblem(engine::LogLevel level, const std::string& line);

private:
    void Note(const std::string& line);

    std::deque<std::string> lines_;
    int sink_ = -1;
    bool dirty_ = true;
};

} // namespace game

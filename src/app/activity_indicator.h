#pragma once
// The spinner shown while the next scene loads. The in-scene button panel and the main
// menu's holder on "DialogCanvas" live in folders above this one and provide theirs while
// they live: engine::ProvideService<SceneActivityIndicator>(this, gameObject()). With
// neither, a load shows nothing.
namespace game {

class ActivityIndicator {
public:
    virtual ~ActivityIndicator() = default;
    virtual void ShowActivityIndicator() = 0;
};

// The in-scene button panel's; preferred wherever it exists.
class SceneActivityIndicator : public ActivityIndicator {};
// The one the main menu's holder keeps on "DialogCanvas"; used on the main menu only.
class MenuActivityIndicator : public ActivityIndicator {};

} // namespace game

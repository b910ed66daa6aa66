#pragma once
// Notes every picture a sprite is cut from while content is read: whatever field of
// whatever component names a picture loads it through the run's texture sizes, so the
// pictures content uses are exactly those asked for here.
#include "engine/graphics/texture_info.h"

#include <set>
#include <string>

namespace game {

class PictureRecorder : public engine::TextureInfo {
public:
    // Becomes the run's texture sizes while it lives.
    PictureRecorder();
    ~PictureRecorder() override;
    PictureRecorder(const PictureRecorder&) = delete;
    PictureRecorder& operator=(const PictureRecorder&) = delete;

    std::optional<engine::Vector2> TextureSize(const std::string& path) override;
    // Resource paths asked for ("Images/Kitchen/cup"), found or not.
    const std::set<std::string>& asked() const { return asked_; }

private:
    engine::PngTextureInfo files_;
    std::set<std::string> asked_;
};

} // namespace game

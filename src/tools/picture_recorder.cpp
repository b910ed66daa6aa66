/*
 * Answers from the PNG files while noting each path; its destructor leaves no current texture
 * sizes, not the earlier ones.
 */
#include "tools/picture_recorder.h"

namespace game {

PictureRecorder::PictureRecorder() {
    engine::TextureInfo::SetCurrent(this);
}

PictureRecorder::~PictureRecorder() {
    engine::TextureInfo::SetCurrent(nullptr);
}

std::optional<engine::Vector2> PictureRecorder::TextureSize(const std::string& path) {
    asked_.insert(path);
    return files_.TextureSize(path);
}

} // namespace game

/*
 * Answers how many pixels wide and high a texture is without decoding the image: the PNG reader
 * takes just the first 24 bytes of the file, and the fake looks the path up in its table.
 */
#include "engine/ui/texture_info.h"

#include "engine/io/resources.h"

#include <array>
#include <fstream>

namespace engine {

namespace {
TextureInfo* current = nullptr;

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
} // namespace

TextureInfo& TextureInfo::Current() {
    static PngTextureInfo png;
    return current ? *current : png;
}

void TextureInfo::SetCurrent(TextureInfo* info) {
    // Keeps just the pointer, so the object must outlive its use here; null brings the PNG reader
    // back.
    current = info;
}

std::optional<Vector2> PngTextureInfo::TextureSize(const std::string& path) {
    auto file = Resources::Locate(path, {".png"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head.begin())) return std::nullopt;
    // A PNG's 8-byte signature is followed by the header chunk's length and type, 4 bytes each, so
    // the width starts at byte 16 and the height at 20.
    return Vector2{static_cast<float>(BigEndian(&head[16])), static_cast<float>(BigEndian(&head[20]))};
}

std::optional<Vector2> FakeTextureInfo::TextureSize(const std::string& path) {
    auto it = sizes.find(path);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
}

} // namespace engine

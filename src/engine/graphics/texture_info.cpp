/*
 * Tells how big a texture is through a source that can be swapped for each run. Current() hands
 * out the one given to SetCurrent, or else the PNG reader, which looks at the start of a file
 * without decoding the picture and turns to an SVG when there is no PNG. The fake answers from its
 * map.
 */
#include "engine/graphics/texture_info.h"

#include "engine/base/run_state.h"
#include "engine/base/value_parse.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <array>
#include <fstream>

namespace engine {

namespace {
using RunTextureInfo = RunChoice<TextureInfo, PngTextureInfo>;

// The bytes 00 00 01 00 give 256. Widening before the shift keeps a high first byte from
// overflowing int.
std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
} // namespace

TextureInfo& TextureInfo::Current() {
    return Run<RunTextureInfo>().Get();
}

void TextureInfo::SetCurrent(TextureInfo* info) {
    Run<RunTextureInfo>().chosen = info;
}

namespace {
// Width and height of an SVG picture: its own attributes, else its view box.
std::optional<Vector2> SvgSize(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str())) return std::nullopt;
    auto svg = doc.document_element();
    auto w = xml::ParseInvariantFloat(svg.attribute("width").value());
    auto h = xml::ParseInvariantFloat(svg.attribute("height").value());
    // Both must be positive; otherwise the view box decides.
    if (w && h && *w > 0 && *h > 0) return Vector2{*w, *h};
    // The view box lists x, y, width and height: "0 0 24 32" gives 24 by 32.
    auto box = SplitWords(svg.attribute("viewBox").value());
    Vector2 size;
    if (box.size() == 4 && ParseFloat(box[2], size.x) && ParseFloat(box[3], size.y) && size.x > 0 &&
        size.y > 0)
        return size;
    return std::nullopt;
}
} // namespace

std::optional<Vector2> PngTextureInfo::TextureSize(const std::string& path) {
    auto file = Resources::Locate(path, {".png"});
    if (!file) {
        auto svg = Resources::Locate(path, {".svg"});
        return svg ? SvgSize(*svg) : std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    // Eight bytes of signature, four of chunk length and four of chunk type put the width at 16
    // and the height at 20. A shorter file fails the read and has no size.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head.begin())) return std::nullopt;
    return Vector2{static_cast<float>(BigEndian(&head[16])), static_cast<float>(BigEndian(&head[20]))};
}

std::optional<Vector2> FakeTextureInfo::TextureSize(const std::string& path) {
    auto it = sizes.find(path);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
}

} // namespace engine

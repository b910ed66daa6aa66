/*
 * Parses padding text into a RectOffset.
 */
#include "engine/layout/layout_field_codecs.h"

#include "engine/base/value_parse.h"

namespace engine::layoutcodec {

bool SetRectOffset(RectOffset& offset, std::string_view text) {
    auto words = SplitWords(text);
    if (words.size() != 4) return false;
    int v[4];
    for (int i = 0; i < 4; ++i)
        if (!ParseInt(words[static_cast<size_t>(i)], v[i])) return false;
    // Assigned only after all four words have parsed, so a failed read leaves the offset
    // unchanged.
    offset = {v[0], v[1], v[2], v[3]};
    return true;
}

} // namespace engine::layoutcodec

#pragma once
// How scene files write a layout's padding: "left right top bottom" in whole pixels.
// Include it after fields.h, only in sources that describe components.
#include "engine/core/fields.h"
#include "engine/layout/rect_offset.h"

namespace engine {

namespace layoutcodec {
bool SetRectOffset(RectOffset& offset, std::string_view text);
} // namespace layoutcodec

template <> struct FieldCodec<RectOffset> : PlainCodec<RectOffset> {
    static constexpr const char* expected = "four whole numbers \"left right top bottom\"";
    static bool Set(RectOffset& m, std::string_view t, FieldLoad&) {
        return layoutcodec::SetRectOffset(m, t);
    }
};

} // namespace engine

#pragma once
// How scene files write the interface's own value types: sprites (a resource path),
// rectangles ("x y width height"), and the layout's paddings. Include it
// after fields.h, only in sources that describe components.
#include "engine/core/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/layout/layout_field_codecs.h"

namespace engine {

namespace uicodec {
bool SetSprite(SpriteRef& sprite, std::string_view text, FieldLoad& load);
bool SetRect(Rect& rect, std::string_view text);
} // namespace uicodec

template <> struct FieldCodec<SpriteRef> : PlainCodec<SpriteRef> {
    static constexpr const char* expected = "a sprite resource path";
    static bool Set(SpriteRef& m, std::string_view t, FieldLoad& l) { return uicodec::SetSprite(m, t, l); }
};
template <> struct FieldCodec<Rect> : PlainCodec<Rect> {
    static constexpr const char* expected = "four numbers \"x y width height\"";
    static bool Set(Rect& m, std::string_view t, FieldLoad&) { return uicodec::SetRect(m, t); }
};

} // namespace engine

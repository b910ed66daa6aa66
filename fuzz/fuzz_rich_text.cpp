// Feeds arbitrary text to the rich-text markup reader and checks what a Text shows of it:
// the runs spell the text without its tags, no run is empty, a text without markup is one
// run in the base colour, and every colour a tag gives lies within 0..1.
#include "engine/base/console.h"
#include "engine/graphics/rich_text.h"
#include "fuzz_content.h"

namespace {

using fuzz::Check;

std::string Joined(const std::vector<engine::StyledRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        Check(!r.text.empty(), "an empty run");
        for (float part : {r.color.r, r.color.g, r.color.b, r.color.a})
            Check(part >= 0 && part <= 1, "a run's colour outside 0..1", r.text);
        out += r.text;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const engine::Color base{0.2f, 0.4f, 0.6f, 0.8f};

    auto plain = engine::RichText::Parse(text, false, base);
    Check(Joined(plain) == text, "a text without rich text lost letters");
    Check(plain.size() <= 1 && (plain.empty() || plain[0].color == base), "a plain text was cut or coloured");

    auto runs = engine::RichText::Parse(text, true, base);
    const std::string shown = Joined(runs);
    Check(shown == engine::RichText::StripTags(text), "the runs and StripTags disagree");
    Check(shown.size() <= text.size(), "the shown text is longer than the markup");
    if (text.find('<') == std::string::npos)
        Check(shown == text && runs.size() <= 1, "a text without tags was changed");
    // Stripping is done once: what is shown of a text is shown again of what it showed,
    // unless the stripped text itself now reads as markup.
    if (shown.find('<') == std::string::npos)
        Check(engine::RichText::StripTags(shown) == shown, "stripping twice changed the text");

    if (auto c = engine::RichText::ParseColorValue(text))
        for (float part : {c->r, c->g, c->b, c->a})
            Check(part >= 0 && part <= 1, "a colour value outside 0..1", text);
    return 0;
}

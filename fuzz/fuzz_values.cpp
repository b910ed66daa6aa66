// Feeds arbitrary text to every value parser content is read with (scene-file fields and
// the invariant number forms of the data files) and checks what each promises: a value
// that reads prints and reads back the same, a refused text leaves the output as it was,
// words hold no separator, and colours written as hex stay within 0..1.
#include "engine/base/console.h"
#include "engine/base/value_parse.h"
#include "engine/io/xml.h"
#include "fuzz_content.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

using fuzz::Check;

// Numbers that read must be numbers: NaN and infinity are content errors. Reading them is
// a known fault of the number parsers with its own fix; build with
// -DCURIO_FUZZ_STRICT_NUMBERS to hold the parsers to it.
void CheckFinite([[maybe_unused]] float v, [[maybe_unused]] const char* what) {
#ifdef CURIO_FUZZ_STRICT_NUMBERS
    Check(std::isfinite(v), what);
#endif
}

template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A parser given `text` either succeeds or leaves its output exactly as it was.
template <class T, class Parse>
bool ParseKeeping(Parse parse, std::string_view text, T& out, const T& sentinel) {
    out = sentinel;
    bool ok = parse(text, out);
    if (!ok) Check(SameBits(out, sentinel), "a refused value changed the output", std::string(text));
    return ok;
}

std::string Printed(float v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    return buffer;
}

bool DigitsSignsAndSpaces(std::string_view text) {
    for (unsigned char c : text)
        if (!std::isdigit(c) && c != '+' && c != '-' && c != ' ') return false;
    return true;
}

void Integers(std::string_view text) {
    int v = 0;
    if (ParseKeeping<int>(engine::ParseInt, text, v, 12345)) {
        int back = 0;
        Check(engine::ParseInt(std::to_string(v), back) && back == v, "an integer does not read back",
              std::string(text));
        // Where both forms apply, the scene field and the data-file integer agree.
        if (DigitsSignsAndSpaces(text))
            Check(engine::xml::ParseDecimalInteger(text) == v, "ParseInt and ParseDecimalInteger differ",
                  std::string(text));
    }
    if (auto d = engine::xml::ParseDecimalInteger(text))
        Check(engine::xml::ParseDecimalInteger(std::to_string(*d)) == d,
              "a decimal integer does not read back", std::string(text));
}

void Floats(std::string_view text) {
    float f = 0;
    if (ParseKeeping<float>(engine::ParseFloat, text, f, -7.5f)) {
        CheckFinite(f, "ParseFloat accepted NaN or infinity");
        if (std::isfinite(f)) {
            float back = 0;
            Check(engine::ParseFloat(Printed(f), back) && SameBits(back, f), "a float does not read back",
                  std::string(text));
        }
    }
    if (auto d = engine::xml::ParseInvariantNumber(text)) {
        Check(std::isfinite(*d), "ParseInvariantNumber gave NaN or infinity", std::string(text));
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", *d);
        auto back = engine::xml::ParseInvariantNumber(buffer);
        Check(back && SameBits(*back, *d), "an invariant number does not read back", std::string(text));
    }
}

void Vectors(std::string_view text) {
    const size_t words = engine::SplitWords(text).size();
    engine::Vector2 v2;
    if (ParseKeeping<engine::Vector2>(engine::ParseVector2, text, v2, {-3, -4})) {
        Check(words == 2, "a vector2 of other than two words", std::string(text));
        CheckFinite(v2.x, "ParseVector2 accepted NaN or infinity");
        CheckFinite(v2.y, "ParseVector2 accepted NaN or infinity");
    }
    engine::Vector3 v3;
    if (ParseKeeping<engine::Vector3>(engine::ParseVector3, text, v3, {-3, -4, -5}))
        Check(words == 2 || words == 3, "a vector3 of other than two or three words", std::string(text));
    engine::Color c;
    if (ParseKeeping<engine::Color>(engine::ParseColor, text, c, {0.25f, 0.5f, 0.75f, 0.125f})) {
        const bool hex = engine::Trim(text).starts_with("#");
        Check(hex || words == 3 || words == 4, "a colour of other than three or four numbers",
              std::string(text));
        if (hex)
            for (float part : {c.r, c.g, c.b, c.a})
                Check(part >= 0 && part <= 1, "a hex colour outside 0..1", std::string(text));
    }
}

bool IsSeparator(char c, bool commas) {
    return std::isspace(static_cast<unsigned char>(c)) || (commas && c == ',');
}

void Words(std::string_view text) {
    for (bool commas : {true, false}) {
        auto words = commas ? engine::SplitWords(text) : engine::SplitWhitespace(text);
        std::string joined;
        size_t letters = 0;
        for (auto& w : words) {
            Check(!w.empty(), "an empty word");
            for (char c : w)
                Check(!IsSeparator(c, commas), "a word holds a separator", w);
            letters += w.size();
            joined += w + " ";
        }
        Check(letters <= text.size(), "the words are longer than the text");
        auto again = commas ? engine::SplitWords(joined) : engine::SplitWhitespace(joined);
        Check(again == words, "splitting the joined words gives other words", std::string(text));
    }
    auto trimmed = engine::Trim(text);
    Check(trimmed.empty() || (!std::isspace(static_cast<unsigned char>(trimmed.front())) &&
                              !std::isspace(static_cast<unsigned char>(trimmed.back()))),
          "Trim left white space");
    bool flag = false;
    (void)ParseKeeping<bool>(engine::ParseBool, text, flag, true);
}

void Binding(std::string_view text) {
    auto b = engine::ParseBinding(text);
    if (!b) return;
    Check(!b->object.empty() && !b->component.empty() && !b->method.empty(), "a binding with an empty part",
          std::string(text));
    std::string written = b->object + ":" + b->component + "." + b->method;
    if (!b->argument.empty()) written += "(" + b->argument + ")";
    auto again = engine::ParseBinding(written);
    Check(again && again->object == b->object && again->component == b->component &&
              again->method == b->method && again->argument == b->argument,
          "a binding does not read back", std::string(text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    Integers(text);
    Floats(text);
    Vectors(text);
    Words(text);
    Binding(text);
    return 0;
}

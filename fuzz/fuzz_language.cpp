// Feeds arbitrary bytes to the language-file reader as the English file, then looks up
// every key it holds: the first text of a key is the one shown, a key without a text reads
// empty, and a language without a file shows exactly the English texts.
#include "engine/base/console.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"
#include "engine/text/localization.h"
#include "fuzz_content.h"

#include <algorithm>
#include <map>

namespace {

using fuzz::Check;

// What the file says, the first text of each key (read with the same XML reader).
std::map<std::string, std::string> Expected(const std::string& text) {
    std::map<std::string, std::string> texts;
    engine::xml::Document doc;
    if (!doc.Parse(text, "en.xml")) return texts;
    for (auto node : engine::xml::ElementsByTag(doc.root(), "text")) {
        const std::string key = engine::xml::Attr(node, "key");
        if (!key.empty()) texts.emplace(key, engine::xml::InnerText(node));
    }
    return texts;
}

void CheckLanguage(const std::map<std::string, std::string>& expected) {
    for (auto& [key, text] : expected) {
        Check(engine::Localization::HasKey(key), "a key of the file is missing", key);
        Check(engine::Localization::GetText(key) == text, "a key shows another text than its first", key);
    }
    Check(!engine::Localization::HasKey("fuzz.no.such.key") || expected.count("fuzz.no.such.key"),
          "a key the file lacks is found");
    Check(engine::Localization::GetText("fuzz.no.such.key") ==
              (expected.count("fuzz.no.such.key") ? expected.at("fuzz.no.such.key") : ""),
          "a key the file lacks reads other than empty");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    engine::Resources::SetContentRoot(fuzz::ContentDir("language"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    fuzz::Write(fuzz::ContentDir("language") / "Resources/Localization/en.xml", text);
    engine::Localization::Reload();
    engine::Localization::SetLanguage("en");
    const auto expected = Expected(text);
    CheckLanguage(expected);
    auto codes = engine::Localization::AvailableLanguages();
    Check(std::find(codes.begin(), codes.end(), "en") != codes.end(), "English is not listed");
    // No file for this code: the English texts stand in.
    engine::Localization::SetLanguage("zz");
    CheckLanguage(expected);
    engine::Localization::SetLanguage("en");
    return 0;
}

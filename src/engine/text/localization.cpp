/*
 * Serves texts in the current language from XML tables, one per language code, each parsed when
 * first needed. The language, tables, listeners and given warnings sit in one State per run.
 * Lookups reach it through Shared, which resets it when the content root has changed, then ask
 * TableOf, which calls ReadTable on a cache miss. References to tables stay valid while others are
 * added, but not past Reload or such a reset.
 */
#include "engine/text/localization.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/core/content_errors.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace engine {

namespace {

constexpr const char* kFallback = "en";

struct Table {
    std::map<std::string, std::string, std::less<>> texts;
    std::string file; // as a content author finds it; empty when no file was read
};

// The run's language, its tables and who hears of a change.
struct State {
    std::filesystem::path root; // the content the tables were read from
    std::string language = kFallback;
    std::map<std::string, Table> tables; // by code, read on first use
    Signal<const std::string&> languageChanged;
    std::set<std::pair<std::string, std::string>> missingWarned; // (file, key)
};

State& Shared() {
    State& state = Run<State>();
    // A new State has an empty root, so its first use normally passes through here as well. The
    // reset is silent: languageChanged is not raised, and its listeners stay.
    if (state.root != Resources::ContentRoot()) {
        state.tables.clear();
        state.missingWarned.clear();
        state.root = Resources::ContentRoot();
        state.language = kFallback;
    }
    return state;
}

std::string ResourceOf(const std::string& code) {
    return "Localization/" + code;
}

Table ReadTable(const std::string& code) {
    Table table;
    auto file = Resources::Locate(ResourceOf(code), {".xml"});
    auto text = file ? Resources::ReadFile(*file) : std::nullopt;
    // The table's empty `file` tells TextOrKey that nothing was read.
    if (!text) return table;
    xml::Document doc;
    // Messages name the file as a content author finds it.
    table.file = "Resources/" + ResourceOf(code) + ".xml";
    if (!doc.Parse(*text, table.file)) {
        // The empty table is still cached by TableOf, so a broken file is reported once and not at
        // every lookup. Its `file` is set already, so later warnings can name it.
        ContentErrors::Report("LOCALIZATION: " + doc.path() + ":" + std::to_string(doc.errorLine()) + ": " +
                              doc.error());
        return table;
    }
    for (auto node : xml::ElementsByTag(doc.root(), "text")) {
        const std::string key = xml::Attr(node, "key");
        if (key.empty()) {
            Console::Warning("LOCALIZATION: " + doc.Where(node) + ": a text without a key is skipped");
            continue;
        }
        // emplace leaves an existing entry alone, which is how the first text wins.
        if (!table.texts.emplace(key, xml::InnerText(node)).second)
            Console::Warning("LOCALIZATION: " + doc.Where(node) + ": the key \"" + key +
                             "\" is given twice; the first text stays");
    }
    return table;
}

const Table& TableOf(const std::string& code) {
    State& state = Shared();
    auto it = state.tables.find(code);
    if (it != state.tables.end()) return it->second;
    // The fallback language is exempt from this test, so the recursion below ends after one step
    // even when its own file is missing.
    if (code != kFallback && !Resources::Exists(ResourceOf(code))) {
        Console::Warning("LOCALIZATION: no language file for \"" + code + "\"; the English texts stand in");
        // Stores a copy of the English table under the missing code, so the warning is not
        // repeated. The copy keeps the English file name, which TextOrKey then reports for missing
        // keys.
        return state.tables.emplace(code, TableOf(kFallback)).first->second;
    }
    return state.tables.emplace(code, ReadTable(code)).first->second;
}

} // namespace

void Localization::SetLanguage(const std::string& code) {
    State& state = Shared();
    if (code.empty() || code == state.language) return;
    state.language = code;
    // Loads the table before the listeners run, so file problems show at the switch and the
    // listeners' lookups find it cached.
    TableOf(code);
    languageChanged().Invoke(code);
}

const std::string& Localization::language() {
    return Shared().language;
}

bool Localization::HasKey(const std::string& key) {
    const Table& t = TableOf(Shared().language);
    return t.texts.find(key) != t.texts.end();
}

std::vector<std::string> Localization::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, text] : TableOf(Shared().language).texts)
        keys.push_back(key);
    return keys;
}

std::string Localization::GetText(const std::string& key) {
    const Table& t = TableOf(Shared().language);
    auto it = t.texts.find(key);
    // A missing key and a key with an empty text both give an empty string; HasKey tells them
    // apart.
    return it == t.texts.end() ? std::string() : it->second;
}

std::string Localization::TextOrKey(const std::string& key) {
    State& state = Shared();
    const Table& t = TableOf(state.language);
    auto it = t.texts.find(key);
    if (it != t.texts.end()) return it->second;
    const std::string file = t.file.empty() ? "the " + state.language + " language (no file)" : t.file;
    // The set makes each pair of file and key warn once. An empty key is returned without a
    // warning.
    if (!key.empty() && state.missingWarned.emplace(file, key).second)
        Console::Warning("LOCALIZATION: " + file + " has no text for the key \"" + key +
                         "\"; the key is shown");
    return key;
}

std::vector<std::string> Localization::AvailableLanguages() {
    std::vector<std::string> codes;
    std::error_code ec;
    const auto folder = Resources::ResourcesRoot() / "Localization";
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".xml") codes.push_back(entry.path().stem().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Keeps the current language and raises no event. Warnings already given can appear again.
void Localization::Reload() {
    Shared().tables.clear();
    Shared().missingWarned.clear();
}

Signal<const std::string&>& Localization::languageChanged() {
    // Goes to the state directly, so subscribing does not trigger the content root check in
    // Shared.
    return Run<State>().languageChanged;
}

} // namespace engine

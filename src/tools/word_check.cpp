/*
 * Looks for missing texts in two passes: first the English keys against the language files, then
 * the item names and keys gathered in the scene facts. Both ask the content index which files lack
 * a key and report one error for each such file.
 */
#include "tools/word_check.h"

#include "engine/text/localization.h"

namespace game {

namespace {
void CheckWord(const CheckContext& c, const CheckPlace& place, const std::string& key,
               const std::string& what) {
    for (const auto& file : c.index.FilesWithoutWord(key))
        c.report.Error(place, what + " \"" + key + "\" has no word in " + file);
}
// Every language says everything the English file says.
void CheckLanguagesComplete(const CheckContext& c) {
    // The language must be English before the keys are read, and this function does not switch it
    // back.
    engine::Localization::SetLanguage("en");
    for (const auto& key : engine::Localization::Keys())
        for (const auto& file : c.index.FilesWithoutWord(key))
            c.report.Error({file, 0},
                           "the key \"" + key + "\" of Resources/Localization/en.xml has no text here");
}
} // namespace

void WordCheck::Run(const CheckContext& c) {
    CheckLanguagesComplete(c);
    for (const SceneFacts* scene : c.index.AllFacts()) {
        for (const auto& findable : scene->findables) {
            // An empty name is reported once here and skipped, instead of being looked up as a
            // key.
            if (findable.itemName.empty()) {
                c.report.Error(findable.place,
                               "the findable object \"" + findable.object +
                                   "\" has no itemName, so the task panel has no word for it");
                continue;
            }
            CheckWord(c, findable.place, findable.itemName, "the item name");
        }
        for (const auto& word : scene->words)
            CheckWord(c, word.place, word.name, "the key");
    }
}

} // namespace game

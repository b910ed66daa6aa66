/*
 * Builds a scene or template with the game's own scene builder, then walks the objects to collect
 * what they name. While building, a callback notes where each component is written; the walk uses
 * that table to give each fact its place. The table is keyed by component address, so the built
 * scene must stay alive until the walk is over. Both readers follow this path: fill in the names,
 * build, take the log, collect. The set of pictures is not filled here.
 */
#include "tools/scene_facts_reader.h"

#include "app/app_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_link.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/image.h"
#include "engine/text/localized_text.h"
#include "engine/widgets/button.h"
#include "hints/game_buttons_panel.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"
#include "play/text_panel_worker.h"
#include "progress/bunch_button_manager.h"
#include "progress/select_level.h"
#include "tools/content_paths.h"

#include <map>

namespace game {

namespace {

using Places = std::map<const engine::Component*, std::string>;

// Accepts null. The tag and the PickItem are both needed, the same condition under which NotePick
// records a findable.
bool IsFindable(const engine::GameObject* object) {
    return object && object->CompareTag("Items") && object->GetComponent<PickItem>();
}

// Keeps references to the facts and the places, so both must outlive it.
class FactCollector {
public:
    FactCollector(SceneFacts& facts, const Places& places) : facts_(facts), places_(places) {}

    // Goes depth first, an object before its children. The names form a set, so objects sharing a
    // name count as one.
    void Walk(const engine::GameObject& object) {
        facts_.objects.insert(object.name());
        for (const auto& component : object.components())
            Note(object, *component);
        for (const auto& child : object.children())
            Walk(*child);
    }

private:
    CheckPlace PlaceOf(const engine::Component& component) const {
        auto found = places_.find(&component);
        return found == places_.end() ? CheckPlace{facts_.file, 0} : ContentPaths::FromWhere(found->second);
    }

    void Template(const engine::Component& c, const std::string& path) {
        if (!path.empty()) facts_.templates.push_back({path, PlaceOf(c)});
    }

    // The tests are separate ifs, not a chain, so a component that matches several types is noted
    // for each. A dynamic_cast also accepts classes derived from the type asked for.
    void Note(const engine::GameObject& object, const engine::Component& c) {
        if (auto* pick = dynamic_cast<const PickItem*>(&c)) NotePick(object, *pick);
        if (auto* logic = dynamic_cast<const GameLogicFind*>(&c)) NoteFindLogic(*logic);
        if (auto* link = dynamic_cast<const engine::SceneLink*>(&c))
            facts_.sceneLinks.push_back({link->scene, PlaceOf(c)});
        if (auto* text = dynamic_cast<const engine::LocalizedText*>(&c))
            if (!text->key.empty()) facts_.words.push_back({text->key, PlaceOf(c)});
        // A word set by a click is shown by the scene as well, so the argument of SetKey counts
        // like a key written on the text itself.
        if (auto* button = dynamic_cast<const engine::Button*>(&c))
            for (const auto& target : button->onClick.targets)
                if (target.component == "LocalizedText" && target.method == "SetKey" &&
                    !target.argument.empty())
                    facts_.words.push_back({target.argument, PlaceOf(c)});
        if (auto* animator = dynamic_cast<const engine::Animator*>(&c))
            if (!animator->controller.empty())
                facts_.animations.push_back({animator->controller.path, PlaceOf(c)});
        if (auto* panel = dynamic_cast<const TextPanelWorker*>(&c)) {
            Template(c, panel->wordTemplate);
            Template(c, panel->pictureTemplate);
            Template(c, panel->delimiterTemplate);
        }
        if (auto* controls = dynamic_cast<const GameButtonsPanel*>(&c)) Template(c, controls->lassoTemplate);
        // Name and number are kept as written; working out the location is left to the map check.
        if (auto* button = dynamic_cast<const SelectLevel*>(&c))
            facts_.levelButtons.push_back({object.name(), button->currentLevelName,
                                           button->currentLevelNumber, button->levelInBunch, PlaceOf(c)});
        if (auto* bunch = dynamic_cast<const BunchButtonManager*>(&c)) NoteBunch(object, *bunch);
        if (auto* app = dynamic_cast<const AppController*>(&c)) {
            Template(c, app->rateDialogTemplate);
            Template(c, app->messageDialogTemplate);
            Template(c, app->popupBubbleTemplate);
            Template(c, app->hintBonusDialogTemplate);
        }
    }

    void NoteBunch(const engine::GameObject& object, const BunchButtonManager& bunch) {
        facts_.bunches.push_back({object.name(), BunchButtonManager::Names(bunch.itemsList), PlaceOf(bunch)});
    }
    void NotePick(const engine::GameObject& object, const PickItem& pick) {
        // Noted before the tag test: the pop-up template is named even by a PickItem on an object
        // that is not tagged Items.
        Template(pick, pick.popUpScoreTemplate);
        if (!object.CompareTag("Items")) return;
        auto* image = object.GetComponent<engine::Image>();
        // An object without an image, or an image without a sprite, gets an empty path, which the
        // contour check skips.
        std::string sprite = image && image->sprite ? image->sprite->texturePath : std::string();
        facts_.findables.push_back({object.name(), pick.itemName, sprite, PlaceOf(pick), pick.repoID});
    }

    void NoteFindLogic(const GameLogicFind& logic) {
        FindLogicFact fact{PlaceOf(logic), logic.isFindImage, {}, logic.exclusiveGroup};
        // Pairs each list with the name it is reported under; a list added to the find logic has
        // to be added here to be seen.
        const std::pair<const char*, const std::vector<engine::Ref<engine::GameObject>>*> lists[] = {
            {"allActiveItems", &logic.allActiveItems}, {"firstElements", &logic.firstElements},
            {"secondElements", &logic.secondElements}, {"thirdElements", &logic.thirdElements},
            {"fourthElements", &logic.fourthElements}, {"needItems", &logic.needItems},
            {"routeItems", &logic.routeItems}};
        for (const auto& [list, items] : lists)
            for (const auto& item : *items)
                if (const engine::GameObject* object = item.Get())
                    fact.entries.push_back({list, object->name(), IsFindable(object)});
        facts_.findLogic.push_back(std::move(fact));
    }

    SceneFacts& facts_;
    const Places& places_;
};

} // namespace

namespace {
// Takes the facts by value and fills that copy through the collector's reference before returning
// it.
SceneFacts Collect(SceneFacts facts, const engine::Scene& scene, const Places& places) {
    FactCollector collector(facts, places);
    for (const auto& root : scene.roots())
        collector.Walk(*root);
    return facts;
}

// Builds with `build`, noting where each component is written; nothing is woken, as the
// content is read, not played.
template <class Build> Places BuildNoting(Build&& build) {
    // The addresses are good as keys just while the scene that owns the components exists, so the
    // result must not be kept beyond it.
    Places places;
    engine::SceneBuilder builder;
    // Set before building starts, as the builder calls it during the build.
    builder.componentWritten = [&places](engine::Component& c, const std::string& where) {
        places[&c] = where;
    };
    build(builder);
    return places;
}
} // namespace

SceneFacts SceneFactsReader::Read(const engine::BuildEntry& entry, int buildIndex,
                                  engine::LogCapture& capture, CheckReport& report) {
    SceneFacts facts;
    facts.name = entry.name;
    facts.file = entry.file + ".xml";
    // An entry without a file gives facts with a name, built left false and nothing reported.
    if (entry.file.empty()) return facts;
    engine::Scene scene(entry.name, buildIndex);
    // The lambda writes to facts by reference, and BuildNoting runs it before returning, so built
    // is set by the time facts is moved below.
    Places places =
        BuildNoting([&](engine::SceneBuilder& b) { facts.built = b.BuildScene(entry.file, scene); });
    // Comes before the move on the next line, since it still needs the file name.
    report.TakeLog(capture, facts.file, true);
    return Collect(std::move(facts), scene, places);
}

// A template has no build entry, so its path serves as its name and it is built into a scene of
// its own with no name and index -1.
SceneFacts SceneFactsReader::ReadTemplate(const std::string& templatePath, engine::LogCapture& capture,
                                          CheckReport& report) {
    SceneFacts facts;
    facts.name = templatePath;
    facts.file = templatePath + ".xml";
    engine::Scene scene("", -1);
    Places places = BuildNoting([&](engine::SceneBuilder& b) {
        // With no parent given, only success is kept from the result; the objects are reached
        // again through the scene's roots.
        facts.built = b.BuildTemplate(templatePath, nullptr, scene) != nullptr;
    });
    report.TakeLog(capture, facts.file, true);
    return Collect(std::move(facts), scene, places);
}

} // namespace game

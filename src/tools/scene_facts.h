#pragma once
// What `curio check` learns of one scene of the build order by building it: its objects,
// its findable objects and fixed lists, and everything it names by path or key, each with
// the place where the scene (or a template it places) writes it.
#include "tools/check_report.h"

#include <set>
#include <string>
#include <vector>

namespace game {

struct NamedAt {
    std::string name;
    CheckPlace place;
};

// An object tagged Items with a PickItem: what the player is asked to find.
struct FindableFact {
    std::string object;
    std::string itemName;
    std::string sprite; // resource path of its picture; empty when it has none
    CheckPlace place;   // the PickItem
    std::string repoID; // found, it goes into the inventory under this identity; empty: it flies away
};

// One object a list of the find logic names.
struct FindListEntry {
    std::string list; // "firstElements", "needItems", ...
    std::string object;
    bool findable = false;
};

struct FindLogicFact {
    CheckPlace place;
    bool pictureMode = false; // isFindImage: the task panel shows contours
    std::vector<FindListEntry> entries;
    std::vector<std::string> exclusiveGroups; // "a,b,c" each
};

// A location's button on the town map (a SelectLevel).
struct LevelButtonFact {
    std::string object;    // "Level2Button"
    std::string levelName; // currentLevelName as written; empty: taken from the number
    int levelNumber = -1;  // currentLevelNumber as written; -1: taken from the name
    bool inBunch = false;
    CheckPlace place;
};

// A bunch button of the map and the buttons it names.
struct BunchFact {
    std::string object;
    std::vector<std::string> items;
    CheckPlace place;
};

struct SceneFacts {
    std::string name;
    std::string file; // "Scenes/Kitchen.xml"
    bool built = false;
    std::set<std::string> objects;
    std::vector<FindableFact> findables;
    std::vector<FindLogicFact> findLogic;
    std::vector<NamedAt> sceneLinks; // scene names
    std::vector<NamedAt> words;      // localisation keys shown by the scene
    std::vector<NamedAt> templates;  // template paths of fields
    std::vector<NamedAt> animations; // animator controllers
    std::set<std::string> pictures;  // sprite paths drawn
    std::vector<LevelButtonFact> levelButtons;
    std::vector<BunchFact> bunches;

    bool HasObject(const std::string& object) const { return objects.count(object) > 0; }
};

} // namespace game

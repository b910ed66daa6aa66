// Feeds arbitrary bytes to the level-file reader (Levels/<location>) and reads what the
// registry reads of it: the location type, skip_map, and the score, time and item numbers.
#include "app/app_controller.h"
#include "app/level_file.h"
#include "engine/base/console.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"
#include "fuzz_content.h"

#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

using engine::xml::Attr;
using engine::xml::HasAttr;
using fuzz::Check;

// The items_to_find number the file gives, as the reader finds it.
// The count the file gives, when it reads and lies in 0..INT_MAX / 2 (a pairs location
// doubles it); otherwise the reader reports it and uses its default.
std::optional<int> ItemsGiven(const game::LevelFile& file) {
    auto given = HasAttr(file.scene(), "items_to_find")
                     ? engine::xml::ParseDecimalInteger(Attr(file.scene(), "items_to_find"))
                     : engine::xml::ParseDecimalInteger(Attr(file.FirstElement("items_to_find"), "count"));
    if (given && (*given < 0 || *given > INT_MAX / 2)) return std::nullopt;
    return given;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    game::AppController::isDebugBuild() = true;
    engine::Resources::SetContentRoot(fuzz::ContentDir("level"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Write(fuzz::ContentDir("level") / "Resources/Levels/Fuzz.xml", fuzz::Text(data, size));
    game::LevelFile file;
    Check(file.Load("Fuzz", game::ReportChannel::Development), "a level file that exists was not found");
    Check(!file.scene() || std::string_view(file.scene().name()) == "scene", "the scene is of another tag");
    const std::string type = file.GameType();
    Check(file.IsPairs() == (type == "pairs" || type == "2"), "IsPairs and the game type disagree", type);
    const int skip = file.SkipMap();
    Check(skip >= 0 && skip <= 2, "skip_map outside 0..2");
    auto parameters = file.ReadParameters(3);
    Check(parameters.LevelIndex() == 3, "the position was not kept");
    Check(parameters.FolderName() == Attr(file.scene(), "name"), "the folder is not the scene's name");
    auto items = ItemsGiven(file);
    const int expected = items ? *items * (file.IsPairs() ? 2 : 1) : (file.IsPairs() ? -2 : -1);
    Check(parameters.ItemsToFind() == expected, "the items to find are not the file's",
          std::to_string(parameters.ItemsToFind()));
    return 0;
}

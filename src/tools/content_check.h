#pragma once
// `curio check [--content DIR]`: reads every content file without playing and prints what
// would go wrong in play, one "file:line: error|warning: message" line each, the file
// relative to the content folder. Exits 1 on any error, 0 otherwise (warnings too), 2 when
// the command line is wrong.
#include "tools/check_report.h"

#include <filesystem>

namespace game {

class ContentCheck {
public:
    // The subcommand: argv[0] is "check", then its flags.
    static int Main(int argc, char** argv);
    // Checks the content folder; everything found goes to `report`.
    static void Run(const std::filesystem::path& contentDir, CheckReport& report);
};

} // namespace game

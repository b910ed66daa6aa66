#pragma once
// The script scenes' files (every XML under Resources/Images holding a <script>): each
// object's picture, the pictures its keypoints swap in and its frame animation's frames must
// be there, and its keypoints must read. The pictures they name count as shown.
#include "tools/check_context.h"

#include <set>
#include <string>

namespace game {

class ScriptCheck {
public:
    static void Run(const CheckContext& context, std::set<std::string>& usedPictures);
};

} // namespace game

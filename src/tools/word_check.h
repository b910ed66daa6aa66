#pragma once
// The words the player reads, in every language file: each findable object's item name
// (its task word, also in contour mode, where hints and the log use it) and every key a
// scene shows through a LocalizedText or a button that sets one.
#include "tools/check_context.h"

namespace game {

class WordCheck {
public:
    static void Run(const CheckContext& context);
};

} // namespace game

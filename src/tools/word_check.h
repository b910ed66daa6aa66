#pragma once
// The words the player reads, in every language file: each findable object's item name
// (its task word, also in contour mode, where hints and the log use it) and every key a
// scene shows through a LocalizedText or a button that sets one; and every key of the English
// file in every other language file, so that no language shows a bare key.
#include "tools/check_context.h"

namespace game {

class WordCheck {
public:
    static void Run(const CheckContext& context);
};

} // namespace game

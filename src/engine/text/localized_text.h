#pragma once
// Shows the text of a localisation key in the Text on its object, and again whenever the
// language changes. A key the language lacks shows the key itself.
#include "engine/core/component.h"

#include <string>

namespace engine {

template <class T> class Fields;

class LocalizedText : public Behaviour {
public:
    std::string key;

    static void Describe(Fields<LocalizedText>& f);
    void OnEnable() override;
    void OnDisable() override;

    // Shows another key (bindable: "Title:LocalizedText.SetKey(menu.clicked)").
    void SetKey(std::string value);
    void Refresh();

private:
    int listener_ = 0;
};

} // namespace engine

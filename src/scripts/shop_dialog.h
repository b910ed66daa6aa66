#pragma once
// The shop panel as the menu's Shop button sees it: it opens itself (shows, builds its rows
// the first time, blocks taps on the scene below). The shop's own component, in a folder
// above this one, answers it on the panel object; a panel without it is simply shown.
namespace game {

class ShopDialog {
public:
    virtual ~ShopDialog() = default;
    virtual void OpenShopDialog() = 0;
};

} // namespace game

#pragma once
// The carousel of the map's level chooser ("MapScrollPanel/SelectLevelScrollView"): the main
// menu scrolls it to the last played location after every load.
namespace game {

class CoverFlowScroller {
public:
    virtual ~CoverFlowScroller() = default;
    virtual void GoToButton(int buttonIndex) = 0;
};

} // namespace game

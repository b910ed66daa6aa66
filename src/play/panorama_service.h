#pragma once
// Whether the location is a panorama: a picture wider than the screen that the player scrolls,
// where taps get more tolerance and objects are placed from their anchors. The panorama
// scroller lives in a higher folder and provides this while it lives; until one does, no
// location is a panorama.
namespace game {

class PanoramaService {
public:
    virtual ~PanoramaService() = default;
    virtual bool IsPanorama() const = 0;
};

} // namespace game

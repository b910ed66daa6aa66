#pragma once
// Reads the keypoints of one animation from its `object` element: the element's own attributes
// are the first keypoint (applied at once), each child element, whatever its name, one more in
// document order. Every value may name a game-map variable ("#name").
//
//   <object x="120" y="40" alpha="0" rotate="90">
//     <fade dt="0.5" alpha="1"/>          a timed keypoint of 0.5 s
//     <walk time="2" dx="200" dy="0"/>    ends 2 s after the start
//     <hold time="wait"/>                 a wait point
//     <pause time="0,1.5"/>               a timed pause of 1.5 s
//   </object>
#include "objects/keypoint.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace game {

struct KeypointReadResult {
    std::vector<Keypoint> keypoints;
    // Empty when every number read; otherwise what was wrong, and the element it was on.
    std::string error;
    pugi::xml_node errorNode;
    bool ok() const { return error.empty(); }
};

class KeypointReader {
public:
    // `startPosition` is the origin of the x and y attributes (y counts downwards). A number
    // that does not read abandons the whole list (the result holds no keypoints).
    static KeypointReadResult Read(pugi::xml_node object, engine::Vector3 startPosition = {0, 0, 0});
};

} // namespace game

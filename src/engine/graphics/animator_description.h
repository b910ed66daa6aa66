#pragma once
// What an Animator plays, read from an XML resource:
//
//   <animator default="idle">
//     <state name="idle" loop="true" relative="true">
//       <key time="0" position="0 0"/> <key time="0.5" position="0 8"/> <key time="1" position="0 0"/>
//     </state>
//     <state name="Play" next="idle">
//       <key time="0" scale="1 1" alpha="1" sprite="Images/Fx/spark1"/>
//       <key time="0.3" scale="1.2 1.2" rotation="15" sprite="Images/Fx/spark2"/>
//     </state>
//     <trigger name="closeZoomInfoPanel" state="Play"/>
//   </animator>
//
// Each property (position, scale, rotation, alpha) is interpolated between the keys that
// name it; sprites switch at their key's time.
#include "engine/base/math_types.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnimatorKey {
    float time = 0;
    std::optional<Vector2> position; // anchored position (added to the start one when relative)
    std::optional<Vector2> scale;
    std::optional<float> rotation; // degrees
    std::optional<float> alpha;
    std::optional<std::string> sprite;
    int line = 0; // where the animation file writes the key
};

struct AnimatorState {
    std::string name;
    bool loop = false;
    bool relative = false;
    std::string next;              // played when a state that does not loop ends
    std::vector<AnimatorKey> keys; // by time
    float length() const { return keys.empty() ? 0 : keys.back().time; }
};

struct AnimatorDescription {
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::map<std::string, std::string> triggers; // trigger -> state

    const AnimatorState* FindState(const std::string& name) const;
    // Reads the resource; errors name file and line and the rest is kept. Empty when the
    // resource is missing or is not XML.
    static std::optional<AnimatorDescription> Load(const std::string& resourcePath);
    static std::optional<AnimatorDescription> Parse(const std::string& text, const std::string& path);
};

} // namespace engine

// Feeds arbitrary bytes to the keypoint reader, as the objects of a script file or a scene
// object's animation: every `object` element of the document is read, and what it keeps must
// hold: a list that failed says why and on which element and keeps nothing; a list that read
// has one keypoint for the element and one for each child element, with finite numbers and a
// step count that never overflows.
#include "fuzz_content.h"
#include "objects/keypoint_reader.h"

#include <cmath>
#include <pugixml.hpp>

namespace {

using fuzz::Check;

bool Finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void CheckRead(pugi::xml_node object) {
    const game::KeypointReadResult r = game::KeypointReader::Read(object);
    if (!r.ok()) {
        Check(r.keypoints.empty(), "a list that failed kept keypoints", r.error);
        Check(bool(r.errorNode), "a failed list names no element", r.error);
        return;
    }
    std::size_t children = 0;
    for (auto child : object.children())
        children += child.type() == pugi::node_element;
    Check(r.keypoints.size() == children + 1, "not one keypoint for the element and each child");
    for (const game::Keypoint& k : r.keypoints) {
        Check(std::isfinite(k.deltaTime) && std::isfinite(k.scale) && std::isfinite(k.alpha) &&
                  std::isfinite(k.rotate) && std::isfinite(k.soundVolume) && Finite(k.pos),
              "a keypoint kept a number that is not finite", k.Describe());
        for (int rate : {1, 45, 1000}) {
            const int steps = k.Steps(rate);
            Check(steps <= game::Keypoint::kMostSteps && steps >= -game::Keypoint::kMostSteps,
                  "a step count past its bounds", k.Describe());
        }
        Check(!k.Describe().empty(), "a keypoint without a description");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return 0;
    for (auto object : doc.select_nodes("//object"))
        CheckRead(object.node());
    return 0;
}

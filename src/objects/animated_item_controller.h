#pragma once
// Moves, scales, turns and fades its object, swaps its picture and plays sounds along the
// keypoints of an `object` element of an animation XML (objects/keypoint_reader.h), and plays
// a frame animation (pictures shown one after another) alongside. Every keypoint of t seconds
// takes ceil(t x 45) steps of 0.015 s, one frame a step at the game's frame rate.
//
// A scene object animates from its own file (xmlPath, objectIndex) and starts when it first
// becomes active (playOnStart), or when a rule's `start` sets triggerActive. Script scenes
// build their pictures and texts themselves: they fill xmlNode and the frame lists, call
// Initialize and let their player start them. A script panel's player sends skip requests
// (NextKeypoint, a tap) and releases (StopWaiting). An animation that does not loop reports
// its end to its script object (parent), else to the script panel it lies in, else raises the
// rule event didScriptFinished with its object's name.
#include "objects/keypoint.h"

#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class RectTransform;
template <class T> class Fields;
namespace xml {
class Document;
}
} // namespace engine

namespace game {

class KeypointScriptPanel;

class AnimatedItemController : public engine::Behaviour {
public:
    // Steps per second of keypoint time, and seconds per step.
    static constexpr int stepsPerSecond = 45;
    static constexpr float secondsPerStep = 0.015f;
    // A panorama places its objects a moment after the scene starts.
    static constexpr float panoramaStartDelay = 0.05f;

    // The child that carries the object's text, if any.
    engine::Ref<engine::GameObject> text;
    // The script object (ScriptController) that owns this animation, if any.
    engine::Ref<engine::GameObject> parent;
    std::string xmlPath;
    std::string textKey;
    std::string textHighlightColor;
    // The animation's `object` element; set before Initialize it is used instead of xmlPath.
    // xmlSource keeps its document alive (and names its file in messages).
    pugi::xml_node xmlNode;
    std::shared_ptr<const engine::xml::Document> xmlSource;
    // Which `object` element of the file (document order); also the sound channel.
    std::int32_t objectIndex = 0;
    bool isLooped = true;
    bool isEnded = false;
    bool playOnStart = true;
    bool triggerActive = false;
    // Built by a script scene as a picture, a text or a picture with text.
    bool isImage = false;
    bool isText = false;
    bool isImageWithText = false;
    bool skipTillNextTimeWait = false;
    bool waiting = false;
    bool waitEnded = true;
    bool notAffected = false;
    bool isPanorama = false;
    std::int32_t currentKeypointIndex = 0;
    std::int32_t currentSpriteIndex = 0;
    std::int32_t tryToIncreaseIndex = 0;
    float kZoom = 1;
    engine::Ref<engine::Image> thisImage;
    engine::Ref<engine::Text> thisText;
    engine::Ref<engine::RectTransform> thisRect;
    engine::SpriteRef firstSprite;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 toPosition{0, 0, 0};
    engine::Vector3 fromPosition{0, 0, 0};
    std::vector<engine::SpriteRef> animationSpritesList;
    // Hundredths of a second after each frame.
    std::vector<std::int32_t> frameDelayList;
    std::vector<Keypoint> keypointsList;

    static void Describe(engine::Fields<AnimatedItemController>& f);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Builds the keypoints, takes the object's picture, text and rectangle, follows the
    // screen's size and sets the localised text.
    void Initialize();
    // Plays the keypoint at currentKeypointIndex and the ones after it (the end of the list
    // when past it); a keypoint already playing stops first.
    void PlayCurrentKeypoint();
    // Starts the frame animation at currentSpriteIndex.
    void PlayFrames();
    // A skip request; ignored while waiting at a wait point.
    void NextKeypoint();
    // A release of a wait point (every animation of a panel gets one when a timed pause ends).
    void StopWaiting();
    // Stops the keypoint and frame routines where they are.
    void StopAnimation();
    void AdjustZooming();

    float PositionOffset() const { return positionOffset_; }
    // Shifts the current move along when the panorama wraps.
    void SetPositionOffset(float value);

    // Whether a script scene built it (it is started by its builder and player).
    bool IsScriptObject() const { return isImage || isText || isImageWithText; }

private:
    struct Move;
    engine::Routine KeypointsRoutine();
    engine::Routine PlayKeypoint(Keypoint k);
    engine::Routine FramesRoutine();
    void LeaveWaitPoint();
    bool Pending() const { return tryToIncreaseIndex > 0; }
    void ConsumeRequest();
    void FinishKeypoint(const Keypoint& k, const Move& move);
    void ReportEnd();
    void SwapSprite(const std::string& image);
    float CurrentAlpha() const;
    void SetImageAlpha(float alpha, bool white);
    void SetTextAlpha(float alpha);
    void SetScale(float scale);
    engine::Vector2 Position() const;
    void SetPosition(engine::Vector2 position);
    KeypointScriptPanel* Panel() const;
    void BuildKeypoints();
    void FollowScreenSize();

    engine::RoutineHandle keypointRoutine_;
    engine::RoutineHandle framesRoutine_;
    float positionOffset_ = 0;
    int screenListener_ = 0;
    bool initialized_ = false;
};

} // namespace game

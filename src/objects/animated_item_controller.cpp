// The animation's set-up: its fields, building the keypoints, the zoom that follows the
// screen, and the skip requests and releases a script panel sends.
#include "objects/animated_item_controller.h"

#include "app/content_report.h"
#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "app/help_functions.h"
#include "objects/keypoint_actions.h"
#include "objects/keypoint_animation_owner.h"
#include "objects/keypoint_reader.h"
#include "play/panorama_service.h"
#include "rules/level_zoom_service.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

namespace game {

// Members left out here, such as xmlNode and keypointsList, are set in code by a script scene or
// built by Initialize.
void AnimatedItemController::Describe(engine::Fields<AnimatedItemController>& f) {
    f.field("text", &AnimatedItemController::text)
        .field("parent", &AnimatedItemController::parent)
        .field("xmlPath", &AnimatedItemController::xmlPath)
        .field("textKey", &AnimatedItemController::textKey)
        .field("textHighlightColor", &AnimatedItemController::textHighlightColor)
        .field("objectIndex", &AnimatedItemController::objectIndex)
        .field("isLooped", &AnimatedItemController::isLooped)
        .field("playOnStart", &AnimatedItemController::playOnStart)
        .field("triggerActive", &AnimatedItemController::triggerActive)
        .field("isImage", &AnimatedItemController::isImage)
        .field("isText", &AnimatedItemController::isText)
        .field("isImageWithText", &AnimatedItemController::isImageWithText)
        .field("frameDelayList", &AnimatedItemController::frameDelayList)
        .method("PlayCurrentKeypoint", &AnimatedItemController::PlayCurrentKeypoint)
        .method("NextKeypoint", &AnimatedItemController::NextKeypoint)
        .method("StopWaiting", &AnimatedItemController::StopWaiting);
}

void AnimatedItemController::Awake() {
    KeypointActions::ProvideStopper();
    // The kind flags have to be set before Awake runs, or the object is initialised here before
    // its builder has filled it.
    if (!IsScriptObject()) Initialize();
}

void AnimatedItemController::Start() {
    if (IsScriptObject() || !playOnStart) return;
    // Keypoints and frames run as separate routines, so an object that has both plays both from
    // here.
    if (!keypointsList.empty()) PlayCurrentKeypoint();
    if (!animationSpritesList.empty()) PlayFrames();
}

void AnimatedItemController::Update() {
    // With playOnStart set, a trigger is ignored and stays set.
    if (!triggerActive || playOnStart) return;
    triggerActive = false;
    // A trigger starts one routine only, and frames take precedence over keypoints. Frames restart
    // at the first picture, while keypoints go on from currentKeypointIndex.
    if (!animationSpritesList.empty()) {
        currentSpriteIndex = 0;
        PlayFrames();
    } else if (!keypointsList.empty()) {
        PlayCurrentKeypoint();
    }
}

void AnimatedItemController::OnDestroy() {
    // The screen parameters may be destroyed before this object, so the listener is removed only
    // while they still exist.
    if (screenListener_ && GUIParameters::Instance)
        GUIParameters::Instance->ScreenSizeChanged.RemoveListener(screenListener_);
    screenListener_ = 0;
}

// Building -----------------------------------------------------------------------------------

void AnimatedItemController::Initialize() {
    // The picture and text must be found before AdjustZooming, which scales the text's maximum
    // size.
    BuildKeypoints();
    thisRect = rectTransform();
    thisImage = GetComponent<engine::Image>();
    thisText = gameObject()->GetComponentInChildren<engine::Text>(true);
    // Kept because the first keypoint puts this picture back on every pass of a loop, after later
    // keypoints may have swapped it.
    if (thisImage) firstSprite = thisImage->sprite;
    FollowScreenSize();
    AdjustZooming();
    if (!textKey.empty() && thisText) thisText->text = HelpFunctions::GetText(textKey, textHighlightColor);
    initialized_ = true;
}

void AnimatedItemController::BuildKeypoints() {
    // Cleared first, so every early return below leaves the object without keypoints rather than
    // with old ones.
    keypointsList.clear();
    std::shared_ptr<const engine::xml::Document> source = xmlSource;
    // A node that is already set wins over the file. The node found below is stored, so a second
    // call reads it again without loading the file.
    if (!xmlNode && !xmlPath.empty()) {
        auto content = engine::Resources::LoadText(xmlPath);
        if (!content) return;
        auto doc = std::make_shared<engine::xml::Document>();
        if (!doc->Parse(*content, xmlPath)) {
            ContentReport::ParseError(*doc, xmlPath, ReportChannel::Engine);
            return;
        }
        auto objects = engine::xml::ElementsByTag(doc->root().parent(), "object");
        // An index outside the file's objects leaves the animation empty without a message.
        if (objectIndex < 0 || objectIndex >= static_cast<int>(objects.size())) return;
        xmlNode = objects[static_cast<size_t>(objectIndex)];
        source = doc;
        // The node points into the document's memory, so the document must live as long as xmlNode
        // does.
        xmlSource = doc;
    }
    if (!xmlNode) return;
    KeypointReadResult read = KeypointReader::Read(xmlNode, startPosition);
    // One bad keypoint rejects the whole list; those read before it are not played.
    if (!read.ok()) {
        const std::string message = read.error + "; " + name() + " does not animate";
        // A node handed over without its document has no file to name, so the message goes to the
        // plain log.
        if (source)
            ContentReport::Problem(*source, read.errorNode, message, ReportChannel::Engine);
        else
            Debuger::LogError(message);
        return;
    }
    keypointsList = std::move(read.keypoints);
}

void AnimatedItemController::FollowScreenSize() {
    GUIParameters* screen = GUIParameters::Instance.Get();
    // Zero means no listener yet, which keeps a repeated Initialize from subscribing twice.
    if (!screen || screenListener_) return;
    // The listener holds a reference that can be tested, not a bare this, since the event may
    // outlive the object.
    engine::Ref<AnimatedItemController> self(this);
    screenListener_ =
        screen->ScreenSizeChanged.AddListener([self](GUIParameters*, const ScreenSizeEventArgs&) {
            if (self) self->AdjustZooming();
        });
}

// Zoom -----------------------------------------------------------------------------------------

namespace {
// Scales both offsets from the anchors by the same factor; an object without a text child passes
// null.
void ScaleEdges(engine::RectTransform* rect, float k) {
    if (!rect) return;
    rect->SetOffsetMin(rect->offsetMin() * k);
    rect->SetOffsetMax(rect->offsetMax() * k);
}
} // namespace

void AnimatedItemController::AdjustZooming() {
    engine::RectTransform* rect = rectTransform();
    engine::RectTransform* textRect = text ? text->rectTransform() : nullptr;
    // An animation inside a script panel ignores the level's zoom, so its keypoint positions are
    // used unscaled.
    if (Panel()) {
        kZoom = 1;
    } else {
        auto* panorama = engine::FindService<PanoramaService>();
        isPanorama = panorama && panorama->IsPanorama();
        auto* zoom = engine::FindService<LevelZoomService>();
        const bool picture = engine::GameObject::Find("BackgroundArt") != nullptr;
        const float levelZoom = zoom ? zoom->LevelZoom().value_or(1.0f) : 1.0f;
        // Outside a panorama the object's own rectangle is resized too; in a panorama only kZoom
        // and the text's edges change. Without a background picture kZoom keeps its value.
        if (picture && !isPanorama) {
            kZoom = levelZoom;
            rect->SetSize(rect->size() * kZoom);
            ScaleEdges(textRect, kZoom);
        } else if (picture) {
            kZoom *= levelZoom;
            ScaleEdges(textRect, kZoom);
        }
    }
    if (thisText)
        thisText->resizeTextMaxSize =
            static_cast<int>(static_cast<float>(thisText->resizeTextMaxSize) * kZoom);
}

void AnimatedItemController::SetPositionOffset(float value) {
    // Only the change of offset counts, in zoomed units: going from 100 to 300 at a zoom of 0.5
    // shifts by 100.
    const float shift = (value - positionOffset_) * kZoom;
    positionOffset_ = value;
    // Both ends shift together: FinishKeypoint places the object at toPosition, and the next move
    // is worked out from fromPosition.
    toPosition.x += shift;
    fromPosition.x += shift;
}

KeypointScriptPanel* AnimatedItemController::Panel() const {
    return gameObject()->GetComponentInParent<KeypointScriptPanel>();
}

// Requests ---------------------------------------------------------------------------------------

void AnimatedItemController::NextKeypoint() {
    // A wait point opens only through StopWaiting, so a skip made there must not be counted and
    // cut a later keypoint short.
    if (waiting) return;
    skipTillNextTimeWait = true;
    ++tryToIncreaseIndex;
}

void AnimatedItemController::StopWaiting() {
    // FinishKeypoint sets this just before it releases the whole panel, so the animation whose
    // pause ended swallows its own release once.
    if (notAffected) {
        notAffected = false;
        return;
    }
    // Tells PlayKeypoint to pass the next wait point without holding; LeaveWaitPoint sets it back
    // to true.
    waitEnded = false;
    if (waiting) {
        waiting = false;
        return;
    }
    // The release came before the wait point, so the animation hurries there. The count goes from
    // 0 to 1, fixed keypoints finish early without using it, and LeaveWaitPoint takes it back to
    // 0.
    skipTillNextTimeWait = true;
    ++tryToIncreaseIndex;
}

void AnimatedItemController::ConsumeRequest() {
    // The flag goes at the first use even if more requests are counted. With two requests, one
    // remains and still cuts the following keypoint short through Pending.
    skipTillNextTimeWait = false;
    if (tryToIncreaseIndex > 0) --tryToIncreaseIndex;
}

void AnimatedItemController::StopAnimation() {
    // The indices and pending requests are kept, so a later PlayCurrentKeypoint begins the
    // interrupted keypoint again.
    StopAllRoutines();
    keypointRoutine_ = {};
    framesRoutine_ = {};
}

} // namespace game

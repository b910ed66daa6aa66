// Playing the keypoints and the frames: one routine walks the keypoints, another the frames.
#include "objects/animated_item_controller.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/game_settings.h"
#include "objects/keypoint_animation_owner.h"
#include "rules/game_play_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace game {

static_assert(AnimatedItemController::stepsPerSecond == GameSettings::targetFrameRate);
static_assert(AnimatedItemController::secondsPerStep == GameSettings::animationTimePerFrame);

struct AnimatedItemController::Move {
    bool active = false;
    engine::Vector2 step{0, 0};
    engine::Vector2 target{0, 0};
};

namespace {
AudioManager* Audio() {
    AppController* app = AppController::Instance.Get();
    return app ? app->GetAudioManager() : nullptr;
}
} // namespace

void AnimatedItemController::PlayCurrentKeypoint() {
    if (keypointRoutine_.IsRunning()) StopRoutine(keypointRoutine_);
    keypointRoutine_ = StartRoutine(KeypointsRoutine());
}

void AnimatedItemController::PlayFrames() {
    if (framesRoutine_.IsRunning()) StopRoutine(framesRoutine_);
    framesRoutine_ = StartRoutine(FramesRoutine());
}

engine::Routine AnimatedItemController::KeypointsRoutine() {
    while (!keypointsList.empty()) {
        if (currentKeypointIndex >= static_cast<int>(keypointsList.size())) {
            if (!isLooped) break;
            // A skip asked for in the last pass does not run through the next one (a list of
            // timed keypoints only would otherwise loop within one frame).
            skipTillNextTimeWait = false;
            tryToIncreaseIndex = 0;
            currentKeypointIndex = 0;
        }
        co_await PlayKeypoint(keypointsList[static_cast<size_t>(currentKeypointIndex)]);
    }
    if (keypointsList.empty()) co_return;
    isEnded = true;
    ReportEnd();
}

engine::Routine AnimatedItemController::PlayKeypoint(Keypoint k) {
    const bool first = currentKeypointIndex == 0;
    if (!first && k.deltaTime == 0) {
        // A wait point: held until a release, or passed at once after an early one.
        if (waitEnded) {
            waiting = true;
            while (waiting)
                co_await engine::NextFrame();
        }
        LeaveWaitPoint();
        co_return;
    }
    const int n = k.Steps(stepsPerSecond);
    const float startAlpha = CurrentAlpha();
    const float startScale = rectTransform()->localScale.x;
    // n is below 1 only for a keypoint whose end lies before the running total: it has no
    // steps and finishes at once.
    const float perStep = n > 0 ? 1.0f / static_cast<float>(n) : 0.0f;
    const float alphaStep = k.alpha != -1 ? (k.alpha - startAlpha) * perStep : 0;
    const float scaleStep = k.scale != -1 ? (k.scale - startScale) * perStep : 0;
    const float turn = k.rotate * perStep;
    Move move;
    if (first) {
        if (isPanorama) co_await engine::Wait(panoramaStartDelay);
        if (thisImage && firstSprite) thisImage->sprite = firstSprite;
        if (k.alpha != -1) {
            SetImageAlpha(k.alpha, true);
            SetTextAlpha(k.alpha);
        }
        if (k.scale != -1) SetScale(k.scale);
        if (!k.KeepsPlace() && !k.MovesNowhere())
            SetPosition({(positionOffset_ + k.pos.x) * kZoom, k.pos.y * kZoom});
        const engine::Vector2 here = Position();
        fromPosition = {here.x, here.y, 0};
        toPosition = fromPosition;
    } else if (!k.MovesNowhere()) {
        move.active = true;
        move.target = {fromPosition.x * static_cast<float>(k.isDeltaDistanceX) + k.pos.x * kZoom,
                       fromPosition.y * static_cast<float>(k.isDeltaDistanceY) + k.pos.y * kZoom};
        move.step = (move.target - engine::Vector2{fromPosition.x, fromPosition.y}) * perStep;
        fromPosition = {move.target.x, move.target.y, 0};
        toPosition = fromPosition;
    }
    if (!k.sound.empty()) {
        if (auto* audio = Audio()) {
            if (k.sound == "stop")
                audio->StopSpecificSound(objectIndex);
            else
                audio->PlaySpecificSound(k.sound, objectIndex, k.soundVolume, k.isLoopSound);
        }
    }
    int done = 0;
    bool swapped = false;
    if (skipTillNextTimeWait) {
        // A fixed keypoint is finished at once; a timed pause takes one request and holds
        // until its time is up or another request comes.
        if (!k.isFixed) {
            ConsumeRequest();
            for (int i = 0; i < n && !Pending(); ++i)
                co_await engine::Wait(secondsPerStep);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            if (Pending() && !k.isFixed) {
                ConsumeRequest();
                break;
            }
            if (k.isFixed) {
                SetImageAlpha(startAlpha + alphaStep * static_cast<float>(i + 1), false);
                SetTextAlpha(startAlpha + alphaStep * static_cast<float>(i + 1));
                rectTransform()->localRotation += turn;
                SetScale(startScale + scaleStep * static_cast<float>(i + 1));
                done = i + 1;
                // The new picture comes half-way through, not at the start.
                if (!swapped && i >= n / 2 && !k.image.empty()) {
                    SwapSprite(k.image);
                    swapped = true;
                }
                if (Pending()) break;
            }
            if (move.active) SetPosition(Position() + move.step);
            co_await engine::Wait(secondsPerStep);
        }
    }
    if (k.isFixed) {
        // Whatever was skipped of the turn and the picture comes with the final values.
        rectTransform()->localRotation += k.rotate - turn * static_cast<float>(done);
        if (!swapped && !k.image.empty()) SwapSprite(k.image);
    }
    FinishKeypoint(k, move);
}

void AnimatedItemController::FinishKeypoint(const Keypoint& k, const Move& move) {
    if (k.isFixed) {
        if (k.alpha != -1) {
            SetImageAlpha(k.alpha, false);
            if (isText || isImageWithText) SetTextAlpha(k.alpha);
        }
        if (k.scale != -1) SetScale(k.scale);
        // toPosition, not the move's own target: a panorama's wrap may have shifted it.
        if (move.active) SetPosition({toPosition.x, toPosition.y});
    }
    ++currentKeypointIndex;
    if (k.isFixed) return;
    // The end of a timed pause frees every animation of the panel, this one excepted.
    notAffected = true;
    if (auto* panel = Panel()) panel->StopAllWaitings();
}

void AnimatedItemController::LeaveWaitPoint() {
    if (Pending()) ConsumeRequest();
    waitEnded = true;
    ++currentKeypointIndex;
}

engine::Routine AnimatedItemController::FramesRoutine() {
    while (!animationSpritesList.empty()) {
        if (currentSpriteIndex >= static_cast<int>(animationSpritesList.size())) {
            if (!isLooped) break;
            currentSpriteIndex = 0;
        }
        const auto index = static_cast<size_t>(currentSpriteIndex);
        if (thisImage) thisImage->sprite = animationSpritesList[index];
        const int delay = index < frameDelayList.size() ? frameDelayList[index] : 0;
        co_await engine::Wait(static_cast<float>(delay) * 0.01f);
        ++currentSpriteIndex;
    }
    if (animationSpritesList.empty()) co_return;
    isEnded = true;
    ReportEnd();
}

void AnimatedItemController::ReportEnd() {
    if (parent) {
        if (auto* owner = parent->GetComponent<KeypointAnimationOwner>()) {
            owner->CheckForEndOfAllAnimations();
            return;
        }
    }
    if (auto* panel = Panel()) {
        panel->CheckForEndOfAllAnimations();
        return;
    }
    // Without a rule dispatcher in the scene the end goes unheard.
    if (GamePlayManager* rules = GamePlayManager::Instance.Get())
        rules->RiseEvent(Rule::EventType::ET_didScriptFinished, engine::SceneManager::Get().GetActiveScene(),
                         name(), gameObject());
}

// The object's looks ----------------------------------------------------------------------------

void AnimatedItemController::SwapSprite(const std::string& image) {
    if (!thisImage) return;
    // A picture that is not there leaves the one shown.
    if (auto sprite = engine::Sprite::Load("Images/" + image)) thisImage->sprite = sprite;
}

float AnimatedItemController::CurrentAlpha() const {
    if (thisText && thisText->gameObject()->activeInHierarchy()) {
        if (auto* group = thisText->GetComponent<engine::CanvasGroup>()) return group->alpha;
        return thisText->color.a;
    }
    if (thisImage) return thisImage->color.a;
    return 1;
}

void AnimatedItemController::SetImageAlpha(float alpha, bool white) {
    if (!thisImage) return;
    engine::Color c = white ? engine::Color::White() : thisImage->color;
    c.a = alpha;
    thisImage->color = c;
}

void AnimatedItemController::SetTextAlpha(float alpha) {
    if (!thisText) return;
    if (auto* group = thisText->GetComponent<engine::CanvasGroup>())
        group->alpha = alpha;
    else
        thisText->color.a = alpha;
}

void AnimatedItemController::SetScale(float scale) {
    rectTransform()->localScale = {scale, scale, rectTransform()->localScale.z};
}

engine::Vector2 AnimatedItemController::Position() const {
    return rectTransform()->anchoredPosition;
}

void AnimatedItemController::SetPosition(engine::Vector2 position) {
    rectTransform()->anchoredPosition = position;
}

} // namespace game

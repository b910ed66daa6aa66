// The find game's clocks, run every frame: the preview-hint count, the play time, the short
// score-multiplier window, the location's countdown, and the black-screen penalty for rapid
// random taps on the background.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/game_settings.h"
#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "play/find_hooks.h"
#include "play/find_level.h"
#include "play/game_logic_find.h"

namespace game {

namespace {
// Does nothing when no application controller is live, so the clocks also run in a scene without
// one.
void SetScoreMultiplier(int value) {
    if (auto* app = AppController::Instance.Get()) app->SetScoreMultiplierValue(value);
}

int TotalScore() {
    auto* app = AppController::Instance.Get();
    return app ? app->ScoreValue() : 0;
}
} // namespace

// The order matters. The two count checks come after the black-screen check because countPress
// stays at its limit while the overlay is up; testing it then would start a new penalty every
// frame.
void GameLogicFind::Update() {
    UpdatePreviewHintCount();
    UpdatePlayTime();
    UpdateMultiplierWindow();
    UpdateCountdown();
    if (!UpdateBlackScreen()) return;
    UpdateMissWindow();
    UpdatePenalty();
}

// The label is rewritten only on a change, so a caller that needs it filled at the start passes
// force. 100 or more shows "+", zero or less shows "-", and 7 shows "7".
void GameLogicFind::UpdatePreviewHintCount(bool force) {
    int hints = FindHooks::PreviewHintCount();
    if (hints == keepPreviewHintCount && !force) return;
    keepPreviewHintCount = hints;
    if (!scope) return;
    scope->text = hints >= 100 ? "+" : hints <= 0 ? "-" : std::to_string(hints);
}

// isEndGame latches here once nothing is left to find, and timeSpend stops growing from then on.
void GameLogicFind::UpdatePlayTime() {
    if (selectedItemsCount == 0) {
        isEndGame = true;
        return;
    }
    if (isEndGame || !isPrescriptEnds || pauseScoreTimer) return;
    timeSpend += engine::Time::deltaTime();
}

// Each find shortens the next window: from the resting 0.8, countClick becomes 1.0 and gives 5
// seconds, then 1.2 gives about 4.17. It returns to 0.8 when a window runs out or a penalty falls.
void GameLogicFind::RestartMultiplierWindow() {
    countClick += 0.2f;
    timeScore = 5 / countClick;
    timeScoreFull = timeScore;
    isStartTimer = true;
    ++multiplierWindowRun_;
}

void GameLogicFind::UpdateMultiplierWindow() {
    if (!timerBar || pauseScoreTimer || !isStartTimer) return;
    // With isTimer set this method leaves the bar alone, but the window still runs down and still
    // resets the multiplier.
    if (!isTimer) timerBar->fillAmount = timeScoreFull > 0 ? timeScore / timeScoreFull : 0;
    // A panorama needs scrolling between finds: its window runs at half speed.
    float dt = engine::Time::deltaTime();
    timeScore -= isPanorama ? dt * 0.5f : dt;
    if (timeScore > 0) return;
    if (!isTimer) {
        timerBar->fillAmount = 0;
        if (multi) multi->text.clear();
        StartRoutine(HideScoreHolderLater());
    }
    countClick = 0.8f;
    isStartTimer = false;
    SetScoreMultiplier(1);
}

engine::Routine GameLogicFind::HideScoreHolderLater() {
    // The run number is remembered across the wait. A find within that second starts another
    // window and bumps the counter, so this older routine ends without hiding the score holder in
    // use.
    int run = multiplierWindowRun_;
    co_await engine::Wait(1);
    if (run != multiplierWindowRun_ || isStartTimer) co_return;
    if (score && score->gameObject()->parent()) score->gameObject()->parent()->SetActive(false);
}

void GameLogicFind::UpdateCountdown() {
    if (!isPrescriptEnds || pauseScoreTimer || stopTimer) return;
    sec -= engine::Time::deltaTime();
    if (sec <= 0) {
        // No minute is left to borrow, so the time is over. Without isTimer the clock just stops,
        // with no red score or panel.
        if (min == 0) {
            if (isTimer) {
                if (score) score->color = engine::Color{1, 0, 0, 1};
                Debuger::Log("时间结束,打开弹窗！");
                // The pairs and differences games have no time-over panel: the red score is all.
                if (Instance.Get() == this) {
                    if (m_objTimerEndPanel) m_objTimerEndPanel->SetActive(true);
                    FindHooks::ShowBanner("1");
                }
            }
            stopTimer = true;
            return;
        }
        // Borrows a minute: 2 minutes and 0 seconds becomes 1 minute and 59 seconds.
        sec = 59;
        --min;
    }
    if (isTimer) ShowCountdown();
    // Reached only while time remains, since expiry returns earlier. Clearing the last object
    // therefore records the in-time flag for this location once, and stopTimer keeps later frames
    // from saving it again.
    if (!isNullItems) return;
    engine::PlayerPrefs::SetInt("FindInTime" + std::to_string(FindLevel::Current().buildIndex), 1);
    engine::PlayerPrefs::Save();
    isTimer = false;
    stopTimer = true;
}

bool GameLogicFind::UpdateBlackScreen() {
    if (!black || !black->activeSelf()) return true;
    countBlack += engine::Time::deltaTime();
    if (countBlack > maxCountBlack) {
        Debuger::Log("KIVO GameLogicFind : black screen ends");
        black->SetActive(false);
        countPress = 0;
        timeClick = 0;
    }
    // Also returned on the frame that hides the overlay; counting resumes on the next frame from
    // the zeroed values.
    return false;
}

void GameLogicFind::UpdateMissWindow() {
    if (countPress <= 0) return;
    timeClick += engine::Time::deltaTime();
    // A full count is left alone for UpdatePenalty, which runs next. With limits of 15 seconds and
    // 3 misses, two misses are forgotten after 15 seconds, while a third one before that brings
    // the penalty.
    if (timeClick > maxTimeClick && countPress < maxCountPress) {
        Debuger::Log("KIVO GameLogicFind : miss window ended with " + std::to_string(countPress) + " misses");
        countPress = 0;
        timeClick = 0;
    }
}

void GameLogicFind::UpdatePenalty() {
    if (!GameSettings::showBlackScreen || countPress < maxCountPress) return;
    if (FindHooks::IsEndDialogOpen()) {
        Debuger::Log("Skip bonus - score dialog is opened");
        countPress = 0;
        return;
    }
    Debuger::Log("游戏惩罚");
    if (black) {
        // countPress is kept at its limit here; UpdateBlackScreen clears it together with the
        // overlay.
        black->SetActive(true);
    } else {
        // Without an overlay there is nothing to wait out; the next misses start a new count.
        countPress = 0;
        timeClick = 0;
    }
    countBlack = 0;
    ++countBlackScreen;
    Debuger::Log("游戏惩罚的次数：" + std::to_string(countBlackScreen));
    if (countBlackScreen >= 2) {
        Debuger::Log("===弹出插屏===");
        FindHooks::ShowInterstitialNow();
    }
    FindHooks::PlaySound(FindHooks::penaltySound);
    if (score) score->text = std::to_string(TotalScore());
    if (!timerBar) return;
    countClick = 0.8f;
    if (multi) multi->text.clear();
    timerBar->fillAmount = 0;
    SetScoreMultiplier(1);
}

} // namespace game

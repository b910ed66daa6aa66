/*
 * Finishes a location in two stages. Awake stores the finish as soon as the screen is activated:
 * it opens the next location, moves the route on and counts the pass. ScoreAndStarsCalculation
 * then takes points or time, picks the matching formula, stores the stars and starts their
 * animation; it relies on the scene name and index cached in Awake. The remaining methods serve
 * the screen's buttons, where mCanClick locks the help button until a CanClick event arrives.
 */
#include "progress/end_screen_controller.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/game_settings.h"
#include "app/help_functions.h"
#include "app/interstitials.h"
#include "app/kivo_player.h"
#include "app/level_parameters.h"
#include "app/panel_fade_switches.h"
#include "progress/info_panel_manager.h"
#include "progress/level_game_service.h"
#include "progress/stars_counter_manager.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/ui_field_codecs.h"
#include "engine/io/player_prefs.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

void EndScreenController::Describe(engine::Fields<EndScreenController>& f) {
    f.field("placeStar", &EndScreenController::placeStar)
        .field("mCanClick", &EndScreenController::mCanClick)
        .field("oneStar", &EndScreenController::oneStar)
        .field("twoStar", &EndScreenController::twoStar)
        .field("theerStar", &EndScreenController::theerStar)
        .field("endscreenImage", &EndScreenController::endscreenImage)
        .field("scores", &EndScreenController::scores)
        .field("infoPanel", &EndScreenController::infoPanel)
        .method("HelpButton", &EndScreenController::HelpButton);
}

int EndScreenController::PreviewHintsForFirstFinish(int current) {
    // The whole gift is given while it fits under the cap, and only the remainder near it. The
    // inner max turns a count already above the cap into a gift of 0 instead of a negative one.
    return std::min(previewHintGift, std::max(0, previewHintCap - current));
}

void EndScreenController::Awake() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::CanClick, this);
    registered_ = true;
    Instance = this;
    const engine::Scene& scene = engine::SceneManager::Get().GetActiveScene();
    sceneBuildIndex = scene.buildIndex();
    sceneBuildName = scene.name();
    // Comes after the scene name is cached, because the key of the pass count is built from it.
    CountTheFinish();
}

void EndScreenController::OnDestroy() {
    // At shutdown the manager may be gone before this screen, so its existence is checked before
    // unregistering.
    if (registered_ && EventManager::HasInstance())
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::CanClick, this);
    registered_ = false;
    // Another screen may have taken Instance over in the meantime; its entry must stay.
    if (Instance.Get() == this) Instance.Reset();
}

void EndScreenController::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    if (type == ClientEventType::CanClick) mCanClick = true;
}

void EndScreenController::CountTheFinish() {
    if (auto* app = AppController::Instance.Get()) {
        // The next location opens, and the route moves on when this was its current location.
        app->SetMaxPlayedLevel(app->LastPlayedLevel() + 1);
        if (app->CheckOnRoute()) app->SetCurrentStep();
    }
    CountThePass();
    // Saved here already, so the counted pass does not depend on the score being calculated later.
    PlayerPrefs::Save();
}

void EndScreenController::CountThePass() {
    const std::string key = "FindGame" + sceneBuildName;
    // The key's presence marks an earlier finish. For a scene named "Hall" the first finish stores
    // 1 under "FindGameHall"; the next one makes it 2 and leaves before the passed-levels count
    // and the hint gift.
    if (PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
        return;
    }
    auto* app = AppController::Instance.Get();
    // With a route the route's steps count the passes (SetCurrentStep).
    if (!app || !app->hasRoute)
        PlayerPrefs::SetInt("PassedLevelsCount", PlayerPrefs::GetInt("PassedLevelsCount") + 1);
    // Written before the player is looked up, so the first finish is used up even when no hints
    // can be given.
    PlayerPrefs::SetInt(key, 1);
    KivoPlayer* player = app ? app->kivoPlayer.Get() : nullptr;
    if (!player) {
        Debuger::LogWarning(
            "VORTANE EndScreenController : no KivoPlayer; the first finish gives no preview hints");
        return;
    }
    player->AddPreviewHint(PreviewHintsForFirstFinish(player->FeaturePreviewHint()));
}

void EndScreenController::ScoreAndStarsCalculation(float value) {
    auto* app = AppController::Instance.Get();
    // Without an app the placeholder parameters stand in, so the calculation still runs to its
    // end.
    const LevelParameters p = app ? app->GetLevelParameters(sceneBuildName) : LevelParameters::Placeholder();
    Debuger::Log("Score for level " + sceneBuildName + " = " + Debuger::Text(value));
    if (p.BaseScore() == -1) Debuger::Log("we have no LevelParameters for LevelName = " + sceneBuildName);
    // The info panel opens by itself as long as this key has not been stored, provided clicking is
    // allowed at that moment.
    if (!PlayerPrefs::HasKey("endscreenInfoPanelShown")) HelpButton();
    Debuger::Log("baseScore = " + Debuger::Text(static_cast<float>(p.BaseScore())) +
                 "; baseTimeSpend =  " + Debuger::Text(static_cast<float>(p.BaseTime())));
    // A negative item score marks a location that is rated by time; 0 and above means points. The
    // value passed in must be of the matching kind.
    const LevelScoreResult result = p.ItemScore() >= 0 ? ScoreByPoints(value, p) : ScoreByTime(value, p);
    score = result.score;
    // The total grows with each finish, repeats included: 10 stars and a result of 3 give 13. The
    // stars of the level itself are stored separately under its build index.
    PlayerPrefs::SetInt("starsCount", PlayerPrefs::GetInt("starsCount") + result.stars);
    HelpFunctions::SetStarsForLevel(sceneBuildIndex, result.stars);
    if (scores) scores->text = std::to_string(score);
    StartRoutine(StarsAnimation(result.stars));
    PlayerPrefs::Save();
}

LevelScoreResult EndScreenController::ScoreByPoints(float value, const LevelParameters& p) {
    auto* game = engine::FindService<LevelGameService>();
    // Only games with items to find have played items to save, so puzzles are left out.
    if (game && game->GameKind() != LevelGameService::Kind::Puzzle) game->SavePlayedItemsToPrefs();
    // With no game service the time counts as 0 in the formula and in the logged event.
    const float timeSpend = game ? game->TimeSpend() : 0.0f;
    const LevelScoreResult r = LevelScore::ByPoints(value, timeSpend, static_cast<float>(p.BaseScore()),
                                                    static_cast<float>(p.BaseTime()));
    Debuger::Log("timeSpend = " + Debuger::Text(timeSpend) + "; timeBonus =  " + Debuger::Text(r.timeBonus));
    Debuger::Log("sceneScore = " + Debuger::Text(r.sceneScore));
    // The reported index is one below the build index, so the scene with build index 5 is logged
    // as 4.
    AnalyticsManager::LogEvent("EventLevelEnd", {{"LevelName", sceneBuildName},
                                                 {"LevelIndex", sceneBuildIndex - 1},
                                                 {"ParameterScore", static_cast<double>(r.sceneScore)},
                                                 {"TimeSpend", static_cast<double>(timeSpend)}});
    return r;
}

LevelScoreResult EndScreenController::ScoreByTime(float value, const LevelParameters& p) {
    // This picture is switched on only for locations rated by time.
    if (endscreenImage) endscreenImage->SetActive(true);
    return LevelScore::ByTime(value, static_cast<float>(p.BaseScore()), static_cast<float>(p.BaseTime()));
}

engine::Routine EndScreenController::StarsAnimation(int stars) {
    // Results below three take the short form: the first star appears after 0.5 seconds and the
    // second, if earned, after 1 second.
    if (stars < 3) {
        co_await engine::Wait(0.5f);
        ShowStar(1);
        if (stars < 2) co_return;
        co_await engine::Wait(0.5f);
        ShowStar(2);
        co_return;
    }
    co_await engine::Wait(0.75f);
    // Each star is preceded by a dimmed quarter of a second. With the waits between them the three
    // stars appear at about 1, 2 and 3 seconds.
    for (int star = 1; star <= 3; ++star) {
        SetStarAlpha(0.3f);
        co_await engine::Wait(0.25f);
        SetStarAlpha(1);
        ShowStar(star);
        // No pause follows the last star, as nothing comes after it.
        if (star < 3) co_await engine::Wait(0.75f);
    }
}

void EndScreenController::ShowStar(int stars) {
    // A single image stands for the whole row, so each step swaps in the picture for the count
    // reached so far. Counts other than 1 and 2 get the three-star picture.
    if (placeStar) placeStar->sprite = stars == 1 ? oneStar : stars == 2 ? twoStar : theerStar;
    if (auto* counter = gameObject()->GetComponentInChildren<StarsCounterManager>(true))
        counter->AddNewStars();
}

void EndScreenController::SetStarAlpha(float alpha) {
    if (placeStar) placeStar->color.a = alpha;
}

void EndScreenController::PlayMenuButton() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
}

void EndScreenController::HelpButton() {
    // The lock is tested before the sound, so a press while locked has no effect at all.
    if (!mCanClick) return;
    PlayMenuButton();
    Debuger::Log("VORTANE GameButtonsPanel : HelpButton");
    if (!infoPanel) {
        Debuger::LogWarning("VORTANE EndScreenController : HelpButton - no infoPanel");
        return;
    }
    infoPanel->SetActive(true);
    if (auto* tour = infoPanel->GetComponent<InfoPanelManager>()) tour->StartInfo();
    // Locked only after the panel has really opened; a missing panel returns earlier and leaves
    // the button usable. OnClientEventHandler unlocks it again.
    mCanClick = false;
}

void EndScreenController::OpenStand(GameObject* stand) {
    PlayMenuButton();
    Debuger::Log("VORTANE GameButtonsPanel : OpenStand");
    if (!stand) return;
    stand->SetActive(true);
    // The fade is requested through flags on the component, not by a call, and a stand without one
    // simply appears.
    if (auto* fade = stand->GetComponent<PanelFadeSwitches>()) {
        fade->resetPanel = true;
        fade->openPanel = true;
    }
    // Only the stand with this object name asks for an advertisement, so renaming the object in
    // the scene would stop it.
    if (stand->name() == "MainStandPanel") Interstitials::ShowSoon();
}

void EndScreenController::CloseStand(GameObject* stand) {
    PlayMenuButton();
    Debuger::Log("VORTANE GameButtonsPanel : CloseStand");
    if (!stand) return;
    if (auto* fade = stand->GetComponent<PanelFadeSwitches>()) fade->hidePanel = true;
    // The stand stays active for half a second, because its fade could not be seen once the object
    // is switched off.
    StartRoutine(DeactivateLater(engine::Ref<GameObject>(stand), 0.5f));
}

engine::Routine EndScreenController::DeactivateLater(engine::Ref<GameObject> panel, float seconds) {
    co_await engine::Wait(seconds);
    // The panel may have been destroyed during the wait.
    if (panel) panel->SetActive(false);
}

void EndScreenController::NextCollection(GameObject* scrollContent) {
    PlayMenuButton();
    // The content moves left, which brings the items further right into view; PreviousCollection
    // moves it the other way.
    ShiftCollection(scrollContent, -1);
}

void EndScreenController::PreviousCollection(GameObject* scrollContent) {
    PlayMenuButton();
    ShiftCollection(scrollContent, 1);
}

void EndScreenController::ShiftCollection(GameObject* scrollContent, float direction) {
    // The step is measured on the first child, so an empty row has nothing to measure and stays
    // put.
    if (!scrollContent || scrollContent->childCount() == 0) return;
    // One step is the first item's width plus 15, which assumes items of equal width. An item 200
    // wide moves the row by 215, to -215 from 0 for the next one.
    const float step = scrollContent->GetChild(0)->rectTransform()->size().x + 15;
    scrollContent->rectTransform()->anchoredPosition.x += direction * step;
}

} // namespace game

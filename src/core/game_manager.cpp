/*
 * Keeps one root object alive across scene loads and passes start-up, application state and level
 * choice on to the parts that handle them. onCreate claims inst and loads the texts; onSceneLoaded
 * then runs InitGame, which binds the level manager and starts the analytics check. StartLevel and
 * PlaySound use levelManager and soundManager without a null test, so these must be set by then.
 */
#include "core/game_manager.hpp"

#include "audio/sound_manager.hpp"
#include "core/progress/level_table.hpp"
#include "platform/engine.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/services/advert_sdk.hpp"
#include "platform/view/camera.hpp"

namespace qx {
namespace {

constexpr std::string_view kTextAsset = "alltexts.xml";

bool isChinese(std::string_view language) {
    return language == "Chinese" || language == language_name::kChineseSimplified || language == "ChineseTraditional";
}

}  // namespace

GameManager::~GameManager() {
    // A duplicate root object that is destroyed must not clear the pointer to the first one.
    if (inst == this) inst = nullptr;
}

void GameManager::onCreate() {
    if (inst) return object().destroy();  // The scene was loaded again, and the first root object is still there.
    inst = this;
    object().keepAcrossScenes();

    const std::string deviceLanguage = engine().system().language();
    isChinaLanguage = isChinese(deviceLanguage);
    // Any Chinese variant of the device, such as ChineseTraditional, loads the simplified texts.
    ChangeLanguage(isChinaLanguage ? language_name::kChineseSimplified : deviceLanguage);
}

void GameManager::onEnable() {
    if (inst == this) engine().log("GameManager enabled");
}

void GameManager::onSceneLoaded(std::string_view scene) {
    if (inst != this) return;
    engine().log(std::string("OnSceneLoaded: ").append(scene).append(" mode: Single"));
    InitGame();
}

// There is nothing to set on the engine: it always takes 60 steps a second, follows one finger and logs.
void GameManager::InitGame() {
    if (!levelManager) levelManager = object().get<LevelManager>();
    TrackEvent("app_icon_click", "", "");
    TrackEvent("app_loading_show", "", "");

    // The answer may arrive after this object is gone, so the callback holds a handle and tests
    // it.
    analytics_.checkDependencies([self = Handle(*this)](DependencyStatus status) {
        if (!self) return;
        self->dependencyStatus_ = status;
        if (status == DependencyStatus::Available) return self->InitializeAnalytics();
        self->engine().log(std::string("Could not resolve all analytics dependencies: ").append(nameOf(status)));
    });
}

void GameManager::InitializeAnalytics() {
    engine().log("Enabling data collection.");
    analytics_.setCollectionEnabled(true);
}

void GameManager::onFocus(bool hasFocus) {
    if (inst == this) setGamePaused(!hasFocus);
}

void GameManager::onPause(bool pauseStatus) {
    if (inst != this) return;
    setGamePaused(pauseStatus);
    // Only a real pause reaches the advert SDK; a mere loss of focus does not.
    adverts_.setApplicationPaused(pauseStatus);
}

// Focus and pause share the one flag, so a return refills once whichever of the two is reported first.
void GameManager::setGamePaused(bool paused) {
    // Lives are refilled only on the change from paused to running, so a first report of focus at
    // start-up does nothing here.
    if (isGamePaused_ && !paused) SaveSystem::RestoreTimeSave();
    isGamePaused_ = paused;
    engine().log(paused ? "isGamePaused=True" : "isGamePaused=False");
}

void GameManager::ChangeLanguage(std::string_view toWhat) {
    // The old table is destroyed, but texts fetched through GetText are copies and stay valid.
    lang = std::make_unique<Lang>(toWhat, engine().assets().file(kTextAsset), engine().system());
}

void GameManager::pickLevel(int levelNo) {
    currentLevelNo = levelNo;
    // A flag of its own is needed because 0 is also a valid entry.
    levelPicked_ = true;
}

int GameManager::levelInView() const {
    return levelPicked_ ? currentLevelNo : newestOpenEntry(levelManager->levelsArraySave);
}

void GameManager::StartLevel() {
    // Before any pick currentLevelNo is 0, so entry 0 would be set up, whatever levelInView
    // returns.
    levelManager->SetupLevel(currentLevelNo);
}

void GameManager::PlaySound(std::string_view whatToPlay) {
    soundManager->Play(whatToPlay);
}

void GameManager::StopMusic() {
    soundManager->StopMusic();
}

void GameManager::SetAA(bool how) {
    engine().camera().antialiasing = how;
    engine().camera().postProcessing = how;
}

void GameManager::RestartScene() {
    engine().reloadScene();
}

void GameManager::LogLevelEvent(int levelId, std::string_view what, int stars) {
    if (what == level_event::kStart) analytics_.logLevelStart(levelId);
    if (what == level_event::kEnd) analytics_.logLevelEnd(levelId, stars);
}

}  // namespace qx

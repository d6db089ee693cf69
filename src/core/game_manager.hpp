#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/core_screens.hpp"
#include "core/lang.hpp"
#include "core/level_manager.hpp"
#include "platform/services/analytics.hpp"

namespace qx {

class AdsManager;
class AdvertSdk;
class Level;
class SoundManager;

namespace level_event {
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kEnd = "end";
}  // namespace level_event

/// The face of the root object, through which everything reaches the progress, the texts and the sounds.
/// The root object lives for the whole run, so the pointers here hold for as long as `inst` does.
class GameManager final : public Component {
public:
    /// The services must last for the whole run.
    GameManager(Analytics& analytics, AdvertSdk& adverts) : analytics_(analytics), adverts_(adverts) {}
    ~GameManager() override;

    /// Null before the root object is created and after the game is torn down.
    static inline GameManager* inst = nullptr;

    LevelManager* levelManager = nullptr;  ///< Bound when the scene has loaded.
    int currentLevelNo = 0;                ///< Index into the level table of the level picked last; 0 before that.
    std::unique_ptr<Lang> lang;
    SoundManager* soundManager = nullptr;
    AdsManager* adsManager = nullptr;
    CoreScreens* screens = nullptr;  ///< Set by the screen controller; a game can run without one.
    bool isChinaLanguage = false;    ///< Of the device; a change of language leaves it as it is.

    /// Replaces the texts but not the fonts.
    void ChangeLanguage(std::string_view toWhat);
    /// The id itself when there is no such text.
    std::string GetText(std::string_view txtId) const { return lang->GetString(txtId); }
    /// A text id's text; anything else is a sentence in the player's language already, shown as it is.
    std::string GetTextOrSentence(std::string_view textOrSentence) const {
        return lang->HasString(textOrSentence) ? lang->GetString(textOrSentence) : std::string(textOrSentence);
    }

    /// Makes that entry of the level table the one to start, as a tap on its map button does.
    void pickLevel(int levelNo);
    /// The entry picked last in this run, or before any pick the newest open one, where the map opens: what the map's
    /// own offers are about.
    int levelInView() const;

    void StartLevel();
    /// The level in play, or null. A template only because this folder does not know `Level`.
    template <class Concrete = Level>
    Concrete* ReturnCurrentLevel() const {
        return levelManager ? dynamic_cast<Concrete*>(levelManager->currentLevel.get()) : nullptr;
    }

    void PlaySound(std::string_view whatToPlay);
    void StopMusic();

    void SetAA(bool how);
    void RestartScene();
    void SwitchPipeline() {}
    void SetQ() {}

    /// Hooks for a publisher's analytics. They record and send nothing.
    void TrackEvent(std::string_view /*_event*/, std::string_view /*_param1*/, std::string_view /*_param2*/) {}
    void TrackCustomEvent(std::string_view /*id*/) {}
    /// `what` is a `level_event`; anything else sends nothing.
    void LogLevelEvent(int levelId, std::string_view what, int stars = -1);

    void onCreate() override;
    void onEnable() override;
    void onSceneLoaded(std::string_view scene) override;
    void onFocus(bool hasFocus) override;
    void onPause(bool pauseStatus) override;

private:
    void InitGame();
    void InitializeAnalytics();
    void setGamePaused(bool paused);

    Analytics& analytics_;
    AdvertSdk& adverts_;
    bool isGamePaused_ = false;
    bool levelPicked_ = false;
    DependencyStatus dependencyStatus_ = DependencyStatus::UnavailableOther;
};

}  // namespace qx

/*
 * Lets tests run the root object with its managers and services but without real screens or
 * levels. launch() restarts the engine and loads a scene whose root is put together by buildRoot,
 * which hands the fixture itself to the game as its screens. Calls to those screens end up as
 * strings in screenCalls, or as items in bonusWindow, for the test to compare.
 */
#pragma once

#include "audio/sound_manager.hpp"
#include "core/root_access.hpp"
#include "headless/headless.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/services/local_services.hpp"

namespace qx {

/// Notes what it was set up with, and plays nothing.
struct StubLevel final : PlayableLevel {
    void SetupLevel(const LevelSetupObject* levelSetup) override {
        // Keeps the pointer, not a copy, so the record can be read only while the setup object
        // lives. The bonus is copied, and so still tells its value at setup if it changes later.
        record = levelSetup;
        bonusAtSetup = bonus;
    }
    void leave() override {}

    const LevelSetupObject* record = nullptr;
    std::string bonusAtSetup;
};

/// The root object on its own, with screens that only note what is asked of them.
class CoreGame : public Headless, private CoreScreens {
public:
    using Headless::Headless;

    /// Starts a new run on the same storage, and stops before its first frame.
    void launch() {
        restartEngine();
        // Cleared after the restart, so that nothing noted up to then, even while the old run
        // ends, shows up in the new one.
        screenCalls.clear();
        logLines.clear();
        engine().loadScene("Test", [this](Engine& engine) {
            engine.world().addChild("root", [this](Object& root) { buildRoot(root); });
        });
    }

    LocalServices& services() const { return *game().object().get<LocalServices>(); }

    // Not owned. Null selects the local service; buildRoot reads this, so set it before launch().
    GamesService* gamesService = nullptr;  ///< In place of the local one.
    std::vector<std::string> screenCalls;
    std::vector<InAppItems> bonusWindow;

private:
    void buildRoot(Object& root) {
        // Comes first, because both managers are built from the services inside it.
        LocalServices& local = root.add<LocalServices>(storage());
        GameManager& game = root.add<GameManager>(local.analytics, local.adverts);
        game.screens = this;

        LevelManager& manager = root.add<LevelManager>(gamesService ? *gamesService : local.games);
        const Assets& assets = engine().assets();
        manager.fontAssets = {assets.font("basic"), assets.font("alphabetic"), assets.font("chinese")};
        for (const std::string_view id : {level_template_id::kGreen, level_template_id::kBlue}) {
            // Captures the id by value, since the loop variable is gone if the template is built
            // from later.
            const auto build = [id](Object& level) { level.add<StubLevel>().levelId = id; };
            manager.levelsArray.push_back({std::string(id), engine().makeTemplate(id, build)});
        }

        game.soundManager = &root.add<SoundManager>();
        game.soundManager->effectsSource = root.add<AudioSource>();
        game.soundManager->musicSources = {root.add<AudioSource>(), root.add<AudioSource>()};
    }

    void StartDoTime() override { screenCalls.emplace_back("StartDoTime"); }
    void ProcessTime() override { screenCalls.emplace_back("ProcessTime"); }
    void EnablePlayButton() override { screenCalls.emplace_back("EnablePlayButton"); }
    void DisablePlayButton() override { screenCalls.emplace_back("DisablePlayButton"); }
    void ShowYesNo(std::string_view question) override { screenCalls.emplace_back(question); }
    // The prefix tells a notice from a question, which is noted bare: "Hi" becomes "notice: Hi"
    // here and "withdrawn: Hi" below.
    void showNotice(std::string_view sentence) override { screenCalls.push_back("notice: " + std::string(sentence)); }
    void withdrawNotice(std::string_view sentence) override {
        screenCalls.push_back("withdrawn: " + std::string(sentence));
    }
    void showLoginButton(bool shown) override { screenCalls.emplace_back(shown ? "show login" : "hide login"); }
    // Copies the items, as a span does not own them, and replaces those of the call before.
    void initBonusWindow(std::span<const InAppItems> items) override { bonusWindow.assign(items.begin(), items.end()); }
};

}  // namespace qx

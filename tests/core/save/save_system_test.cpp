#include <stdexcept>

#include <gmock/gmock.h>

#include "core/save/save_system_data.hpp"
#include "platform/storage/memory_storage.hpp"
#include "support/core_game.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

constexpr double kLocalTime = 3'976'000'000;

std::string saveWith(int gold, double savedTime) {
    Progress progress;
    progress.gold = gold;
    progress.savedTime = savedTime;
    return SaveSystemData(progress).toBytes();
}

/// Answers as it is told to, at once.
struct ScriptedService final : GamesService {
    SignInStatus signIn = SignInStatus::Success;
    SavedGameStatus opening = SavedGameStatus::Success;
    SavedGameStatus reading = SavedGameStatus::Success;
    SavedGame game{.description = "Saved game 1"};
    std::string bytes;
    int commits = 0;
    bool throws = false;

    void activate(bool) override {}
    void signInSilently(SignInCallback done) override { done(signIn); }
    void signInManually(SignInCallback done) override { done(signIn); }
    bool isSignedIn() const override { return signIn == SignInStatus::Success; }
    void open(std::string_view name, GameCallback done) override {
        if (throws) throw std::runtime_error("no service");
        EXPECT_EQ(name, "quillexcloudgamesave");
        done(opening, game);
    }
    void read(const SavedGame&, ReadCallback done) override { done(reading, bytes); }
    void commit(const SavedGame& update, std::string newBytes, GameCallback) override {
        game = update;
        bytes = std::move(newBytes);
        ++commits;
    }
};

class Saving : public testing::Test, protected CoreGame {
protected:
    void start() {
        launch();
        step(10);
    }
    void plant(const std::string& bytes) { ASSERT_TRUE(storage().write(SaveSystem::savePath, bytes)); }
    std::string file() const { return storage().read(SaveSystem::savePath).value_or(""); }
};

TEST_F(Saving, ARestartFindsTheProgressWithLivesRefilledAndTheSoundOptionApplied) {
    start();
    EXPECT_EQ(file(), "");
    progress().life = 0;
    progress().gold = 75;
    progress().soundOptions = "music";
    SaveSystem::SaveGame();

    options.now += 2000;
    start();
    EXPECT_EQ(std::tie(progress().life, progress().gold), std::tuple(2, 75));
    EXPECT_NEAR(progress().lifeTimer, 700, 1);
    EXPECT_TRUE(GameManager::inst->soundManager->effectsSource->mute);
}

TEST_F(Saving, ADamagedFileIsANewGameAndTheNextSaveReplacesIt) {
    plant(saveWith(9, kLocalTime).substr(0, 5000));
    start();
    EXPECT_TRUE(static_cast<Progress&>(progress()) == Progress());
    EXPECT_THAT(screenCalls, ElementsAre("StartDoTime", "show login", "EnablePlayButton"));
    SaveSystem::SaveGame();
    EXPECT_TRUE(SaveSystemData::fromBytes(file()));
}

TEST_F(Saving, AFailedWriteLogsOneLineAndPlayGoesOn) {
    start();
    logLines.clear();
    dynamic_cast<MemoryStorage&>(storage()).setFull(true);
    SaveSystem::SaveGame();
    EXPECT_THAT(logLines, ElementsAre("Error writing the save file"));
}

TEST_F(Saving, EveryOutcomeOfTheCloudStartEndsWithThePlayButtonAndTheLaterSave) {
    const std::string newer = saveWith(2, kLocalTime + 1);
    SaveSystemData unreadable = SaveSystemData::fromBytes(saveWith(2, kLocalTime - 1)).value();
    unreadable.itemsSave[0] = "junk";
    const struct {
        const char* what;
        std::function<void(ScriptedService&)> script;
        int gold, commits;
    } cases[] = {
        {"newer", [](auto&) {}, 2, 0},
        {"as old", [](auto& s) { s.bytes = saveWith(2, kLocalTime); }, 2, 0},
        {"older", [](auto& s) { s.bytes = saveWith(2, kLocalTime - 0.01); }, 1, 1},
        {"signed out", [](auto& s) { s.signIn = SignInStatus::InternalError; }, 1, 0},
        {"open fails", [](auto& s) { s.opening = SavedGameStatus::TimedOut; }, 1, 0},
        {"never committed", [](auto& s) { s.game.description.clear(); }, 1, 0},
        {"read fails", [](auto& s) { s.reading = SavedGameStatus::Failed; }, 1, 0},
        {"no bytes", [](auto& s) { s.bytes.clear(); }, 1, 0},
        {"cut short", [](auto& s) { s.bytes.pop_back(); }, 1, 0},
        {"unreadable entry", [&](auto& s) { s.bytes = unreadable.toBytes(); }, 1, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ScriptedService cloud;
        cloud.bytes = newer;
        row.script(cloud);
        gamesService = &cloud;
        plant(saveWith(1, kLocalTime));
        start();
        EXPECT_THAT(screenCalls,
                    ElementsAre("StartDoTime", cloud.isSignedIn() ? "hide login" : "show login", "EnablePlayButton"));
        EXPECT_EQ(std::tie(progress().gold, cloud.commits), std::tie(row.gold, row.commits));
        EXPECT_EQ(timesLogged("No data saved to the cloud yet..."), cloud.bytes.empty());
    }
}

TEST_F(Saving, ACommitCarriesTheFilesBytesAndItsTime) {
    ScriptedService cloud;
    gamesService = &cloud;
    start();
    options.now = 3912345678.5;
    SaveSystem::SaveGame();
    EXPECT_EQ(cloud.bytes, file());
    EXPECT_EQ(cloud.game.description, "Saved game 3912345678.5");
    start();
    EXPECT_EQ(timesLogged("game.TotalTimePlayed=00:06:31.2345678"), 1);

    cloud.throws = true;
    SaveSystem::SaveGame();
    EXPECT_EQ(timesLogged("Error saving to cloud"), 1);

    cloud.throws = false;
    progress().publishingVersion = "cn";
    SaveSystem::SaveGame();
    EXPECT_EQ(cloud.commits, 1);
}

TEST_F(Saving, SigningInOnANewDeviceFetchesTheProgressUnlessThisRunHasSaved) {
    start();
    progress().TryLogin();
    step(10);
    progress().gold = 500;
    progress().soundOptions = "none";
    SaveSystem::SaveGame();
    step(10);
    const std::string cloudFile = "cloud/games/quillexcloudgamesave";
    const std::string copy = storage().read(cloudFile).value();

    for (const bool savedFirst : {false, true}) {
        restartEngine();
        const auto oldDevice = std::exchange(options.storage, std::make_shared<MemoryStorage>());
        ASSERT_TRUE(storage().write(cloudFile, copy));
        start();
        if (savedFirst) SaveSystem::SaveGame();
        progress().TryLogin();
        step(10);
        EXPECT_THAT(screenCalls, testing::Contains("hide login"));
        EXPECT_EQ(progress().gold, savedFirst ? 0 : 500);
        EXPECT_EQ(GameManager::inst->soundManager->effectsSource->mute, !savedFirst);
    }
}

TEST_F(Saving, AFailedManualSignInSaysWhy) {
    options.offline = true;
    start();
    progress().TryLogin();
    step(10);
    EXPECT_THAT(screenCalls,
                ElementsAre("StartDoTime", "show login", "EnablePlayButton", "Login failed. (InternalError)"));
}

}  // namespace
}  // namespace qx

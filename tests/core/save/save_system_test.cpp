/*
 * Checks saving in the running game: the file on the device, the copy in the cloud and the choice
 * between the two. A test plants files or scripts a service, calls start() to launch, and then
 * reads the progress, the screen calls and the log. Each launch begins the screen calls and the
 * log anew, while options.storage carries the files from one launch to the next. Between two games
 * the one with more completed levels wins, then the one with more experience; the time of saving
 * settles a tie. Notices about failure are shown once and withdrawn when saving works again.
 */
#include <fstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/save/save_system_data.hpp"
#include "platform/storage/disk_storage.hpp"
#include "platform/storage/memory_storage.hpp"
#include "support/core_game.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

// In seconds, and beyond the range of a signed 32-bit int.
constexpr double kLocalTime = 3'976'000'000;
constexpr std::string_view kUnreadable = "The save file cannot be read";
// Where the local games service keeps its copy: a line of JSON, a line break, then the bytes of
// the save.
constexpr std::string_view kCloudFile = "cloud/games/quillexcloudgamesave";

/// A save made at that time in a zone that is UTC, `completed` levels and `exp` along.
std::string saveWith(int gold, double savedTime, int completed = 0, int exp = 0) {
    Progress progress;
    progress.gold = gold;
    progress.savedTime = progress.savedTimeUtc = savedTime;
    // Levels are completed from index 0 without gaps, which winNext relies on when it takes the
    // count as the next index.
    for (int i = 0; i < completed; ++i) progress.levelsArraySave[i].completed = true;
    progress.exp = exp;
    return SaveSystemData(progress).toBytes();
}

/// Wins the next level, as a result does, and saves.
void winNext(int exp) {
    // The count of completed levels is also the index of the next one, as long as there are no
    // gaps.
    progress().levelsArraySave[progress().completedLevels()].completed = true;
    progress().exp += exp;
    SaveSystem::SaveGame();
}

/// Answers as it is told to, at once.
struct ScriptedService final : GamesService {
    SignInStatus signIn = SignInStatus::Success;
    SavedGameStatus opening = SavedGameStatus::Success;
    SavedGameStatus reading = SavedGameStatus::Success;
    // A description that is not empty marks a copy that was committed before. Tests clear it to
    // stand for a slot that was never written.
    SavedGame game{.description = "Saved game 1"};
    std::string bytes;
    int commits = 0;
    bool throws = false;

    void activate(bool) override {}
    void signInSilently(SignInCallback done) override { done(signIn); }
    void signInManually(SignInCallback done) override { done(signIn); }
    bool isSignedIn() const override { return signIn == SignInStatus::Success; }
    void open(std::string_view name, GameCallback done) override {
        // Thrown before the callback runs, so the caller gets an exception and no answer. A save
        // opens the game before it commits, so this reaches saving too.
        if (throws) throw std::runtime_error("no service");
        EXPECT_EQ(name, "quillexcloudgamesave");
        done(opening, game);
    }
    void read(const SavedGame&, ReadCallback done) override { done(reading, bytes); }
    void commit(const SavedGame& update, std::string newBytes, GameCallback) override {
        // Keeps what was committed, so a later launch in the same test reads it back. The callback
        // is left uncalled, and no test here waits for it.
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
    /// The bytes of the copy in the local games service.
    std::string cloudCopy() const {
        const std::string stored = storage().read(kCloudFile).value_or("");
        // Skips the line of JSON. With no copy, find gives npos, adding 1 wraps it to 0, and the
        // result is the empty string.
        return stored.substr(stored.find('\n') + 1);
    }
    /// Another device of the same player: a folder of its own, and the copy in the cloud as the last one left it.
    void switchTo(std::shared_ptr<Storage> device) {
        // Read before options.storage changes, because storage() means the new device from then
        // on.
        const std::optional<std::string> copy = storage().read(kCloudFile);
        options.storage = std::move(device);
        if (copy) {
            ASSERT_TRUE(storage().write(kCloudFile, *copy));
        }
    }
    // What two devices are compared by, plus the sound option, which shows whether a change that
    // wins no level survived.
    std::tuple<int, int, std::string> standing() const {
        return {progress().completedLevels(), progress().exp, progress().soundOptions};
    }
};

TEST_F(Saving, ARestartFindsTheProgressWithLivesRefilledAndTheSoundOptionApplied) {
    start();
    EXPECT_EQ(file(), "");
    EXPECT_EQ(timesLogged(kUnreadable), 0);
    progress().life = 0;
    progress().gold = 75;
    progress().soundOptions = "music";
    SaveSystem::SaveGame();

    // 2000 seconds are two lives of 900 and 200 towards the next, so 0 lives become 2 and 700
    // remain. The timer is compared within 1 because the game ran a few frames before the save.
    options.now += 2000;
    start();
    EXPECT_EQ(std::tie(progress().life, progress().gold), std::tuple(2, 75));
    EXPECT_NEAR(progress().lifeTimer, 700, 1);
    EXPECT_TRUE(GameManager::inst->soundManager->effectsSource->mute);
}

TEST_F(Saving, ADamagedFileIsANewGameAndIsKeptWhereNoSaveReplacesIt) {
    // Cut off after 5000 bytes, so it begins like a real save but does not read as one.
    const std::string damaged = saveWith(9, kLocalTime).substr(0, 5000);
    plant(damaged);
    start();
    EXPECT_TRUE(static_cast<Progress&>(progress()) == Progress());
    EXPECT_THAT(screenCalls, ElementsAre("notice: save_kept", "StartDoTime", "show login", "EnablePlayButton"));
    EXPECT_EQ(timesLogged("The save file cannot be read: kept as quillexgamesave-unreadable.save"), 1);
    progress().gold = 30;
    SaveSystem::SaveGame();
    // Saves twice, so that neither the first write nor the replacing of a good file touches the
    // kept one.
    SaveSystem::SaveGame();
    EXPECT_TRUE(SaveSystemData::fromBytes(file()));
    EXPECT_EQ(storage().read(SaveSystem::keptPath(1)), damaged);

    // Told once: the next start finds a save to play on, and says nothing.
    start();
    EXPECT_EQ(progress().gold, 30);
    EXPECT_THAT(screenCalls, ElementsAre("StartDoTime", "show login", "EnablePlayButton"));

    // A second damaged file takes a name of its own.
    plant("junk");
    start();
    EXPECT_EQ(storage().read(SaveSystem::keptPath(1)), damaged);
    EXPECT_EQ(storage().read(SaveSystem::keptPath(2)), "junk");
    // The first kept file has no number in its name; counting starts at 2.
    EXPECT_EQ(SaveSystem::keptPath(2), "quillexgamesave-unreadable-2.save");
    EXPECT_EQ(screenCalls.front(), "notice: save_kept");
}

/// Files that can be written but not renamed, as a browser's storage may be when it is nearly full.
struct NoRenames final : Storage {
    std::optional<std::string> read(std::string_view name) const override { return files.read(name); }
    bool write(std::string_view name, std::string_view bytes) override { return files.write(name, bytes); }
    // While `renames` is false nothing moves, yet writes still succeed. A save that skipped the
    // moving aside would therefore overwrite the unreadable file unnoticed.
    bool rename(std::string_view from, std::string_view to) override { return renames && files.rename(from, to); }
    MemoryStorage files;
    bool renames = false;
};

TEST_F(Saving, AnUnreadableFileThatCannotBeMovedAsideIsNeverReplaced) {
    const auto storage = std::make_shared<NoRenames>();
    options.storage = storage;
    plant("junk");
    start();
    EXPECT_EQ(timesLogged("The save file cannot be read, nor moved aside"), 1);
    // Each save tries again to move the file aside and gives up before writing, so there are three
    // log lines but one notice.
    for (int i = 0; i < 3; ++i) SaveSystem::SaveGame();
    EXPECT_EQ(file(), "junk");
    EXPECT_EQ(timesLogged("Error writing the save file"), 3);
    EXPECT_THAT(screenCalls, ElementsAre("notice: save_kept", "StartDoTime", "show login", "EnablePlayButton",
                                         "notice: save_failed_browser"));

    // As soon as renaming works, a single save moves the old file aside, writes the new one and
    // withdraws the notice.
    storage->renames = true;
    SaveSystem::SaveGame();
    EXPECT_TRUE(SaveSystemData::fromBytes(file()));
    EXPECT_EQ(storage->read(SaveSystem::keptPath(1)), "junk");
    EXPECT_EQ(screenCalls.back(), "withdrawn: save_failed_browser");
}

// Opening a pipe would wait for a writer for good.
TEST_F(Saving, APipeInPlaceOfTheFileIsANewGameAndIsMovedOutOfTheWay) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillex-saving-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / SaveSystem::savePath).c_str(), 0644), 0);
    options.storage = std::make_shared<DiskStorage>(folder);

    start();
    EXPECT_TRUE(static_cast<Progress&>(progress()) == Progress());
    EXPECT_THAT(screenCalls, ElementsAre("notice: save_kept", "StartDoTime", "show login", "EnablePlayButton"));
    EXPECT_EQ(timesLogged(kUnreadable), 1);
    // Still a pipe under its new name, so it was renamed and not read and copied.
    EXPECT_TRUE(std::filesystem::is_fifo(folder / SaveSystem::keptPath(1)));
    progress().gold = 40;
    SaveSystem::SaveGame();
    start();
    EXPECT_EQ(progress().gold, 40);
    EXPECT_EQ(timesLogged(kUnreadable), 0);
    std::filesystem::remove_all(folder);
}

TEST_F(Saving, SavesThatFailAreToldOnceAndTheNoticeGoesWithTheFirstThatWorks) {
    start();
    // Drops the lines of the launch, since the log is compared as a whole below.
    logLines.clear();
    auto& memory = dynamic_cast<MemoryStorage&>(storage());
    memory.setFull(true);
    for (int i = 0; i < 3; ++i) SaveSystem::SaveGame();
    EXPECT_THAT(logLines, ElementsAre("Error writing the save file", "Error writing the save file",
                                      "Error writing the save file"));
    memory.setFull(false);
    SaveSystem::SaveGame();
    // The second success must add no further withdrawal, and the failure after it counts as new
    // and is told again.
    SaveSystem::SaveGame();
    memory.setFull(true);
    SaveSystem::SaveGame();
    EXPECT_THAT(screenCalls, ElementsAre("StartDoTime", "show login", "EnablePlayButton", "notice: save_failed_browser",
                                         "withdrawn: save_failed_browser", "notice: save_failed_browser"));
}

TEST_F(Saving, AFolderThatCannotBeMadeIsNamedInTheNotice) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quillex-not-a-folder-" + std::to_string(::getpid()));
    // Creates an empty file. The storage folder is then placed beneath it, and no folder can be
    // made under a regular file.
    std::ofstream{file};
    options.storage = std::make_shared<DiskStorage>(file / "quillex");
    start();
    SaveSystem::SaveGame();
    SaveSystem::SaveGame();
    // On disk the notice names the folder, where the other storages get the browser's wording. Two
    // failed saves still give one notice.
    EXPECT_THAT(screenCalls, ElementsAre("StartDoTime", "show login", "EnablePlayButton",
                                         "notice: Your progress cannot be saved in\n" + (file / "quillex").string() +
                                             "\nWhatever you play now is lost when the game closes."));
    std::filesystem::remove(file);
}

TEST_F(Saving, EveryOutcomeOfTheCloudStartEndsWithThePlayButtonAndTheLaterSave) {
    const std::string newer = saveWith(2, kLocalTime + 1);
    SaveSystemData unreadable = SaveSystemData::fromBytes(saveWith(2, kLocalTime - 1)).value();
    // The record can still be read as a structure; only restoring this entry fails. It is also the
    // older one, so a start that compared times without restoring would commit over it.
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
        // Runs after the newer copy is in place, so a script changes only what its case is about.
        row.script(cloud);
        gamesService = &cloud;
        plant(saveWith(1, kLocalTime));
        start();
        EXPECT_THAT(screenCalls,
                    ElementsAre("StartDoTime", cloud.isSignedIn() ? "hide login" : "show login", "EnablePlayButton"));
        // Gold tells whose game runs: 1 is the file's, 2 the cloud's. Equal times go to the cloud.
        // A copy older by 0.01 seconds loses and is replaced by one commit; a failure at any step
        // keeps the file's game and commits nothing.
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
    // The whole seconds of the save time serve as ticks of 100 nanoseconds: 3912345678 of them are
    // 391.2345678 seconds, or 6 minutes and 31.2345678 seconds. The half second is dropped.
    EXPECT_EQ(timesLogged("game.TotalTimePlayed=00:06:31.2345678"), 1);

    cloud.throws = true;
    // The exception ends in a log line and does not leave SaveGame.
    SaveSystem::SaveGame();
    EXPECT_EQ(timesLogged("Error saving to cloud"), 1);

    cloud.throws = false;
    progress().publishingVersion = "cn";
    SaveSystem::SaveGame();
    // Still the commit of the first save: the launch found an equal copy, the throwing service
    // took nothing, and the "cn" version does not commit.
    EXPECT_EQ(cloud.commits, 1);
}

TEST_F(Saving, ASignInAfterPlayingSignedOutKeepsTheGameFurtherAlong) {
    const std::string cloudFile = "cloud/games/quillexcloudgamesave";
    // Only sets levels as completed and never clears one, so it is meant for a game that has just
    // begun.
    const auto reach = [](int completed, int exp) {
        for (int i = 0; i < completed; ++i) progress().levelsArraySave[i].completed = true;
        progress().exp = exp;
    };
    const auto further = [] { return std::pair(progress().completedLevels(), progress().exp); };
    const struct {
        const char* what;
        int completed, exp;  ///< On the new device, a day after the old one's last save.
        std::pair<int, int> kept;
        int gold;  ///< 500 where the old device's game won.
    } cases[] = {
        {"a new game", 0, 0, {3, 70}, 500},
        {"only the tutorial", 0, 25, {3, 70}, 500},
        {"more levels", 4, 10, {4, 10}, 0},
        {"as many levels, more experience", 3, 90, {3, 90}, 0},
        {"as many levels, less experience", 3, 40, {3, 70}, 500},
        {"the same, and later", 3, 70, {3, 70}, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        options.storage = std::make_shared<MemoryStorage>();
        start();
        progress().TryLogin();
        step(10);
        reach(3, 70);
        progress().gold = 500;
        SaveSystem::SaveGame();
        step(10);
        const std::string copy = storage().read(cloudFile).value();

        // The new device has no file of its own, only the copy that the old one left in the cloud.
        options.storage = std::make_shared<MemoryStorage>();
        ASSERT_TRUE(storage().write(cloudFile, copy));
        options.now += 86400;
        start();
        reach(row.completed, row.exp);
        // Signed out, so this goes to the file alone and leaves the two games to be compared at
        // sign-in.
        SaveSystem::SaveGame();
        start();
        progress().TryLogin();
        // One step only: the sign-in has to be through and the read not yet finished when the next
        // line saves.
        step();
        // Signed in now, with the read under way: this save must never reach the copy.
        SaveSystem::SaveGame();
        const std::string duringRead = file();
        for (int i = 0; i < 10; ++i, step()) EXPECT_EQ(storage().read(cloudFile)->find(duringRead), std::string::npos);
        EXPECT_THAT(screenCalls, testing::IsSupersetOf({"DisablePlayButton", "hide login"}));
        EXPECT_EQ(screenCalls.back(), "EnablePlayButton");
        EXPECT_EQ(further(), row.kept);
        // Tells the two games apart where levels and experience are equal: in the last case the
        // new device's later save wins, so the 500 is gone.
        EXPECT_EQ(progress().gold, row.gold);

        // Both copies hold the winner, so the next start on either device finds it whatever the times say.
        EXPECT_EQ(storage().read(cloudFile).value().substr(storage().read(cloudFile)->find('\n') + 1), file());
        start();
        EXPECT_EQ(further(), row.kept);
    }
}

TEST_F(Saving, ATieAtSignInGoesToTheRunningGamesLatestSave) {
    // As far along on both, and the copy saved after the file.
    plant(saveWith(100, kLocalTime - 1000, 3, 100));
    // The header's 3975999500 is kLocalTime less 500, the time in the save that follows it.
    const std::string header = R"({"description":"Saved game 3975999500","playedTime":3975999500})";
    ASSERT_TRUE(storage().write(kCloudFile, header + '\n' + saveWith(100, kLocalTime - 500, 3, 100)));
    start();
    progress().gold += 75;  // A coin advert, watched signed out.
    SaveSystem::SaveGame();
    progress().TryLogin();
    step(10);
    // The 100 from the file plus 75. Judged by the file's time at launch, the copy would win by
    // 500 seconds and the 75 would be lost.
    EXPECT_EQ(progress().gold, 175);
    EXPECT_EQ(cloudCopy(), file());
}

TEST_F(Saving, AClockThatGoesBackOrAChangeOfZoneUndoesNothing) {
    // In the first case 600 seconds pass while the clock goes back 3600, so the second launch
    // reads -3000 and the third, 600 seconds later, -2400. Where only the mute is saved, levels
    // and experience are equal, so the order of the two saves has to survive a clock that says the
    // opposite.
    const struct {
        const char* what;
        double first, second, third;  ///< The local clock at each launch, from kLocalTime.
        double zone;                  ///< From the second launch on.
        bool wins;                    ///< Whether the second run wins a level, or only mutes the effects.
    } cases[] = {
        {"summer time ends", 0, -3000, -2400, -3600, true},
        {"summer time ends, with a mute alone", 0, -3000, -2400, -3600, false},
        {"the clock set back an hour", 0, -3480, -3000, 0, true},
        {"the clock a day ahead, then right", 86400, 600, 1200, 0, true},
        {"the clock set back a day, with a mute alone", 0, -86400, -86000, 0, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        options.storage = std::make_shared<MemoryStorage>();
        options.now = kLocalTime + row.first;
        options.zone = 0;
        start();
        progress().TryLogin();
        step(10);
        winNext(25);
        step(10);

        options.now = kLocalTime + row.second;
        options.zone = row.zone;
        start();
        if (row.wins) winNext(70);
        progress().soundOptions = "music";
        SaveSystem::SaveGame();
        step(10);

        options.now = kLocalTime + row.third;
        start();
        // 25 from the first win and 70 from the second make 95. Without the second win, the mute
        // alone must have survived.
        EXPECT_EQ(standing(), std::tuple(row.wins ? 2 : 1, row.wins ? 95 : 25, "music"));
        EXPECT_TRUE(cloudCopy() == file());
    }
}

TEST_F(Saving, TwoDevicesTakingTurnsLoseNoWin) {
    const auto phone = std::make_shared<MemoryStorage>();
    const auto tablet = std::make_shared<MemoryStorage>();
    options.storage = phone;
    start();
    progress().TryLogin();
    step(10);
    winNext(25);
    step(10);

    // The tablet's clock is an hour behind.
    switchTo(tablet);
    // The copy now carries a time ahead of the tablet's own clock, which must not keep the
    // tablet's next win from replacing it.
    options.now -= 3600;
    start();
    progress().TryLogin();
    step(10);
    EXPECT_EQ(standing(), std::tuple(1, 25, "all"));
    winNext(70);
    step(10);

    switchTo(phone);
    options.now += 3600;
    // No TryLogin this time: a device that signed in before does so by itself at the start.
    start();
    EXPECT_EQ(standing(), std::tuple(2, 95, "all"));
    winNext(35);
    step(10);

    switchTo(tablet);
    options.now -= 3600;
    start();
    // The tablet's own file ends at two levels and 95, so the third level and the 35 more can only
    // come from the copy.
    EXPECT_EQ(standing(), std::tuple(3, 130, "all"));
}

// Another device, signed in too, may have played further since the copy was read.
TEST_F(Saving, ACommitReplacesNoCopyThatStandsAbove) {
    // A day ahead of the running game's clock, so a commit that used its own time would carry a
    // smaller playedTime than the copy.
    const PlayedTime copysTime(static_cast<std::int64_t>(kLocalTime + 86400));
    const struct {
        const char* what;
        std::string copy;
        int commits;
    } cases[] = {
        {"further along", saveWith(0, kLocalTime - 100, 2, 50), 0},
        {"as many levels, more experience", saveWith(0, kLocalTime - 100, 1, 60), 0},
        {"as far along, saved later", saveWith(0, kLocalTime + 100, 1, 25), 0},
        {"behind, saved a day later", saveWith(0, kLocalTime + 86400, 0, 10), 1},
        {"unreadable", "junk", 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ScriptedService cloud;
        // Makes the launch find no copy. The real one is put in place afterwards, so only the save
        // made by winNext meets it.
        cloud.game.description.clear();
        gamesService = &cloud;
        options.storage = std::make_shared<MemoryStorage>();
        options.now = kLocalTime;
        start();
        cloud.game = {.description = "Saved game 1", .playedTime = copysTime};
        cloud.bytes = row.copy;
        winNext(25);
        // The running game stands at one level and 25 experience when it saves. A copy that is
        // behind loses however late it was saved, and one that cannot be read is replaced,
        // although a launch leaves such a copy alone.
        EXPECT_EQ(cloud.commits, row.commits);
        EXPECT_EQ(cloud.bytes == file(), row.commits == 1);
        // Or the service would keep the copy by its own rule.
        if (row.commits == 1) {
            EXPECT_GT(cloud.game.playedTime, copysTime);
        }
    }
}

TEST_F(Saving, AFailedManualSignInSaysWhy) {
    options.offline = true;
    start();
    progress().TryLogin();
    step(10);
    // The silent sign-in at launch fails without a message; only the one the player asked for
    // gives the reason. The play button is not taken away again.
    EXPECT_THAT(screenCalls,
                ElementsAre("StartDoTime", "show login", "EnablePlayButton", "Login failed. (InternalError)"));
}

}  // namespace
}  // namespace qx

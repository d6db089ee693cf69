/*
 * Runs the local games service and analytics on storage held in memory. The service answers
 * through callbacks when update() is called, so a test asks, updates and then looks, and what one
 * service object stores is found by the next on the same storage. Analytics lines go to one file
 * of bounded size.
 */
#include <gmock/gmock.h>

#include "platform/services/local_analytics.hpp"
#include "platform/services/local_games_service.hpp"
#include "platform/storage/memory_storage.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

TEST(LocalGamesService, AnswersLaterInOrderAndRemembersOnlyAManualSignIn) {
    MemoryStorage storage;
    std::vector<SignInStatus> answers;
    const auto note = [&](SignInStatus status) { answers.push_back(status); };

    LocalGamesService first(storage);
    first.activate(false);
    // Nobody has signed in by hand on this storage yet, so the silent attempt is canceled.
    first.signInSilently(note);
    first.signInManually(note);
    EXPECT_TRUE(answers.empty());
    first.update();
    first.update();
    EXPECT_THAT(answers, ElementsAre(SignInStatus::Canceled, SignInStatus::Success));

    for (const bool offline : {false, true}) {
        // A new object knows of the sign-in only through the storage. Offline, that is not enough
        // and the answer is an error.
        LocalGamesService later(storage);
        later.activate(false);
        later.setOffline(offline);
        later.signInSilently(note);
        later.update();
        EXPECT_EQ(answers.back(), offline ? SignInStatus::InternalError : SignInStatus::Success);
        EXPECT_EQ(later.isSignedIn(), !offline);
    }
}

TEST(LocalGamesService, KeepsTheVersionWithTheLongestPlayedTime) {
    MemoryStorage storage;
    LocalGamesService service(storage);
    std::vector<SavedGameStatus> commits;
    const auto commit = [&](const std::string& text, std::int64_t ticks) {
        service.commit({"game", text, PlayedTime(ticks)}, text + "\nbytes",
                       [&](SavedGameStatus status, const SavedGame&) { commits.push_back(status); });
        service.update();
    };
    service.activate(false);
    // The longest time of them all: had this commit been kept, none of the later ones could
    // replace it.
    commit("signed out", 9'000'000'000);
    // No update follows here. The one inside the next commit answers both requests, and that
    // commit already counts as signed in.
    service.signInManually([](SignInStatus) {});
    commit("first", 4'000'000'000);
    commit("equal", 4'000'000'000);
    // Answered with Success although the longer version stays.
    commit("shorter", 3'999'999'999);
    storage.setFull(true);
    commit("no room", 5'000'000'000);
    using Status = SavedGameStatus;
    EXPECT_THAT(commits,
                ElementsAre(Status::NotSignedIn, Status::Success, Status::Success, Status::Success, Status::Failed));

    SavedGame opened;
    std::string bytes;
    // read() takes the game that open() hands over, so open() has to be answered first.
    service.open("game", [&](Status, const SavedGame& game) { opened = game; });
    service.update();
    service.read(opened, [&](Status, std::string_view read) { bytes = read; });
    service.update();
    EXPECT_EQ(opened.description, "equal");
    EXPECT_EQ(opened.playedTime.count(), 4'000'000'000);
    EXPECT_EQ(bytes, "equal\nbytes");
}

TEST(LocalAnalytics, KeepsTheLatestWholeLinesWithinItsBound) {
    MemoryStorage storage;
    LocalAnalytics analytics(storage);
    // Nothing is collected until it is switched on, and no file is made.
    analytics.logLevelStart(0);
    EXPECT_FALSE(storage.read(LocalAnalytics::kFile));

    analytics.setCollectionEnabled(true);
    for (int level = 0; level < 2000; ++level) analytics.logLevelStart(level);
    analytics.logLevelEnd(3, -1);
    const std::string lines = storage.read(LocalAnalytics::kFile).value();
    EXPECT_LE(lines.size(), LocalAnalytics::kMostBytes);
    // A start line takes at most 37 bytes here, so ending within 100 of the bound shows that old
    // lines are dropped sparingly.
    EXPECT_GT(lines.size(), LocalAnalytics::kMostBytes - 100);
    EXPECT_THAT(lines, testing::StartsWith(R"({"event":"level_start","level":)"));
    EXPECT_THAT(lines, testing::EndsWith("1999}\n{\"event\":\"level_end\",\"level\":3,\"score\":-1}\n"));
}

}  // namespace
}  // namespace qx

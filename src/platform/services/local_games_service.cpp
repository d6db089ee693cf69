/*
 * Answers sign-in and saved-game requests from files in a Storage. Each request is posted to
 * answers_ as a lambda, so its checks and file work happen when update() delivers it, with the
 * state of that moment and not of the call. Requests for games pass access() first and then go
 * through load and store, which must agree on one file layout.
 */
#include "platform/services/local_games_service.hpp"

#include "platform/formats/json.hpp"
#include "platform/storage/storage.hpp"

namespace qx {
namespace {

constexpr std::string_view kAccountFile = "cloud/account";
constexpr std::string_view kDescriptionKey = "description";
constexpr std::string_view kPlayedTimeKey = "playedTime";

/// On disk: one line of JSON and then the bytes, in one file so that the two are always replaced together.
struct StoredGame {
    SavedGame game;
    std::string bytes;
};

std::string fileOf(const SavedGame& game) {
    return "cloud/games/" + game.name;
}

/// A missing or damaged file is a game that was never committed.
StoredGame load(const Storage& storage, const std::string& name) {
    StoredGame stored;
    stored.game.name = name;
    // An empty text has no line end, so a missing file takes the same way out as a damaged one.
    const std::string file = storage.read(fileOf(stored.game)).value_or("");
    // Only the first line end separates, so the bytes may hold line ends of their own.
    const std::size_t lineEnd = file.find('\n');
    if (lineEnd == std::string::npos) return stored;

    JsonReader header(std::string_view(file).substr(0, lineEnd));
    std::string description;
    std::int64_t ticks = 0;
    header.field(kDescriptionKey, description);
    header.field(kPlayedTimeKey, ticks);
    if (!header.ok()) return stored;
    return {{name, description, PlayedTime(ticks)}, file.substr(lineEnd + 1)};
}

bool store(Storage& storage, const SavedGame& game, const std::string& bytes) {
    JsonWriter header;
    header.field(kDescriptionKey, game.description);
    header.field(kPlayedTimeKey, game.playedTime.count());
    return storage.write(fileOf(game), std::move(header).finish() + '\n' + bytes);
}

}  // namespace

void LocalGamesService::activate(bool /*debugLog*/) {
    active_ = true;
}

void LocalGamesService::signInSilently(SignInCallback done) {
    answers_.post([this, done = std::move(done)] {
        // Leaves signedIn_ as it was, whereas a manual sign-in that cannot be reached clears it.
        if (!isReachable()) return done(SignInStatus::InternalError);
        // The account file counts by being readable; its content is not looked at.
        signedIn_ = storage_.read(kAccountFile).has_value();
        done(signedIn_ ? SignInStatus::Success : SignInStatus::Canceled);
    });
}

void LocalGamesService::signInManually(SignInCallback done) {
    answers_.post([this, done = std::move(done)] {
        signedIn_ = isReachable() && storage_.write(kAccountFile, "signed in\n");
        done(signedIn_ ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

void LocalGamesService::open(std::string_view name, GameCallback done) {
    answers_.post([this, name = std::string(name), done = std::move(done)] {
        if (access() != SavedGameStatus::Success) return done(access(), {});
        done(SavedGameStatus::Success, load(storage_, name).game);
    });
}

void LocalGamesService::read(const SavedGame& game, ReadCallback done) {
    // Keeps just the name: the bytes are those stored at delivery, even if a commit has replaced
    // them since `game` was opened.
    answers_.post([this, name = game.name, done = std::move(done)] {
        if (access() != SavedGameStatus::Success) return done(access(), {});
        done(SavedGameStatus::Success, load(storage_, name).bytes);
    });
}

void LocalGamesService::commit(const SavedGame& game, std::string bytes, GameCallback done) {
    answers_.post([this, game, bytes = std::move(bytes), done = std::move(done)] {
        if (access() != SavedGameStatus::Success) return done(access(), game);
        const SavedGame kept = load(storage_, game.name).game;
        // The longer played time wins. With 500 ticks stored, a commit of 300 writes nothing and
        // still succeeds, but hands back the stored game, so the caller has to look at which one
        // it got. Equal times go on to the write.
        if (kept.playedTime > game.playedTime) return done(SavedGameStatus::Success, kept);
        done(store(storage_, game, bytes) ? SavedGameStatus::Success : SavedGameStatus::Failed, game);
    });
}

SavedGameStatus LocalGamesService::access() const {
    if (!isReachable()) return SavedGameStatus::TimedOut;
    return signedIn_ ? SavedGameStatus::Success : SavedGameStatus::NotSignedIn;
}

}  // namespace qx

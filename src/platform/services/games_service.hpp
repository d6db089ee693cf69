#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qx {

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameStatus { Success, NotSignedIn, TimedOut, Failed };

constexpr std::string_view nameOf(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::Canceled: return "Canceled";
        default: return "InternalError";
    }
}

/// Counted in ticks of 100 nanoseconds.
using PlayedTime = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// What is known of a saved game without reading it.
struct SavedGame {
    std::string name;
    std::string description;  ///< Empty until something has been committed.
    PlayedTime playedTime{0};
};

/// The player's account and the saved games kept with it.
/// Every request is answered exactly once, on the main thread, also when it fails.
class GamesService {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using GameCallback = std::function<void(SavedGameStatus, const SavedGame&)>;
    using ReadCallback = std::function<void(SavedGameStatus, std::string_view bytes)>;

    virtual ~GamesService() = default;

    /// Comes before any request.
    virtual void activate(bool debugLog) = 0;

    /// Succeeds only for a player who has signed in before; shows nothing.
    virtual void signInSilently(SignInCallback done) = 0;
    virtual void signInManually(SignInCallback done) = 0;
    virtual bool isSignedIn() const = 0;

    /// May answer from a cache or the network. Of conflicting versions, the one with the longest played time is kept.
    virtual void open(std::string_view name, GameCallback done) = 0;
    virtual void read(const SavedGame& game, ReadCallback done) = 0;
    /// Stores the bytes under an opened game, with the description and played time that `game` now carries.
    virtual void commit(const SavedGame& game, std::string bytes, GameCallback done) = 0;
};

}  // namespace qx

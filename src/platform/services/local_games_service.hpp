#pragma once

#include "platform/services/answer_queue.hpp"
#include "platform/services/games_service.hpp"

namespace qx {

class Storage;

/// A games service that keeps the account and its saved games in a folder of their own on the device.
/// A new installation is signed out; a manual sign-in is remembered.
class LocalGamesService final : public GamesService {
public:
    explicit LocalGamesService(Storage& storage) : storage_(storage) {}

    /// Once a frame: answers the requests made since the last call.
    void update() { answers_.deliver(); }

    /// While offline, every sign-in and every request fails.
    void setOffline(bool offline) { offline_ = offline; }

    void activate(bool debugLog) override;
    void signInSilently(SignInCallback done) override;
    void signInManually(SignInCallback done) override;
    bool isSignedIn() const override { return signedIn_; }
    void open(std::string_view name, GameCallback done) override;
    void read(const SavedGame& game, ReadCallback done) override;
    void commit(const SavedGame& game, std::string bytes, GameCallback done) override;

private:
    bool isReachable() const { return active_ && !offline_; }
    SavedGameStatus access() const;

    Storage& storage_;
    AnswerQueue answers_;
    bool active_ = false;
    bool offline_ = false;
    bool signedIn_ = false;
};

}  // namespace qx

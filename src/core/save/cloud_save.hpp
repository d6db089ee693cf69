#pragma once

#include <string>
#include <string_view>

#include "core/save/save_system.hpp"
#include "platform/services/games_service.hpp"

namespace qx {

class LevelManager;

/// The copy of the save that the games service keeps for a signed-in player: read once at the start, and committed
/// after every save.
class CloudSave {
public:
    static constexpr std::string_view kName = "quillexcloudgamesave";

    CloudSave(LevelManager& owner, GamesService& service) : owner_(owner), service_(service) {}

    /// Signs in silently and reads the copy. However that ends, it ends by enabling the play button.
    void start();
    /// A sign-in that succeeds reads the copy too, and the play button waits for it as it does at the start.
    void TryLogin();
    /// Commits the bytes of a save, if the player is signed in, no read of the copy is under way and the copy does
    /// not stand above the running game: another device may have played further meanwhile.
    void SaveGame(std::string savedData);

private:
    /// Which rule decides between the copy and the running game.
    enum class Read { None, AtStart, AtSignIn };

    void ProcessAuthentication(SignInStatus status);
    void ProcessAuthenticationManually(SignInStatus status);
    void TryCloudSave(Read read);
    void endRead();
    void OnSavedGameOpened(SavedGameStatus status, const SavedGame& game);
    void LoadGameData(const SavedGame& game);
    void OnSavedGameDataRead(SavedGameStatus status, std::string_view data);
    void apply(std::string_view data, Read read);
    void commitAbove(const SavedGame& game, SaveSystem::Standing standing, std::string savedData);
    void commit(SavedGame game, SaveSystem::Standing standing, std::string savedData);
    /// A commit that fails is made good by the next save.
    void OnSavedGameWritten(SavedGameStatus /*status*/, const SavedGame& /*game*/) {}

    /// A callback for the service that does nothing once the owner is gone.
    template <class... Arguments>
    std::function<void(Arguments...)> callback(void (CloudSave::*method)(Arguments...));

    LevelManager& owner_;
    GamesService& service_;
    Read reading_ = Read::None;
};

}  // namespace qx

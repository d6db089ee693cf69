#include "core/save/cloud_save.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <utility>

#include "audio/sound_manager.hpp"
#include "core/root_access.hpp"
#include "core/save/save_system_data.hpp"
#include "platform/engine.hpp"
#include "platform/formats/number_text.hpp"

namespace qx {
namespace {

/// [days.]hh:mm:ss[.fffffff]
std::string timeSpanText(PlayedTime time) {
    const long long seconds = time.count() / PlayedTime::period::den;
    const long long fraction = time.count() % PlayedTime::period::den;
    const long long days = seconds / 86400;
    std::array<char, 32> part;

    std::string text = days > 0 ? std::to_string(days) + '.' : std::string();
    std::snprintf(part.data(), part.size(), "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    text += part.data();
    std::snprintf(part.data(), part.size(), ".%07lld", fraction);
    return fraction > 0 ? text + part.data() : text;
}

void enablePlayButton() {
    if (CoreScreens* screens = game().screens) screens->EnablePlayButton();
}

void disablePlayButton() {
    if (CoreScreens* screens = game().screens) screens->DisablePlayButton();
}

void showLoginButton(bool shown) {
    if (CoreScreens* screens = game().screens) screens->showLoginButton(shown);
}

}  // namespace

template <class... Arguments>
std::function<void(Arguments...)> CloudSave::callback(void (CloudSave::*method)(Arguments...)) {
    return [this, method, alive = Handle(owner_)](Arguments... arguments) {
        if (alive) (this->*method)(arguments...);
    };
}

void CloudSave::start() {
    owner_.engine().log("Games service build");
    service_.activate(/*debugLog=*/true);
    service_.signInSilently(callback(&CloudSave::ProcessAuthentication));
}

void CloudSave::ProcessAuthentication(SignInStatus status) {
    const bool signedIn = status == SignInStatus::Success;
    showLoginButton(!signedIn);
    if (signedIn)
        TryCloudSave(Read::AtStart);
    else
        enablePlayButton();
}

void CloudSave::TryLogin() {
    service_.signInManually(callback(&CloudSave::ProcessAuthenticationManually));
}

void CloudSave::ProcessAuthenticationManually(SignInStatus status) {
    if (status == SignInStatus::Success) {
        showLoginButton(false);
        // A new installation is played signed out, so the player's progress may well be in the copy alone.
        if (reading_ != Read::None) return;
        disablePlayButton();
        TryCloudSave(Read::AtSignIn);
    } else if (CoreScreens* screens = game().screens) {
        screens->ShowYesNo(std::string("Login failed. (").append(nameOf(status)).append(")"));
    }
}

void CloudSave::TryCloudSave(Read read) {
    reading_ = read;
    service_.open(kName, callback(&CloudSave::OnSavedGameOpened));
}

void CloudSave::endRead() {
    reading_ = Read::None;
    enablePlayButton();
}

void CloudSave::OnSavedGameOpened(SavedGameStatus status, const SavedGame& game) {
    if (status != SavedGameStatus::Success) return endRead();
    owner_.engine().log("game.TotalTimePlayed=" + timeSpanText(game.playedTime));
    owner_.engine().log("game.Description=" + game.description);
    if (game.description.empty()) return endRead();
    LoadGameData(game);
}

void CloudSave::LoadGameData(const SavedGame& game) {
    service_.read(game, callback(&CloudSave::OnSavedGameDataRead));
}

void CloudSave::OnSavedGameDataRead(SavedGameStatus status, std::string_view data) {
    // The read has ended before the merge, which may save and so commit.
    const Read read = std::exchange(reading_, Read::None);
    if (status == SavedGameStatus::Success) apply(data, read);
    endRead();
}

void CloudSave::apply(std::string_view data, Read read) {
    if (data.empty()) return owner_.engine().log("No data saved to the cloud yet...");
    const std::string optionBefore = owner_.soundOptions;
    if (const std::optional<SaveSystemData> record = SaveSystemData::fromBytes(data)) {
        if (read == Read::AtSignIn)
            SaveSystem::LoadGameDataAtSignIn(*record);
        else
            SaveSystem::LoadGameData(*record);
    }
    // Or the sound toggles would show one thing while the player hears another.
    if (owner_.soundOptions != optionBefore) game().soundManager->Unmute(owner_.soundOptions);
}

void CloudSave::SaveGame(std::string savedData) {
    try {
        // A commit before the read could put the running game in the place of the one that the read would choose.
        if (!service_.isSignedIn() || reading_ != Read::None) return;
        const SaveSystem::Standing standing = SaveSystem::Standing::of(owner_);
        service_.open(kName, [this, alive = Handle(owner_), standing, savedData = std::move(savedData)](
                                 SavedGameStatus status, const SavedGame& game) mutable {
            if (alive && status == SavedGameStatus::Success) commitAbove(game, standing, std::move(savedData));
        });
    } catch (const std::exception&) {
        owner_.engine().log("Error saving to cloud");
    }
}

void CloudSave::commitAbove(const SavedGame& game, SaveSystem::Standing standing, std::string savedData) {
    if (game.description.empty()) return commit(game, standing, std::move(savedData));
    service_.read(game, [this, alive = Handle(owner_), game, standing, savedData = std::move(savedData)](
                            SavedGameStatus status, std::string_view bytes) mutable {
        // A read that fails is as good as a failed open: the next save tries again.
        if (!alive || status != SavedGameStatus::Success) return;
        // What cannot be read is worth less than any game.
        const std::optional<SaveSystem::Standing> copy = SaveSystem::Standing::of(bytes);
        if (copy && standing < *copy) return owner_.engine().log("The cloud copy is further along: not replaced");
        commit(game, standing, std::move(savedData));
    });
}

void CloudSave::commit(SavedGame game, SaveSystem::Standing standing, std::string savedData) {
    // The service keeps the version with the longest played time. The save's time stands in for it, on a clock that
    // the zone does not move; and as this save has been judged to stand above the copy, it must outlast it whatever
    // the clocks of the devices say.
    game.playedTime =
        std::max(PlayedTime(static_cast<std::int64_t>(standing.savedTimeUtc)), game.playedTime + PlayedTime(1));
    game.description = "Saved game " + doubleText(owner_.savedTime);
    service_.commit(game, std::move(savedData), callback(&CloudSave::OnSavedGameWritten));
}

}  // namespace qx

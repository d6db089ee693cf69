#pragma once

#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "ads/ads_manager.hpp"
#include "core/root_access.hpp"
#include "drive/driver.hpp"
#include "platform/services/local_services.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"

namespace qx {

/// A normal level without tutorial panels.
inline constexpr int kPlainLevel = 7;

/// The whole game on its cover, ready to play.
class GameOnCover : public Driver {
public:
    explicit GameOnCover(HeadlessOptions initial = {}) : Driver(std::move(initial)) { awaitCover(); }

    static Ui& ui() { return *Ui::inst; }
    static LocalAdvertSdk& adverts() { return game().object().get<LocalServices>()->adverts; }

    void awaitCover() {
        EXPECT_TRUE(waitUntil([this] { return canTap("ClickStart"); }));
    }

    /// Taps a button, and lets whatever it opens settle.
    void press(std::string_view button) {
        tap(button);
        wait(0.5);
    }

    void openMap() { press("ClickStart"); }

    /// Starts an entry of the level table from the map, locked or not.
    Level& startLevel(int index) {
        if (ui().stat == "mainMenu") openMap();
        game().pickLevel(index);
        ui().ChangeStat("level");
        step();
        return *currentLevel();
    }

    /// Sits through the rewarded advert on the screen and closes it.
    void watchAdvert() {
        wait(LocalAdvertSdk::kRewardSeconds + 0.5);
        press("CloseAdvert");
    }

    bool shows(const std::string& text) const {
        const std::vector<std::string> shown = texts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
};

}  // namespace qx

#pragma once

#include <span>
#include <string_view>

#include "core/progress/records.hpp"

namespace qx {

/// What the root object asks of the screens.
class CoreScreens {
public:
    /// Starts the endless one-second tick of the life timer.
    virtual void StartDoTime() = 0;
    /// One step of the life timer, which also refreshes the lives label.
    virtual void ProcessTime() = 0;
    virtual void EnablePlayButton() = 0;
    /// Until the next `EnablePlayButton`, as at the start.
    virtual void DisablePlayButton() = 0;
    /// `question` is a text id, or a sentence to show as it is.
    virtual void ShowYesNo(std::string_view question) = 0;
    /// A notice in the question window, with its ok button, once that window is free: a text id, or a sentence to show
    /// as it is. A running level is paused until it is read.
    virtual void showNotice(std::string_view notice) = 0;
    /// Takes that notice away, shown or still waiting, with the pause that it brought.
    virtual void withdrawNotice(std::string_view notice) = 0;
    /// Shows or hides the cover's `loginBtn`.
    virtual void showLoginButton(bool shown) = 0;
    /// `BonusWindow::Init` on the boss-reward window: fills it without opening it.
    virtual void initBonusWindow(std::span<const InAppItems> items) = 0;

protected:
    ~CoreScreens() = default;
};

}  // namespace qx

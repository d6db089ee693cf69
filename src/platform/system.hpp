#pragma once

#include <string>
#include <string_view>

namespace qx {

enum class LogLevel { Info, Warning };

/// What the game asks of the device. Each host implements it.
class System {
public:
    virtual ~System() = default;

    /// Seconds from 1900-01-01 00:00 to now, both on the device's local clock.
    virtual double localTime() = 0;
    /// Seconds from 1900-01-01 00:00 to now in UTC: a change of zone or of summer time does not move it.
    virtual double universalTime() = 0;
    /// The device's language by its English name: "English", "German", "ChineseSimplified", or "Unknown".
    virtual std::string language() = 0;
    /// While false, no advert loads and no sign-in succeeds.
    virtual bool online() { return true; }
    /// A window among others on a desktop, which loses focus to them while it stays in view. A phone loses it only to
    /// a dialog or on its way to the background.
    virtual bool desktopWindow() { return false; }
    virtual void openUrl(std::string_view url) = 0;
    virtual void log(LogLevel level, std::string_view line) = 0;
    /// Asks the host to end the game after this step.
    virtual void quit() = 0;
};

}  // namespace qx

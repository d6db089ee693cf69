#pragma once

#include <string_view>

namespace qx {

/// What to do once an advert is over.
namespace after_ads {
// Paid for by a rewarded advert.
inline constexpr std::string_view kContinueLevel = "continueLevel";
inline constexpr std::string_view kRestoreLifesAndPlay = "restoreLifesAndPlay";
inline constexpr std::string_view kDoSpinAfterCheck = "DoSpinAfterCheck";
inline constexpr std::string_view kX2Daily = "x2daily";
inline constexpr std::string_view kX2Win = "x2win";
inline constexpr std::string_view kGetCoins = "getCoins";
// After an interstitial.
inline constexpr std::string_view kChangeStatLevelSelect = "ChangeStatLevelSelect";
inline constexpr std::string_view kNothing = "nothing";
}  // namespace after_ads

/// What adverts ask of the screens.
class AdvertScreens {
public:
    virtual void ShowYesNo(std::string_view question) = 0;

    virtual void DoContinueLevel() = 0;
    virtual void RestoreLifes(int count, bool play) = 0;
    virtual void ShowDayRewardX2(bool show) = 0;
    virtual void GetCoins() = 0;
    /// `SlotMachine::DoSpinAfterCheck` on the slot machine's window.
    virtual void spinAfterAdvert() = 0;
    /// `WinWindow::ChangeBonusText` on the win window.
    virtual void doubleWinBonus() = 0;
    /// `Ui::ChangeStat` to the map.
    virtual void returnToMap() = 0;

protected:
    ~AdvertScreens() = default;
};

}  // namespace qx

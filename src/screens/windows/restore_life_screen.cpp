/*
 * Trades gold for a full set of lives, or starts a rewarded advert whose action follows later.
 */
#include "screens/windows/restore_life_screen.hpp"

#include "ads/ads_manager.hpp"
#include "core/root_access.hpp"
#include "meta/optional_part.hpp"
#include "platform/ui/label.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

int price() {
    return progress().GetItemInfoById(price_id::kLifeRestore)->cost;
}

void trackChoice(std::string_view method) {
    game().TrackEvent("restore_strength", "method", method);
}

}  // namespace

void RestoreLifeScreen::Init(bool _playAfter) {
    playAfter_ = _playAfter;
    coinsBtn->find<Label>()->setText(std::to_string(price()));
    for (const Handle<Object>& part : adsToHideObjects) showIfPresent(part, game().adsManager->adsEnabled);
}

void RestoreLifeScreen::DoRestoreCoins() {
    trackChoice("coin");
    Ui& ui = *Ui::inst;
    // Closes this window first, so that the no-money screen opens over the one below it.
    ui.ChangeStatBack();

    // The lives may also have come back by themselves while the window was open.
    const int cost = progress().life < progress().maxLife ? price() : 0;
    // Gold equal to the price is enough: at a price of 100, 100 gold buys and 99 leads to the
    // no-money screen with nothing taken. With full lives the cost is 0, and the call below still
    // starts the level if that was wanted.
    if (progress().gold < cost) return ui.ChangeStatButDontCloseCurrent(screen_id::kNoMoney);
    progress().gold -= cost;
    ui.UpdateGold(true);
    ui.RestoreLifes(progress().maxLife, playAfter_);
}

void RestoreLifeScreen::DoRestoreAds() {
    // Counts the choice, not the outcome, so it is sent before the advert is asked for.
    trackChoice("ad");
    game().adsManager->ShowRewarded(after_ads::kRestoreLifesAndPlay);
}

}  // namespace qx

/*
 * Builds the life and gold counters at the top left of the safe area and hands their labels to Ui,
 * which holds them for other code to fill. Each plate has an opener laid over it that leads to its
 * offer and is there only while mayOpenOffers allows it.
 */
#include "scene/ui_kit/actions.hpp"
#include "scene/windows/windows.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/shown_while.hpp"

namespace qx {
namespace {

using namespace kit;

/// Windows do not stack, and one opened over a level would leave it frozen; the plates then only display.
bool mayOpenOffers(const Ui& ui) {
    for (const Handle<Object>& window :
         {ui.restoreLifeWindow, ui.restoreLifeWindow_noads, ui.nomoneyWindow, ui.dayRewardWindow})
        if (window->activeSelf()) return false;
    // Also refuses on the level screen and while the reels turn.
    return ui.stat != screen_id::kLevel && !ui.reelsTurning();
}

struct Plate {
    Object& icon;
    Object& value;
};

Plate addPlate(Object& bar, Ui& ui, float x, std::string_view icon, std::string_view offer) {
    Object& counter = group(bar, offer, {x, 0});
    plate(counter, "plate-dark", {22, 0}, {264, 78});
    Object& symbol = picture(counter, icon, {-108, 0}, 104).object();
    Object& value = label(counter, {}, {.size = 46}, {12, 2}, {136, 56}).object();

    Object& opener = hotSpot(counter, openOverlay(offer), {}, {316, 130});
    Object& plus = picture(opener, "round-green", {120, 0}, 68).object();
    picture(plus, "glyph-plus", {0, 4}, 50);
    // Sits on the counter and not on the opener, so that the object being switched off is not the
    // one that holds the condition.
    counter.add<ShownWhile>(opener, [&ui] { return mayOpenOffers(ui); });
    return {symbol, value};
}

}  // namespace

void buildCounters(Object& root, Ui& ui) {
    Object& bar = pinned(safeArea(root), "counters", {0, 1}, {0, -76});

    const Plate lives = addPlate(bar, ui, 174, "heart", screen_id::kRestoreLife);
    ui.life = lives.value;
    // A second label, on the heart itself, apart from the value beside it.
    ui.life_num = label(lives.icon, {}, outlined(52, deepShade(Hue::Red)), {0, 4}, {80, 70}).object();
    ui.money = addPlate(bar, ui, 500, "coin", screen_id::kNoMoney).value;
}

}  // namespace qx

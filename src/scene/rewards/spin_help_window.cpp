/*
 * Builds the help page of the slot machine: three rows that explain the symbols, then one well for
 * each number of matches, from kReelCount down to one, with the prizes of that tier. The rows have
 * fixed heights, while the wells are stacked by a running y. The buttons call the Ui through a
 * reference, so it must outlive the window.
 */
#include "leveldata/ids.hpp"
#include "meta/slot_machine/spin_rules.hpp"
#include "scene/looks/bonus_pictures.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/frame.hpp"
#include "screens/ui.hpp"

namespace qx {

using namespace kit;

void buildSpinHelpWindow(Object& root, Ui& ui) {
    Object& page = window(root, {.titleId = "spin_help_title",
                                 .size = {940, 1500},
                                 .at = {0, -50},
                                 .close = {"ShowSpinHelp:false", [&ui] { ui.ShowSpinHelp(false); }}});
    float y = 530;
    for (const auto& [symbol, textId] : {std::pair{"symbol-win", "spin_help_win"},
                                         {"symbol-luck", "spin_help_luck"},
                                         {"symbol-lose", "spin_help_lose"}}) {
        picture(page, symbol, {-296, y}, 116);
        text(page, textId, onPaper(40, Align::Left), {76, y}, {570, 124});
        y -= 130;
    }

    const std::vector<Sprite> pictures = bonusPictures(root.engine());
    y = 110;
    for (int matches = kReelCount; matches >= 1; --matches) {
        const auto prizes = prizeTier(matches);
        const float height = prizes.size() > 4 ? 270 : 150;
        // The top edge lies at y + 75 whatever the height: with y = 110, a well of 150 is centred
        // at 110 and one of 270 at 50, and both begin at 185.
        Object& tier = plate(page, "well", {0, y + 75 - height / 2}, {740, height}).object();
        for (int i = 0; i < matches; ++i) picture(tier, "symbol-win", {-310 + 56 * i, 0}, 70);
        const std::size_t perRow = prizes.size() > 4 ? 3 : 4;
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            // Prize 4 in rows of three lands in column 1, row 1, at (42, -62). Two rows are all
            // that the taller well has room for, so a tier fits up to six prizes.
            const Vec2 at = Vec2(-80, height / 2 - 75) + Vec2(i % perRow, i / perRow) * Vec2(122, -122);
            Image& prize = picture(tier, "bonus-unknown", at, kTouchSize);
            prize.sprite = pictures[bonusPictureIndex(prizes[i])];
            tooltip(prize.object(), prizes[i]);
        }
        y -= height + 12;
    }
    text(page, "spin_help_prizes", onPaper(36), {0, -468}, {720, 92});
    button(page, {"BackToSpin", [&ui] { ui.BackToSpin(); }},
           {.textId = "tutorial_ok", .at = {0, -584}, .size = {480, 124}});
}

}  // namespace qx

#pragma once

#include "core/progress/level_table.hpp"
#include "meta/map/level_select_level_button.hpp"
#include "meta/map/level_select_scroll.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/scroll_view.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {

/// The whole game on its cover, with no daily reward due and no adverts between screens.
class MapGame : public GameOnCover {
public:
    explicit MapGame(HeadlessOptions initial = {}) : GameOnCover(offline(std::move(initial))) {
        progress().savedRewardTime = options.now;
    }

    /// Wins every entry before that one with three stars, bosses included.
    static void winUpTo(int index) {
        for (int no = 0; no < index; ++no) recordWin(progress().levelsArraySave, no, kMostStars);
    }

    /// Reports a win as a level does, and opens the map after it.
    void comeBackFromWinning(int index, int stars) {
        if (ui().stat == "mainMenu") openMap();
        game().pickLevel(index);
        progress().lastSelectedLevelNo = std::to_string(index);
        progress().reportLevel(stars);
        sounds.clear();
        ui().ChangeStat("levelSelect");
    }

    static LevelSelectScroll& map() { return *ui().levelSelectWindow->get<LevelSelectScroll>(); }

    static LevelSelectLevelButton& button(int idNo) {
        const auto all = map().object().findAll<LevelSelectLevelButton>();
        return **std::find_if(all.begin(), all.end(), [idNo](const auto* one) { return one->idNo == idNo; });
    }

    bool onScreen(const Transform& place) const { return Rect{Vec2(0), options.size}.contains(place.position()); }

private:
    static HeadlessOptions offline(HeadlessOptions options) {
        options.offline = true;
        return options;
    }
};

}  // namespace qx

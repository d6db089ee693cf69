#include "screens/map_opening.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "audio/sound_ids.hpp"
#include "core/progress/coin_drop.hpp"
#include "core/progress/level_table.hpp"
#include "core/root_access.hpp"
#include "meta/map/bonus_coin.hpp"
#include "meta/map/level_select_level_button.hpp"
#include "meta/map/level_select_scroll.hpp"
#include "meta/optional_part.hpp"
#include "platform/engine.hpp"
#include "platform/formats/number_text.hpp"
#include "platform/ui/scroll_view.hpp"
#include "screens/first_steps.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/show_popup.hpp"

namespace qx {
namespace {

using Buttons = std::vector<LevelSelectLevelButton*>;

constexpr float kLowest = std::numeric_limits<float>::lowest();
constexpr float kButtonsBelowTarget = 3;
constexpr int kSecondLevel = 1;

/// What opening entries 1 to 7 tells of a new player.
constexpr TrackedEvent kTutorialPassed[]{{"tutorial_pass", "level", "1"}, {"tutorial_pass", "level", "2"},
                                         {"tutorial_pass", "level", "4"}, {"tutorial_pass", "level", "3"},
                                         {"tutorial_all_pass", "", ""},   {"tutorial_pass", "level", "5"},
                                         {"tutorial_pass", "level", "6"}};

const LevelStat& entry(int index) {
    return progress().levelsArraySave[index];
}

/// Gathers the analytics of one result, change by change.
class PassReport {
public:
    void add(const WhatToUnlock& change) {
        if (change.type == level_type::kBoss) name_ = entry(change.no).levelSetupId;
        if (name_.empty()) name_ = std::to_string(progress().returnLevelOrderNumber(change.no));
        won_ = won_ || change.stars;
        if (change.wasLocked && change.no >= 1 && change.no <= std::ssize(kTutorialPassed)) {
            track(kTutorialPassed[change.no - 1]);
            tutorial_ = true;
        }
    }
    void send() const {
        if (won_ && !tutorial_) game().TrackEvent("level_pass", "level", name_);
    }

private:
    std::string name_;
    bool won_ = false;
    bool tutorial_ = false;
};

/// The gold is in the progress already: until the coins are picked the label leaves it out.
void dropCoins(Ui& ui, const LevelSelectLevelButton& button, std::vector<int> worths) {
    if (worths.empty()) return;
    ui.goldOnItsWay += std::accumulate(worths.begin(), worths.end(), 0);
    Object& drop = button.object().parent()->instantiate(ui.bonusCoin, button.transform().position());
    drop.transform.localScale = button.transform().localScale;
    drop.get<BonusCoin>()->Init(std::move(worths));
    game().PlaySound(sound_id::kCoinDrop);
}

void playUnlockList(Ui& ui, const Buttons& buttons) {
    const auto changes = std::exchange(progress().unlockList, std::nullopt);
    if (!changes) return;
    PassReport report;
    for (LevelSelectLevelButton* button : buttons) {
        for (const WhatToUnlock& change : *changes) {
            if (change.no != button->idNo) continue;
            if (change.type == level_type::kBoss) {
                dropCoins(ui, *button, std::exchange(progress().bossDrop, {}));
            } else {
                if (const int owed = std::exchange(ui.addingCoins, 0); owed > 0)
                    dropCoins(ui, *button, splitIntoCoins(owed));
                button->PlayUnlockAnimation(change);
            }
            report.add(change);
        }
    }
    report.send();
}

template <class Test>
LevelSelectLevelButton* lowestBoss(const Buttons& buttons, const Test& test) {
    LevelSelectLevelButton* lowest = nullptr;
    for (LevelSelectLevelButton* button : buttons)
        if (button->stat.isBoss() && test(button->stat) && (!lowest || button->idNo < lowest->idNo)) lowest = button;
    return lowest;
}

void markNextBoss(const LevelSelectScroll& map, const Buttons& buttons) {
    const auto* boss = lowestBoss(buttons, [](const LevelStat& stat) { return !stat.completed; });
    map.bossBack->setActive(boss && boss->stat.locked);
    map.bossFront->setActive(boss && !boss->stat.locked);
    if (!boss) return;
    Object& marker = boss->stat.locked ? *map.bossBack : *map.bossFront;
    marker.transform.setPosition(boss->transform().position());
    marker.transform.localScale = boss->transform().localScale;
    marker.setSiblingIndex(std::min(marker.siblingIndex(), boss->object().siblingIndex()));
}

/// Only the first locked boss says how it is opened.
void setBossTooltips(const Buttons& buttons) {
    const auto* firstLocked = lowestBoss(buttons, [](const LevelStat& stat) { return stat.locked; });
    for (const LevelSelectLevelButton* button : buttons) {
        ShowPopup* tooltip = button->object().get<ShowPopup>();
        if (!tooltip || !button->stat.isBoss()) continue;
        tooltip->textId = button == firstLocked ? "needToUnlock" : "";
        tooltip->autoHide = false;
    }
}

struct ScrollTarget {
    float y = kLowest;                              ///< The content's y for the screen's lower edge.
    const LevelSelectLevelButton* focus = nullptr;  ///< The level it is taken from.
};

/// Under the level played last, or else under the last open one.
ScrollTarget scrollTarget(const Buttons& buttons) {
    ScrollTarget target;
    for (const LevelSelectLevelButton* button : buttons) {
        const Transform& place = button->transform();
        const bool playedLast = progress().lastSelectedLevelNo == std::to_string(button->idNo);
        if (!button->stat.locked && (playedLast || place.localPosition.y > target.y))
            target = {place.localPosition.y - kButtonsBelowTarget * place.size.y, button};
        if (playedLast) break;
    }
    return target;
}

void setScroll(ScrollView& view, float target) {
    const float height = view.content().transform.size.y;
    view.setVerticalNormalizedPosition(std::clamp((height + target) / (height - view.transform().size.y), 0.f, 1.f));
}

bool shopShown() {
    return entry(kFirstBoss).completed;
}

Rect drawnRect(const Object& object) {
    return object.transform.localToWorld().bounds(object.transform.rect());
}

/// A button with the stars that hang under it, on the screen.
Rect drawnButton(const LevelSelectLevelButton& button) {
    Rect drawn = drawnRect(button.object());
    for (const Handle<Object>& star : button.stars)
        if (star && star->activeSelf()) drawn = drawn.united(drawnRect(*star));
    return drawn;
}

/// All that an object and the shown objects below it draw, on the screen.
Rect drawnWhole(const Object& object) {
    Rect drawn = drawnRect(object);
    for (const Object* child : object.children())
        if (child->activeSelf()) drawn = drawn.united(drawnWhole(*child));
    return drawn;
}

/// What stays put over the scrolling map: the top bar, and the Shop button once it shows.
std::vector<Rect> fixedCorners(const LevelSelectScroll& map) {
    std::vector<Rect> corners;
    if (const Object* bar = map.object().child("topBar")) corners.push_back(drawnRect(*bar));
    if (shopShown() && map.shopBtn && !map.shopBtn->children().empty())
        corners.push_back(drawnWhole(*map.shopBtn->children().front()));
    return corners;
}

/// How many open levels, whose buttons the player may want, lie under what stays put. A locked one shows only its lock,
/// and one whose middle is below the screen's lower edge is plainly further down the map.
int levelsUnderTheCorners(const Buttons& buttons, const std::vector<Rect>& corners, float lowerEdge) {
    return static_cast<int>(std::count_if(buttons.begin(), buttons.end(), [&](const auto* button) {
        if (button->stat.locked || button->transform().position().y < lowerEdge) return false;
        const Rect drawn = drawnButton(*button);
        return std::any_of(corners.begin(), corners.end(),
                           [&drawn](const Rect& corner) { return drawn.overlaps(corner); });
    }));
}

/// The settings button that hangs under the top bar's right end, while the map shows it.
std::vector<Rect> settingsCorner(const Ui& ui) {
    const Object* settings = ui.pauseBt ? ui.pauseBt->descendant("settings") : nullptr;
    if (!settings) return {};
    return {drawnWhole(*settings)};
}

/// The target nearest to `target` at which the fewest open levels lie under what stays put over the map, none if it
/// can be done, while the level that the map opens on stays whole in the view. The settings button covers less of a
/// level than the bar or the Shop would, so it only decides between places that those leave equally clear.
float clearOfTheCorners(const Ui& ui, LevelSelectScroll& map, const Buttons& buttons, ScrollTarget aim) {
    const float target = aim.y;
    const LevelSelectLevelButton* focus = aim.focus;
    if (!focus) return target;
    const std::vector<Rect> corners = fixedCorners(map);
    const std::vector<Rect> settings = settingsCorner(ui);
    const int perCorner = static_cast<int>(buttons.size()) + 1;
    const float height = focus->transform().size.y;
    constexpr int kSteps = 150;
    float best = target;
    int fewest = std::numeric_limits<int>::max();
    for (int k = 0; k <= kSteps && fewest > 0; ++k) {
        for (const float shifted :
             {target + 0.1f * height * static_cast<float>(k), target - 0.1f * height * static_cast<float>(k)}) {
            setScroll(*map.scrollRect, shifted);
            const Rect view = drawnRect(map.scrollRect->object());
            const Rect place = drawnButton(*focus);
            const bool inView = view.contains(place.min) && view.contains(place.max);
            const int under = levelsUnderTheCorners(buttons, corners, view.min.y) * perCorner +
                              levelsUnderTheCorners(buttons, settings, view.min.y);
            if (inView && under < fewest) fewest = under, best = shifted;
        }
    }
    return best;
}

void scrollTo(LevelSelectScroll& map, float target, bool toTheFoot) {
    ScrollView& view = *map.scrollRect;
    if (toTheFoot)
        view.setVerticalNormalizedPosition(0);
    else
        setScroll(view, target);
    map.engine().log("lastPosY=" + doubleText(target));
    map.scrollRectCallBack({0, view.verticalNormalizedPosition()});
}

void showWhatIsReached(const LevelSelectScroll& map) {
    showIfPresent(map.tutorial, entry(kSecondLevel).locked);
    showIfPresent(map.tutorialBoss, entry(kFirstBossOpensAfter).completed && !entry(kFirstBoss).completed);
    showIfPresent(map.shopBtn, shopShown());
    showIfPresent(map.enabledPortal, !entry(kFirstLevelOfSecondMap).locked);
    showIfPresent(map.disabledPortal, entry(kFirstLevelOfSecondMap).locked);
}

}  // namespace

void rebuildMap(Ui& ui) {
    LevelSelectScroll& map = *ui.levelSelectWindow->get<LevelSelectScroll>();
    map.AddClouds();
    const Buttons buttons = map.scrollRect->content().findAll<LevelSelectLevelButton>();
    for (LevelSelectLevelButton* button : buttons)
        button->Init(entry(button->idNo), progress().returnLevelOrderNumber(button->idNo));
    playUnlockList(ui, buttons);
    markNextBoss(map, buttons);
    setBossTooltips(buttons);
    const bool toTheFoot = std::exchange(ui.debugSelect, false);
    scrollTo(map, toTheFoot ? 0 : clearOfTheCorners(ui, map, buttons, scrollTarget(buttons)), toTheFoot);
    showWhatIsReached(map);
}

float highestOpenButton(const LevelSelectScroll& map) {
    float highest = kLowest;
    map.scrollRect->content().forEach<LevelSelectLevelButton>([&highest](const LevelSelectLevelButton& button) {
        if (!entry(button.idNo).locked) highest = std::max(highest, button.transform().position().y);
    });
    return highest;
}

}  // namespace qx

/*
 * Builds the table of scenes that the gallery pictures, each a name and a function that leads a
 * driver from the cover to the thing to show. Most scenes go through openMap, which writes a
 * made-up progress and taps on to the map; play continues from there into a level, and win and the
 * scenes with a lone mob build on play. The helpers reach the running game through globals such as
 * Ui::inst and progress(), so they need a live driver. Building the table only packs functions and
 * touches no game state.
 */
#include "gallery/exhibits.hpp"

#include <algorithm>

#include "ads/ads_manager.hpp"
#include "core/root_access.hpp"
#include "drive/driver.hpp"
#include "meta/ingame_ui_star.hpp"
#include "platform/engine.hpp"
#include "platform/view/camera.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/mobs.hpp"
#include "screens/hud/ingame_ui.hpp"
#include "screens/hud/tutorial_panels.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

// Looks the instance up on each call and keeps nothing, since the gallery makes a new driver for
// each exhibit.
Ui& ui() {
    return *Ui::inst;
}

IngameUi& hud() {
    return *ui().ingameUiWindow->get<IngameUi>();
}

/// The map of a player who has won every level before `next`.
void openMap(Driver& driver, int next = 16) {
    // The loop includes `next` itself, which is unlocked but not completed: with 16, entries 0 to
    // 15 are won and 16 is the one to play. Later entries stay as they were. The save must hold
    // more than `next` entries.
    for (int i = 0; i <= next; ++i) {
        LevelStat& level = progress().levelsArraySave[static_cast<std::size_t>(i)];
        level.locked = false;
        level.completed = i < next;
        // Cycles from 1 to kMostStars, so a won level never has zero stars. If kMostStars were 3,
        // levels 0 to 3 would get 1, 2, 3 and 1.
        level.stars = level.completed ? 1 + i % kMostStars : 0;
    }
    progress().life = 3;
    progress().gold = 1280;
    progress().exp = 1520;
    // Stamped from the driver's clock, not the computer's, because that is the time the game runs
    // on.
    progress().savedRewardTime = driver.localTime();
    game().pickLevel(next);
    driver.tap("ClickStart");
    driver.wait(3);
}

/// The first entry of the level table from `from` on that has this type or template.
int firstLevel(std::string_view kind, int from = 6) {
    // Compares the kind with both type and id, so one search serves level types and templates
    // alike. A match must exist at or after `from`: without one the result is the table's size,
    // which is not a valid index for the callers.
    const auto& levels = progress().levelsArraySave;
    const auto match = [kind](const LevelStat& level) { return level.type == kind || level.id == kind; };
    return static_cast<int>(std::find_if(levels.begin() + from, levels.end(), match) - levels.begin());
}

void play(Driver& driver, int index, std::string_view bonus = bonus_id::kNone) {
    openMap(driver, index);
    // Set after openMap and before the change of screen, so the bonus is in place when the level
    // opens. The default, kNone, overwrites whatever bonus the entry had.
    progress().levelsArraySave[static_cast<std::size_t>(index)].bonus = bonus;
    ui().ChangeStat(screen_id::kLevel);
    driver.wait(9);
}

void win(Driver& driver, int index) {
    play(driver, index);
    ui().debug_Win();
    // The first normal level from entry 6 on gets 3.2 seconds, and other indices, such as entry 0,
    // get 2. The caller adds its own wait before the picture.
    driver.wait(index == firstLevel(level_type::kNormal) ? 3.2 : 2);
}

// The button's name is captured as a view, so it must outlive the exhibit. The callers pass
// literals, which do.
Exhibit onCover(std::string name, std::string_view button) {
    return {std::move(name), [button](Driver& driver) { driver.tap(button); }};
}

// `open` is moved into the exhibit and runs only when the scene is reached, after the map is up.
// It may therefore use ui() and progress() freely.
Exhibit onMap(std::string name, std::function<void()> open) {
    return {std::move(name), [open = std::move(open)](Driver& driver) {
                openMap(driver);
                open();
                driver.wait(1.5);
            }};
}

/// For the level whose first spin always wins.
void openSlotMachine(Driver& driver) {
    openMap(driver);
    // Has to follow openMap, which picks its own level and would replace this choice.
    game().pickLevel(4);
    ui().offerSpin();
    driver.wait(1);
}

// The state is also the exhibit's name, and so ends up in the name of the picture. The closure
// keeps only a view of it, so pass a constant and not a temporary string.
Exhibit overlay(std::string_view state) {
    return onMap(std::string(state), [state] { ui().ChangeStat(state, false); });
}

Exhibit ladder(std::string name, int exp) {
    return {std::move(name), [exp](Driver& driver) {
                openMap(driver);
                // Replaces the 1520 that openMap has just written, so it must come after it and
                // before the screen that shows it.
                progress().exp = exp;
                ui().ChangeStat(screen_id::kLevelUp);
                driver.wait(9);
            }};
}

Exhibit inLevel(std::string name, std::function<void()> open) {
    return {std::move(name), [open = std::move(open)](Driver& driver) {
                play(driver, firstLevel(level_type::kNormal), bonus_id::kT2Color);
                open();
                driver.wait(0.5);
            }};
}

/// A radish alone on the field, staying in row 0 under the middle of that piece of the HUD.
void standUnder(const Object& piece) {
    Level& level = *currentLevel();
    level.hold();
    // Walks a copy of the array, so that removeMob is free to change the original during the loop.
    for (const Handle<Enemy>& other : std::vector(level.mobs().mobsArray)) level.mobs().removeMob(other.get(), 0);
    const FieldGeometry& field = level.geometry();
    const float x = level.engine().camera().screenToWorld(piece.transform.position()).x;
    // A piece may hang beside the field, where columnAt gives nothing. Then the nearest edge
    // column is taken: 0 if the piece is left of the origin, otherwise the last one, which would
    // be 6 on a field 7 columns wide.
    const int column = field.columnAt(x).value_or(x < field.origin().x ? 0 : field.fieldNoLenX - 1);
    const auto& kinds = level.templates().combat.enemiesToSpawn;
    const auto radish = [](const enemiesSpawn& kind) { return kind.id == mob_id::basic(1); };
    // The level's template must list basic(1), since the result of the search is dereferenced
    // without a check for the end.
    Enemy& mob =
        level.mobs().add(*std::find_if(kinds.begin(), kinds.end(), radish), 0, column, field.returnPosition(0, column));
    // Works as an interval so long that the mob neither steps nor attacks before the picture is
    // taken.
    mob.moveRate = mob.attackRate = 1e9f;
}

/// A mob under one of the pieces that float over the field, in a normal level.
Exhibit under(std::string name, std::function<const Object*()> piece) {
    // Takes a function and not a pointer, because the HUD piece can be looked up only once the
    // level is open.
    return inLevel(std::move(name), [piece = std::move(piece)] { standUnder(*piece()); });
}

/// A mob under the reminder that a tutorial panel leaves, in the level that shows it.
Exhibit underChip(int level, int no) {
    return {"under-chip-" + std::to_string(no), [level, no](Driver& driver) {
                play(driver, level);
                ui().ShowTutorialIngame(no);
                driver.wait(2);
                ui().HideTutorialIngame();
                driver.wait(1);
                // The place of the chip is read once, so this comes after the panel has been
                // hidden and given a second to settle.
                standUnder(*hud().tutorials[static_cast<std::size_t>(no)].go->child(TutorialPanels::kChipBackground));
                driver.wait(0.5);
            }};
}

void addTutorials(std::vector<Exhibit>& exhibits) {
    for (int no = 1; no < 20; ++no) {
        // Padded to two digits, so the names sort in order and a prefix can tell them apart:
        // "tutorial-1" selects 10 to 19 but not 01.
        const std::string number = (no < 10 ? "0" : "") + std::to_string(no);
        exhibits.push_back({"tutorial-" + number, [no](Driver& driver) {
                                play(driver, 0);
                                ui().ShowTutorialIngame(no);
                                driver.wait(2);
                            }});
    }
    for (const int no : {1, 2, 8})
        exhibits.push_back({"chip-" + std::to_string(no), [no](Driver& driver) {
                                play(driver, 0);
                                ui().ShowTutorialIngame(no);
                                driver.wait(2);
                                // Nothing waits after this, so the picture shows the chip as it is
                                // once the gallery's own 0.7 seconds have passed.
                                ui().HideTutorialIngame();
                            }});
}

}  // namespace

// Names become file names, so two exhibits with the same name would write to the same picture.
// They are also matched by prefix, so a shared beginning such as "map" lets a whole group be
// chosen at once.
std::vector<Exhibit> allExhibits() {
    std::vector<Exhibit> exhibits{
        {"cover", [](Driver&) {}},
        onCover("about", "ShowAbout:true"),
        onCover("rate", "ShowRate"),

        {"map-start", [](Driver& driver) { openMap(driver, 0); }},
        {"map", [](Driver& driver) { openMap(driver); }},
        {"map-frost", [](Driver& driver) { openMap(driver, 76); }},
        {"map-portal", [](Driver& driver) { openMap(driver, 119); }},
        {"map-second", [](Driver& driver) { openMap(driver, 150); }},
        onMap("map-pause", [] { ui().pause(true); }),
        ladder("ladder-foot", 70),
        ladder("ladder", 1520),
        ladder("ladder-crown", 30000),
        overlay(screen_id::kSpin),
        {"spin-turning", [](Driver& driver) { openSlotMachine(driver), driver.tap("DoSpin"); }},
        {"spin-result", [](Driver& driver) { openSlotMachine(driver), driver.tap("DoSpin"), driver.wait(1.1); }},
        onMap("spin-help", [] { ui().BackToSpin(), ui().ShowSpinHelp(true); }),
        overlay(screen_id::kShop),
        overlay(screen_id::kNoMoney),
        overlay(screen_id::kRestoreLife),
        onMap("daily", [] { progress().savedReward = 3, ui().ShowDayReward(true); }),
        onMap("daily-doubled", [] { progress().savedReward = 3, ui().ShowDayRewardX2(true); }),
        onMap("notice", [] { ui().ShowYesNo("noads"); }),
        onMap("advert", [] { game().adsManager->ShowRewarded(after_ads::kGetCoins); }),

        {"level-first", [](Driver& driver) { play(driver, 0); }},
        {"level-meadow", [](Driver& driver) { play(driver, firstLevel(level_template_id::kGreen)); }},
        {"level-frost", [](Driver& driver) { play(driver, firstLevel(level_template_id::kBlue)); }},
        {"level-ember", [](Driver& driver) { play(driver, firstLevel(level_template_id::kRed)); }},
        {"level-boss", [](Driver& driver) { play(driver, firstLevel(level_type::kBoss)); }},
        {"level-bowling", [](Driver& driver) { play(driver, firstLevel(level_type::kBowling, 30)); }},
        inLevel("hud", [] { ui().UpdateStarsUi(1, 3, 5), ui().AddExp(40); }),
        under("under-title", [] { return hud().levelTxt_mc.get(); }),
        under("under-stars", [] { return &hud().star2->object(); }),
        {"under-experience",
         [](Driver& driver) {
             play(driver, firstLevel(level_type::kNormal), bonus_id::kT2Color);
             // Not built with under(), because the experience must be added after the mob is in
             // place. The picture then falls 0.8 + 0.7 = 1.5 seconds after AddExp.
             standUnder(*hud().levelUp);
             driver.wait(1);
             ui().AddExp(40);
             driver.wait(0.8);
         }},
        under("under-bonus", [] { return hud().prizeImage.get(); }),
        underChip(0, 4),
        underChip(1, 8),
        underChip(2, 2),
        inLevel("level-shop", [] { ui().openShop(); }),
        inLevel("pause", [] { ui().pause(true); }),
        inLevel("leave", [] { ui().pause(true), ui().ShowYesNo("exitLevelQuestion"); }),

        {"win-first", [](Driver& driver) { win(driver, 0); }},
        {"win", [](Driver& driver) { win(driver, firstLevel(level_type::kNormal)); }},
        {"win-boss", [](Driver& driver) { win(driver, firstLevel(level_type::kBoss)); }},
        {"win-bowling", [](Driver& driver) { win(driver, firstLevel(level_type::kBowling)); }},
        {"tooltip",
         [](Driver& driver) {
             win(driver, firstLevel(level_type::kBoss));
             // No Ended follows, so the finger is still down when the picture is taken.
             driver.touch(TouchPhase::Began, ui().bonusWindow->descendant("picture")->transform.position());
         }},
        inLevel("lose", [] { currentLevel()->lose(0); }),
    };
    addTutorials(exhibits);
    return exhibits;
}

}  // namespace qx

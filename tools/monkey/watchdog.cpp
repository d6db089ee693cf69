/*
 * Checks the running game once a frame and turns what it finds into a Fault, while counting steps,
 * screens and levels in the shared tally. The log is read first, then the counts of the progress,
 * then the grid of the current level, so the first failing check names the fault.
 */
#include "monkey/watchdog.hpp"

#include "core/root_access.hpp"
#include "drive/driver.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

bool reportsSomethingMissing(std::string_view line) {
    // The sign-in's failure is a sentence, which passes through the text table on purpose.
    if (line.starts_with("The specified string")) return line.find("Login failed.") == std::string_view::npos;
    // Only the start of the line counts, and so does its case: "Error 5" is reported, "Network
    // error" is not.
    return line.starts_with("Missing") || line.starts_with("Error") || line.starts_with("error");
}

void checkCounts(const Progress& held) {
    if (held.gold < 0) throw Fault("negative gold");
    if (held.life < 0) throw Fault("negative lives");
    if (held.exp < 0 || held.addReward < 0) throw Fault("negative experience or reward");
    for (const InAppItems& item : held.itemsSave)
        if (item.num < 0) throw Fault("a negative number of " + item.id);
}

}  // namespace

void Watchdog::onFrame(float /*deltaTime*/) {
    ++tally_["steps"];
    readLog();
    checkCounts(progress());
    watchLevel();
    // Counts arrivals, not frames: a screen that stays is counted once, and one that is left and
    // entered again twice.
    if (screen_ != Ui::inst->tmpStat) {
        screen_ = Ui::inst->tmpStat;
        ++tally_["screen " + screen_];
    }
}

void Watchdog::readLog() {
    for (const std::string& line : game_.logLines)
        if (reportsSomethingMissing(line)) throw Fault("the log says: " + line);
    // Cleared only after the whole log has passed, so each line is judged once and a faulty log is
    // still there after the throw.
    game_.logLines.clear();
    game_.sounds.clear();
}

void Watchdog::watchLevel() {
    Level* level = currentLevel();
    if (!level) return;
    if (level != level_.get()) {
        level_ = level;
        // The watch starts over, so nothing it kept from the last level is held against this one.
        grid_ = {};
        ++tally_["level " + level->plan().levelType];
    }
    if (const std::string fault = grid_.fault(*level); !fault.empty())
        throw Fault("in " + level->plan().levelSetupId + ", " + fault);
}

}  // namespace qx

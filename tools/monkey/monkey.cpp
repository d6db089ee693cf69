/*
 * Drives the game at random with touches, waits, absences, clock jumps and relaunches until the
 * actions run out or a Fault ends the outing. The constructor draws a device and a save from the
 * seed and launches; run() then picks actions by the weights of the current mood, and now and then
 * has proveWayOut() look for a dead end. A held touch lives in finger_ from one action to the
 * next, and actions that make a touch of their own lift it first. Every launch must be followed by
 * prepareLaunch(), which sets the watchdog that checks the frames.
 */
#include "monkey/monkey.hpp"

#include <cctype>
#include <climits>
#include <ostream>
#include <utility>

#include "core/root_access.hpp"
#include "drive/level_hand.hpp"
#include "monkey/saves.hpp"
#include "monkey/way_out.hpp"
#include "platform/services/local_services.hpp"
#include "platform/storage/memory_storage.hpp"
#include "platform/ui/button.hpp"
#include "platform/view/camera.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

// Once in so many actions, on average.
constexpr int kBetweenMoods = 150;
// Applies while the mood is kPlaying and a level is on. The mood then lasts eight times as long on
// average, so more of a level is played in one go.
constexpr int kBetweenMoodsInPlay = 1200;
constexpr int kBetweenPictures = 50;
constexpr int kBetweenProofs = 2000;

constexpr Vec2 kScreens[]{{720, 1280}, {1080, 2520}, {1170, 2532}, {768, 1024}, {320, 480}};
constexpr const char* kLanguages[]{"English", "German", "Russian", "ChineseTraditional", "Basque"};
constexpr int kAbsurdNumbers[]{INT_MIN, -1, 0, 7, 100'000, INT_MAX};
constexpr double kAbsences[]{0, 1, 20, 899, 3600, 86'400, 3 * 86'400, 3e7, 3e9};

bool oneIn(Random& random, int count) {
    return random.integer(1, count) == 1;
}

bool levelIsOn() {
    const Level* level = currentLevel();
    return level && !level->gameEnded;
}

// The storage is filled before the driver is built from these options, so the first launch already
// finds its save. Seed 12 leaves 12 % 6 = 0 and gets no save, 13 leaves 1 and gets an absurd one,
// 14 to 17 get late ones.
HeadlessOptions someDevice(std::uint64_t seed, Random& random) {
    // Braces evaluate from left to right, so size, language and network are drawn in a fixed
    // order. Another order would give the same seed another device.
    HeadlessOptions device{.seed = seed,
                           .size = random.pick(kScreens),
                           .language = random.pick(kLanguages),
                           .offline = oneIn(random, 5),
                           .storage = std::make_shared<MemoryStorage>()};
    if (oneIn(random, 3)) device.notch = {.top = device.size.y / 20, .bottom = device.size.y / 40};
    // Of six outings in a row, one is a new game and one starts from an absurd save.
    if (const auto kind = seed % 6; kind != 0) {
        const std::string save = kind == 1 ? absurdSave(random, random.pick(kAbsurdNumbers)) : lateSave(random);
        if (!device.storage->write(SaveSystem::savePath, save)) throw DriveError("cannot write the first save");
    }
    return device;
}

}  // namespace

// The class declares random_ before driver_, so it is ready when someDevice() draws from it.
// Members are set up in that order, whatever this list says.
Monkey::Monkey(std::uint64_t seed, Tally& tally, std::ostream* trace)
    : random_(seed * 0x2545F4914F6CDD1Du), tally_(tally), trace_(trace), driver_(someDevice(seed, random_)) {
    if (oneIn(random_, 2)) skill_ = skilledStrategy();
    prepareLaunch();
}

void Monkey::run(int actions) {
    for (int left = actions - 1; left >= 0; --left) {
        // A new mood is kPlaying half the time and each of the others a quarter, so it can be the
        // same one again.
        if (oneIn(random_, mood_ == kPlaying && levelIsOn() ? kBetweenMoodsInPlay : kBetweenMoods))
            mood_ = oneIn(random_, 2) ? kPlaying : oneIn(random_, 2) ? kRoaming : kFrantic;
        const Action& action = chooseAction();
        note(action.name);
        ++tally_["actions"];
        (this->*action.perform)();

        const bool proofDue = left == 0 || oneIn(random_, kBetweenProofs);
        // proveWayOut() needs the finger up and a game that has not quit, so the lift and the
        // relaunch come before it.
        if (proofDue) lift();
        if (driver_.hasQuit) relaunch();
        if (oneIn(random_, kBetweenPictures)) driver_.engine().draw(drawList_);
        if (proofDue) {
            note("looks for the way out");
            proveWayOut(driver_, random_);
            ++tally_["ways out"];
        }
    }
}

const Monkey::Action& Monkey::chooseAction() {
    // The weights stand in the order of Mood: roaming, playing, frantic. They count only against
    // their own column, so raising one makes the other actions of that mood rarer.
    static constexpr Action kActions[]{
        {"tap", &Monkey::tapAnywhere, {250, 300, 250}},    //
        {"drag", &Monkey::dragAnywhere, {80, 60, 80}},     //
        {"hold", &Monkey::pressAndHold, {60, 60, 120}},    //
        {"move", &Monkey::moveFinger, {60, 80, 80}},       //
        {"let go", &Monkey::endTouch, {40, 40, 60}},       //
        {"button", &Monkey::pressButton, {200, 1, 300}},   //
        {"drop", &Monkey::dropFromQueue, {100, 250, 60}},  //
        {"wait", &Monkey::wait, {200, 400, 20}},           //
        {"away", &Monkey::goAway, {12, 6, 20}},            //
        {"clock", &Monkey::jumpClock, {6, 2, 6}},          //
        {"network", &Monkey::switchNetwork, {4, 1, 6}},    //
        {"relaunch", &Monkey::relaunch, {1, 0, 1}},        //
    };
    // It can only play while a level is open to the finger.
    const Level* level = currentLevel();
    // levelIsOn() is false without a level, so the null pointer is not followed. A paused level
    // still counts as on, hence the further tests.
    const bool inPlay = levelIsOn() && !level->gamePaused && driver_.engine().time().scale > 0;
    // Only the weights change here. mood_ stays kPlaying, which pressButton() relies on.
    const Mood mood = mood_ == kPlaying && !inPlay ? kRoaming : mood_;

    int total = 0;
    for (const Action& action : kActions) total += action.weights[mood];
    const Action* chosen = kActions;
    // Walks along the weights until the draw fits into one. When roaming, 340 loses 250 for the
    // tap and 80 for the drag, and the remaining 10 fit into the 60 of the hold. The draw is at
    // most the total, so the walk ends inside the table, and at least 1, so a weight of 0 is never
    // chosen.
    for (int draw = random_.integer(1, total); draw > chosen->weights[mood]; ++chosen) draw -= chosen->weights[mood];
    return *chosen;
}

void Monkey::prepareLaunch() {
    driver_.engine().world().addChild("Watchdog").add<Watchdog>(driver_, tally_);
    // Players have no debug buttons, which switch saving off or hold the slot machine for a thousand spins.
    for (Button* button : driver_.engine().canvas().object().findAll<Button>(Search::All))
        if (button->name.starts_with("debug_") || button->name == "DoTestSpins") button->object().setActive(false);
}

Vec2 Monkey::somewhere() {
    // A finger may slide off the edge.
    return Vec2{random_.real(-0.02f, 1.02f), random_.real(-0.02f, 1.02f)} * driver_.engine().screenSize();
}

Vec2 Monkey::somethingToHold() {
    const Engine& engine = driver_.engine();
    if (const Level* level = currentLevel(); level && !oneIn(random_, 4))
        if (const Block* block = level->queue().blockIn(random_.integer(1, BlockQueue::kLastSlot)))
            return engine.camera().worldToScreen(block->transform().position());
    // Also reached when the drawn slot of the queue is empty. In the playing mood the finger never
    // aims at a button.
    if (mood_ == kPlaying || oneIn(random_, 2)) return somewhere();
    const auto buttons = engine.canvas().object().findAll<Button>();
    return buttons.empty() ? somewhere() : random_.pick(buttons)->transform().position();
}

void Monkey::lift() {
    // finger_ is cleared before the touch is sent, so a Fault thrown on the way leaves no finger
    // behind.
    if (finger_) driver_.touch(TouchPhase::Ended, *std::exchange(finger_, std::nullopt));
}

void Monkey::note(std::string_view what) {
    if (trace_)
        *trace_ << driver_.engine().time().frame << ' ' << Ui::inst->stat << '/' << Ui::inst->tmpStat << ' ' << what
                << '\n'
                << std::flush;
}

void Monkey::tapAnywhere() {
    lift();
    driver_.tapAt(somewhere());
}

void Monkey::dragAnywhere() {
    lift();
    // Both ends are drawn in statements of their own, because C++ does not fix the order in which
    // the arguments of a call are evaluated.
    const Vec2 from = somethingToHold();
    const Vec2 to = somewhere();
    driver_.drag(from, to, random_.real(0, 0.15f));
}

void Monkey::pressAndHold() {
    lift();
    finger_ = somethingToHold();
    driver_.touch(TouchPhase::Began, *finger_);
}

void Monkey::moveFinger() {
    if (!finger_) return pressAndHold();
    finger_ = somewhere();
    driver_.touch(TouchPhase::Moved, *finger_);
}

void Monkey::endTouch() {
    // pressAndHold() leaves finger_ set, so there is a touch to end below.
    if (!finger_) pressAndHold();
    driver_.touch(oneIn(random_, 2) ? TouchPhase::Cancelled : TouchPhase::Ended, *std::exchange(finger_, std::nullopt));
}

void Monkey::pressButton() {
    lift();
    // When a panel pauses the level, chooseAction() falls back to the roaming weights, where
    // buttons are frequent, and this closes the panel.
    if (mood_ == kPlaying && levelIsOn() && tapBackToPlay(driver_)) return;
    // By handler first, or the map's level buttons would crowd all others out.
    std::map<std::string, std::vector<std::string>> byHandler;
    // The key is the name up to the colon: "TaskOnClick:12" goes under "TaskOnClick", and a name
    // without a colon is its own key.
    for (const Button* button : driver_.engine().canvas().object().findAll<Button>())
        if (button->acceptsClicks()) byHandler[button->name.substr(0, button->name.find(':'))].push_back(button->name);

    // A handler whose drawn button is refused is dropped whole, so the loop ends after at most one
    // round for each handler.
    while (!byHandler.empty()) {
        const auto handler = std::next(byHandler.begin(), random_.integer(0, static_cast<int>(byHandler.size()) - 1));
        const std::vector<std::string>& names = handler->second;
        const std::string name = oneIn(random_, 3) ? names.back() : random_.pick(names);
        // Quitting costs a relaunch, so that button is mostly passed over.
        const bool quits = name == "ChangeStatBack" && Ui::inst->stat == screen_id::kMainMenu;
        if ((!quits || oneIn(random_, 20)) && driver_.canTap(name)) {
            note(name);
            // Names that end in a digit are counted under their handler, so the levels of the map
            // share one entry, while "ShowSpinHelp:false" keeps its own.
            ++tally_["button " + (std::isdigit(name.back()) ? handler->first : name)];
            return driver_.tap(name);
        }
        byHandler.erase(handler);
    }
    tapAnywhere();
}

void Monkey::dropFromQueue() {
    lift();
    const bool thinks = skill_ && mood_ == kPlaying && levelIsOn();
    const std::optional<Move> move = thinks ? skill_(runningLevel()) : std::nullopt;
    // A move that the strategy chose is not replaced by a random drop if it fails; the action
    // becomes a tap.
    if (move ? dropBlock(driver_, move->slot, move->column) : dropAnyBlock(driver_, random_))
        ++tally_["blocks dropped"];
    else
        tapAnywhere();
}

void Monkey::wait() {
    driver_.step(random_.integer(1, oneIn(random_, 20) ? 360 : 30));
}

void Monkey::goAway() {
    // The engine cuts the touch off.
    finger_.reset();
    driver_.away(random_.pick(kAbsences) * (oneIn(random_, 4) ? -1 : 1));
}

void Monkey::jumpClock() {
    driver_.options.now += random_.pick(kAbsences) * (oneIn(random_, 2) ? -1 : 1);
}

void Monkey::switchNetwork() {
    using Supply = LocalAdvertSdk::Supply;
    // Working stands twice, so it is drawn half the time and each of the failures a quarter.
    constexpr Supply kSupplies[]{Supply::Working, Supply::Working, Supply::Unavailable, Supply::FailsToShow};
    driver_.options.offline = oneIn(random_, 4);
    for (const AdvertUnit unit : {AdvertUnit::Interstitial, AdvertUnit::RewardedVideo})
        game().object().get<LocalServices>()->adverts.setSupply(unit, random_.pick(kSupplies));
}

void Monkey::relaunch() {
    ++tally_["relaunches"];
    // The held touch belonged to the old run. The seed must change before the launch that is to
    // use it, and prepareLaunch() needs the new world.
    finger_.reset();
    ++driver_.options.seed;
    driver_.relaunch();
    prepareLaunch();
}

}  // namespace qx

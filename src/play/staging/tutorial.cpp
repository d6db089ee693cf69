#include "play/staging/tutorial.hpp"

#include <array>

#include "core/progress/records.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/camera.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/blocks/ingame_shop_btn.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/lines.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_scenery.hpp"
#include "play/level_screens.hpp"
#include "play/mobs/mob_spawner.hpp"
#include "play/star_progress.hpp"

namespace qx {
namespace {

// The phases that ask something of play. Each script counts up from its first.
constexpr int kFirstDrop = 1;  // "tutorial1": drop three blocks, watch a mob run into them, then play on.
constexpr int kSecondDrop = 2;
constexpr int kWatchTheMob = 4;
/// Its drop opens the outer lines, and the player is on their own.
constexpr int kLastLessonDrop = 8;
constexpr int kUseSlot3 = 20;  // "tutorial2": one slot at a time, each for another line.
constexpr int kUseSlot2 = 21;
constexpr int kUseSlot4 = 22;
constexpr int kPushLesson = 50;  // "g1": a drop under the odd one out of a row pushes it out.
constexpr int kPushLessonOpen = 51;
constexpr int kFirstBall = 60;  // "bowling01": five launches with the plainest ball.
constexpr int kLastPlainBall = 65;
constexpr int kFirstWild = 130;  // "g2": the queue starts out wild.
constexpr int kLastWild = 131;

constexpr int kPointerPanel = 0;
constexpr int kFirstPointedSlot = 3;
constexpr int kFirstSlotPanel = 6;
constexpr int kMobAttacksPanel = 10;
constexpr int kPraisePanel = 12;
constexpr float kRefillDelay = 0.5f;

struct Script {
    std::string_view levelSetupId;
    int firstPhase;
    /// The panel that the first queue block brings, if any. It ends the first phase.
    int openingPanel = 0;
};
constexpr Script kScripts[]{
    {setup_id::kTutorial1, kFirstDrop},    {setup_id::kTutorial2, kUseSlot3}, {setup_id::kG1, kPushLesson, 2},
    {setup_id::kBowling01, kFirstBall, 9}, {setup_id::kG11, 100, 5},          {setup_id::kG2, kFirstWild, 13},
};

struct LineChange {
    int line = -1;
    int stopAt = 0;
    bool open = true;
};

/// What a drop does in one phase, besides leading to the next. Slots and panels are 0 for none.
struct DropStep {
    int phase;
    std::array<LineChange, 4> lines{};
    /// Empties the queue and grants the three stars.
    bool clearsQueue = false;
    bool hidesPanel = false;
    int pointsAtSlot = 0;
    int emptiesSlot = 0;
    bool locksQueue = false;
    int panel = 0;
    float panelDelay = 1;
    std::array<int, 2> refillsSlots{};
};
constexpr DropStep kDropSteps[]{
    {.phase = kFirstDrop, .hidesPanel = true, .locksQueue = true, .panel = 1, .panelDelay = 0.5f},
    {.phase = kSecondDrop},
    {.phase = 3, .clearsQueue = true, .hidesPanel = true, .panel = kPraisePanel},
    // The squash leaves the strong block at the stop row and a plain one under it. The new lines stop beside the
    // plain one, so that a drop into each makes the row of three that the panel pictures.
    {.phase = 5, .lines = {{{1, 5}, {3, 5}}}, .locksQueue = true, .panel = 4},
    {.phase = 6},
    {.phase = 7},
    {.phase = kLastLessonDrop, .lines = {{{0, 4}, {4, 4}}}},
    {.phase = kUseSlot3,
     .lines = {{{2, 6, false}, {1, 3}}},
     .hidesPanel = true,
     .pointsAtSlot = 2,
     .emptiesSlot = 3,
     .locksQueue = true,
     .panel = 7},
    {.phase = kUseSlot2,
     .lines = {{{1, 4, false}, {3, 3}}},
     .hidesPanel = true,
     .pointsAtSlot = 4,
     .emptiesSlot = 2,
     .locksQueue = true,
     .panel = 8},
    {.phase = kUseSlot4, .lines = {{{0, 4}, {1, 3}, {2, 6}, {4, 3}}}, .hidesPanel = true, .refillsSlots = {2, 3}},
    {.phase = kPushLessonOpen},
    {.phase = kFirstWild},
    {.phase = kLastWild},
};

struct BoosterHint {
    std::string_view id;
    int panel;
};
constexpr BoosterHint kBoosterHints[]{
    {booster_id::kSuperColor, 15}, {booster_id::kKillAll, 16},    {booster_id::kStrongLine, 17},
    {booster_id::kLine, 18},       {booster_id::kSuperTower, 19},
};
constexpr int kMostHints = 3;

const DropStep* dropStepIn(int phase) {
    for (const DropStep& step : kDropSteps)
        if (step.phase == phase) return &step;
    return nullptr;
}

constexpr bool between(int phase, int first, int last) {
    return phase >= first && phase <= last;
}

}  // namespace

int Tutorial::firstPhase(std::string_view levelSetupId) {
    for (const Script& script : kScripts)
        if (script.levelSetupId == levelSetupId) return script.firstPhase;
    return kNone;
}

bool Tutorial::freezesPlay() const {
    return between(tutorialPhase, kFirstDrop, kSecondDrop) || between(tutorialPhase, kUseSlot3, kUseSlot4);
}

bool Tutorial::stopsRefills() const {
    return tutorialPhase == kWatchTheMob || between(tutorialPhase, kUseSlot2, kUseSlot4);
}

bool Tutorial::allowsSlot(int position) const {
    if (queueLocked_ && tutorialPhase != kNone) return false;
    switch (tutorialPhase) {
        case kUseSlot3: return position == 3;
        case kUseSlot2: return position == 2;
        case kUseSlot4: return position == 4;
        default: return true;
    }
}

std::optional<int> Tutorial::forcedColor(int position) const {
    if (tutorialPhase == kUseSlot3) return position - BlockQueue::kFirstColorSlot;
    // The push lesson's panel shows a block of the first colour in the queue.
    if (between(tutorialPhase, kFirstDrop, kWatchTheMob) || between(tutorialPhase, kPushLesson, kPushLessonOpen) ||
        between(tutorialPhase, kFirstBall, kLastPlainBall))
        return 0;
    return std::nullopt;
}

bool Tutorial::forcesWild() const {
    return between(tutorialPhase, kFirstWild, kLastWild);
}

bool Tutorial::holdsSpawns() const {
    // The praise holds play while it is up, so a mob let in once it has been shown comes after it has been closed.
    const bool letsTheMobIn = tutorialPhase == kWatchTheMob && praiseShown_ && level_.spawner().globalTurn == 0;
    return between(tutorialPhase, kFirstDrop, kLastLessonDrop - 1) && !letsTheMobIn;
}

bool Tutorial::holdsTurns() const {
    return between(tutorialPhase, kFirstDrop, kLastLessonDrop);
}

bool Tutorial::holdsMoveUp() const {
    // A turn lasts longer than a block takes to slide up and push, and the merge that follows.
    return between(tutorialPhase, kPushLesson, kPushLessonOpen) ||
           (tutorialPhase == kPushLessonOpen + 1 && level_.clock.turn <= pushTurn_ + 1);
}

bool Tutorial::sparesBlocks() const {
    return between(tutorialPhase, kPushLesson, kPushLessonOpen);
}

bool Tutorial::hurriesMobs() const {
    return tutorialPhase == kWatchTheMob;
}

void Tutorial::onDrop() {
    const DropStep* step = dropStepIn(tutorialPhase);
    if (!step) return;
    ++tutorialPhase;
    if (step->phase == kPushLessonOpen) pushTurn_ = level_.clock.turn;

    BlockQueue& queue = level_.queue();
    IngameShopBtn& box = *level_.scenery().boosterBox;
    for (const LineChange& change : step->lines) level_.lines().activateLine(change.line, change.stopAt, change.open);
    if (step->clearsQueue) {
        queue.clear();
        for (int cube = 1; cube < BlockQueue::kLastSlot; ++cube) box.ChangeBgAni(cube, cube_state::kIdle);
        level_.stars().stars = kMostStars;
    }
    // Hiding a panel unlocks the queue, so it comes before the lock.
    if (step->hidesPanel) level_.screens().HideTutorialIngame();
    if (step->pointsAtSlot) level_.screens().SetTutorialIngame(kPointerPanel, slotOnScreen(step->pointsAtSlot));
    if (step->emptiesSlot) box.ChangeBgAni(step->emptiesSlot - 1, cube_state::kIdle);
    if (step->locksQueue)
        lockQueueFor(step->panel, step->panelDelay);
    else if (step->panel)
        showPanel(step->panel, step->panelDelay);
    for (const int position : step->refillsSlots)
        if (position) queue.addNextBlockInQueue(position, kRefillDelay, true);
}

void Tutorial::onArrival(int position) {
    level_.engine().log("tutorialPhase==" + std::to_string(tutorialPhase));
    if (position == kFirstPointedSlot && tutorialPhase == kFirstDrop)
        level_.screens().ShowTutorialIngame(kPointerPanel, slotOnScreen(position));
    if (position == kFirstPointedSlot && tutorialPhase == kUseSlot3) {
        level_.screens().SetTutorialIngame(kPointerPanel, slotOnScreen(position));
        lockQueueFor(kFirstSlotPanel, 1);
    }
    for (const Script& script : kScripts) {
        if (script.firstPhase != tutorialPhase || !script.openingPanel) continue;
        level_.screens().ShowTutorialIngame(script.openingPanel);
        ++tutorialPhase;
    }
}

void Tutorial::onMobReadyToAttack() {
    if (tutorialPhase != kWatchTheMob) return;
    ++tutorialPhase;
    showPanel(kMobAttacksPanel, 0.5f);
    level_.queue().fill(kRefillDelay, true);
}

void Tutorial::onBallLaunched() {
    if (between(tutorialPhase, kFirstBall, kLastPlainBall)) ++tutorialPhase;
}

void Tutorial::hintAtBooster(InAppItems& booster, float delay) {
    if (booster.tutorialShowedTimes >= kMostHints || firstPhase(level_.plan().levelSetupId) != kNone) return;
    ++booster.tutorialShowedTimes;
    for (const BoosterHint& hint : kBoosterHints)
        if (hint.id == booster.id) showPanel(hint.panel, delay);
}

void Tutorial::lockQueueFor(int panel, float delay) {
    queueLocked_ = true;
    level_.queue().untouchBlocksInQueue();
    showPanel(panel, delay);
}

void Tutorial::showPanel(int panel, float delay) {
    tween::delayedCall(level_, delay, [this, panel] {
        // The panel holds the queue from here on, and closing it opens what the phase allows.
        queueLocked_ = false;
        level_.screens().ShowTutorialIngame(panel);
        if (panel == kPraisePanel) praiseShown_ = true;
    });
}

Vec2 Tutorial::slotOnScreen(int position) const {
    return level_.engine().camera().worldToScreen(level_.geometry().slotPosition(position));
}

}  // namespace qx

/*
 * Drives one play of a level frame by frame and carries it through win, loss and continue. onFrame
 * passes on the touch, advances the clock, then tests it against the spawner's nextSpawnTime and
 * the clock's own turnTime to see whether a spawn step or a turn is due. win, lose and debug_Win
 * all go through end, which raises gameEnded and so stops the clock until ContinuePlay lowers it.
 * A win stays owed until reportWin pays it, after the delay or from leave.
 */
#include "play/level.hpp"

#include <limits>

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/camera.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/boosters.hpp"
#include "play/blocks/editor_shop_btn.hpp"
#include "play/combat/towers.hpp"
#include "play/field/move_up.hpp"
#include "play/level_parts.hpp"
#include "play/level_screens.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/mob_movement.hpp"
#include "play/staging/framing.hpp"

namespace qx {
namespace {

constexpr float kSortInterval = 0.5f;
/// The boss's path flashes on every so-manyth tick of its countdown, then every so many spawn intervals.
constexpr int kTicksBetweenPathFlashes = 8;
constexpr float kIntervalsBetweenPathFlashes = 3;
constexpr float kWinDelay = 2;
constexpr float kRefillAfterContinue = 1.5f;

}  // namespace

// The collaborators are built while parts_ is still null, so none of their constructors may call
// an accessor such as field() or plan(); they may only keep the reference to the level.
Level::Level(const LevelTemplates& templates, const LevelScenery& scenery, LevelScreens& screens)
    : templates_(templates), screens_(screens), parts_(std::make_unique<Parts>(*this, scenery)) {}

// Defined here because Parts is incomplete in the header, and unique_ptr needs the full type to
// delete it.
Level::~Level() = default;

void Level::onFrame(float deltaTime) {
    if (!running_) return;
    // The finger comes first, so that blocks can be dragged while a tutorial has play frozen.
    if (const auto& touch = engine().touch()) input().handle(*touch);
    if (tutorial().freezesPlay() || gamePaused) return;

    // Once the level has ended the field stands still until a continue: nothing spawns or moves up.
    if (gameEnded) return;
    play(deltaTime);
    // gameEnded is read again before each step, because the one before it may have ended the
    // level, as stepSpawns does through win.
    if (!gameEnded && clock.tik > spawner().nextSpawnTime) stepSpawns();
    if (!gameEnded && clock.tik > clock.turnTime) stepTurn();
}

void Level::play(float deltaTime) {
    clock.tik += deltaTime;
    moveMobs(*this, deltaTime);
    moveBlocks(*this, deltaTime);
    if (boss().isBoss && boss().onField()) {
        // While the boss is on the field, the periodic depth sort below is skipped and its timer
        // stands still.
        boss().moveBoss(deltaTime);
        return;
    }
    sortTik_ += deltaTime;
    if (sortTik_ > kSortInterval) {
        sortTik_ = 0;
        depth().SortBlocks();
    }
}

void Level::stepSpawns() {
    if (tutorial().holdsSpawns()) {
        // The tick waits, so that it comes at once when the hold ends and the next keeps its interval after it.
        spawner().nextSpawnTime = clock.tik;
        return;
    }
    if (spawner().enemiesCount > 0) {
        spawner().spawnMob();
        if (boss().isBoss && spawner().globalTurn % kTicksBetweenPathFlashes == 0) boss().ShowBossPath();
    } else if (boss().isBoss) {
        boss().ShowBossPath();
        spawner().nextSpawnTime += kIntervalsBetweenPathFlashes * spawner().fixedNextSpawnTime;
    } else if (mobs().mobsArray.empty() && !gameEnded) {
        // Until the last mob is gone this branch leaves nextSpawnTime in the past, so the test
        // runs again each frame and the win comes without waiting for another interval.
        win();
    }
}

void Level::stepTurn() {
    if (tutorial().holdsTurns()) {
        // The time goes by uncounted: the dial stands, and the next turn keeps its interval after the hold.
        clock.turnTime += LevelClock::fixedTurnTime;
        return;
    }
    ++clock.turn;
    tiles().turn(clock.turn);
    animateMoveAllUpDelay(*this);
    if (clock.turn == std::numeric_limits<int>::max()) clock.turn = 0;
    // Adding to the old deadline, not to the present time, keeps the pace even after a slow frame:
    // a turn due at 10 and taken at 10.3 is still followed by one at 12. It also keeps any
    // delayTurn made during the step.
    clock.turnTime += LevelClock::fixedTurnTime;
}

// onFrame goes on handing touches to the input after the end, so the dragged block is put back and
// the shop's hot-spot is shut here.
void Level::end(std::string_view outcome) {
    engine().log(outcome);
    gameEnded = true;
    input().letGo();
    if (scenery().shopHotSpot) scenery().shopHotSpot->touchable = false;
    screens_.levelEnded();
}

void Level::win() {
    end("WIN");
    if (plan().starsCollectTask == LevelPlan::kNoStarTask) stars().stars = kMostStars;
    owesWinReport_ = true;
    // The player may leave within these two seconds. leave then reports the win, and the flag
    // keeps this call from reporting it twice.
    tween::delayedCall(*this, kWinDelay, [this] {
        reportWin();
        showWinWindow();
    });
}

void Level::debug_Win() {
    // This must be read before end raises gameEnded. A level already won keeps its flag as it is,
    // so a win reported earlier is not reported again; a lost one owes a new report.
    if (!gameEnded || stars().stars == StarProgress::kLost) owesWinReport_ = true;
    end("WIN");
    stars().stars = kMostStars;
    reportWin();
    showWinWindow();
}

void Level::reportWin() {
    // The flag is cleared in the same step as it is read, so calling this again, or with no win
    // owed, does nothing.
    if (std::exchange(owesWinReport_, false)) progress().reportLevel(stars().stars);
}

void Level::showWinWindow() {
    if (plan().levelType == level_type::kBoss)
        screens_.showOverlay(LevelOverlay::WinBoss);
    else
        screens_.showOverlay(isBowling() ? LevelOverlay::WinBowling : LevelOverlay::Win);
}

void Level::lose(float windowDelay) {
    end("LOSE");
    stars().stars = StarProgress::kLost;
    progress().reportLevel(StarProgress::kLost);
    screens_.showOverlay(LevelOverlay::LoseBg);
    tween::delayedCall(*this, windowDelay, [this] { screens_.showOverlay(LevelOverlay::Lose); });
    playSound(sound_id::kLoseLine);
}

void Level::ContinuePlay() {
    tween::complete(engine().camera());
    // The kill count and isBoss are both read before the strike, which can change them.
    const int enemiesKilled = mobs().enemiesKilled;
    // A boss that was beaten before the loss stays beaten.
    const bool bossComesBack = boss().isBoss;
    FireUltimateBullet(*this);
    gamePaused = false;
    gameEnded = false;
    tutorial().tutorialPhase = Tutorial::kNone;

    if (isBowling()) {
        // Bowling goes on where it stood, and the strike's kills do not count.
        mobs().enemiesKilled = enemiesKilled;
    } else {
        startCounting();
        tiles().restart();
    }
    resetStars();
    tiles().removeAllHightLights();
    // For a boss beaten earlier, the count of 0 leaves nothing to spawn, so stepSpawns can grant
    // the win once the field is clear of mobs.
    if (bossComesBack)
        boss().restart();
    else if (plan().levelType == level_type::kBoss)
        spawner().enemiesCount = 0;

    queue().clear();
    queue().dotouchBlocksInQueue();
    queue().fill(kRefillAfterContinue, false);
    moveUpToRemoveHoles(*this);
    playSound(sound_id::kIngameMusic);
    playSound(sound_id::kPlayAgain);
}

void Level::leave() {
    reportWin();
    running_ = false;
    restCamera(engine().camera());
}

// The pause alone would not stop a drag from starting, since onFrame handles touches before it
// tests gamePaused; locking the queue does that.
void Level::hold() {
    untouchBlocksInQueue();
    gamePaused = true;
}

void Level::release() {
    gamePaused = false;
    dotouchBlocksInQueue();
}

void Level::untouchBlocksInQueue() {
    queue().untouchBlocksInQueue();
}

void Level::dotouchBlocksInQueue() {
    queue().dotouchBlocksInQueue();
}

void Level::addNextBlockInQueue(int position, float delayTime, bool canDoBonuses) {
    queue().addNextBlockInQueue(position, delayTime, canDoBonuses);
}

int Level::starsEarned() const {
    return stars().stars;
}

bool Level::isBowling() const {
    return plan().levelType == level_type::kBowling;
}

// Blocks are searched first, so blocks and mobs have to draw their ids from one common range: a
// mob sharing a block's id would never be found.
Object* Level::returnObjById(int id) const {
    if (const Block* block = blocks().find(id)) return &block->object();
    const Enemy* mob = mobs().find(id);
    return mob ? &mob->object() : nullptr;
}

Object& Level::spawn(Template recipe, Vec2 position) const {
    Object& copy = object().instantiate(recipe, position);
    // This replaces the template's own scale, so a caller that wants another size has to multiply
    // it in afterwards.
    copy.transform.localScale = Vec2(geometry().savedScale);
    return copy;
}

void Level::playSound(std::string_view id) const {
    game().PlaySound(id);
}

// clang-format off
const LevelScenery& Level::scenery() const { return parts_->scenery; }
const LevelPlan& Level::plan() const { return parts_->plan; }
const FieldGeometry& Level::geometry() const { return parts_->geometry; }
// From here on the references are mutable even through a const Level, as unique_ptr does not pass
// constness on. The scenery, plan and geometry are handed out read-only.
Field& Level::field() const { return parts_->field; }
Tiles& Level::tiles() const { return parts_->tiles; }
Lines& Level::lines() const { return parts_->lines; }
DepthOrder& Level::depth() const { return parts_->depth; }
FieldBlocks& Level::blocks() const { return parts_->blocks; }
BlockQueue& Level::queue() const { return parts_->queue; }
LevelInput& Level::input() const { return parts_->input; }
StarProgress& Level::stars() const { return parts_->stars; }
Tutorial& Level::tutorial() const { return parts_->tutorial; }
Mobs& Level::mobs() const { return parts_->mobs; }
MobSpawner& Level::spawner() const { return parts_->spawner; }
BossFight& Level::boss() const { return parts_->boss; }
// clang-format on

}  // namespace qx

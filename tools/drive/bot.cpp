/*
 * Separates choosing a move from carrying it out. A strategy is a closure that reads the level and
 * returns a move or nothing, and `runBot` asks it again after each short wait and performs the
 * drag. Random generators live inside the closures, so a strategy's draws advance from one call to
 * the next.
 */
#include "drive/bot.hpp"

#include <vector>

#include "drive/skilled/plans.hpp"
#include "headless/headless.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/field/field.hpp"
#include "play/level.hpp"

namespace qx {
namespace {

constexpr std::string_view kClosePanel = "HideTutorialIngame";
/// Seconds between two looks at the field.
constexpr double kThinkTime = 0.25;
constexpr double kCasualDragTime = 1.6;
constexpr float kCasualSlips = 0.2f;

bool canLiftAny(const BlockQueue& queue) {
    for (int slot = BlockQueue::kBoosterSlot; slot <= BlockQueue::kLastSlot; ++slot)
        if (const Block* block = queue.blockIn(slot); block && block->touchable) return true;
    return false;
}

}  // namespace

Strategy randomStrategy(std::uint64_t seed) {
    return [random = Random(seed)](const Level& level) mutable -> std::optional<Move> {
        std::vector<Move> moves;
        // Lists each pair of a liftable slot and an open column: two such slots and five open
        // columns give ten moves to pick from.
        for (int slot = BlockQueue::kBoosterSlot; slot <= BlockQueue::kLastSlot; ++slot) {
            const Block* block = level.queue().blockIn(slot);
            if (!block || !block->touchable) continue;
            for (int column = 0; column < level.field().fieldNoLenX(); ++column)
                if (level.field().line(column).opened) moves.push_back({slot, column});
        }
        if (moves.empty()) return std::nullopt;
        return random.pick(moves);
    };
}

Strategy skilledStrategy(double dragTime) {
    return [dragTime](const Level& level) -> std::optional<Move> {
        if (!canLiftAny(level.queue())) return std::nullopt;
        std::optional<Move> move = level.isBowling() ? skilled::planBalls(level) : skilled::planBlocks(level);
        if (move) move->seconds = dragTime;
        return move;
    };
}

Strategy casualStrategy(std::uint64_t seed) {
    // The inverted seed keeps the choice of when to slip from repeating the draws that choose the
    // random move.
    return [aimed = skilledStrategy(kCasualDragTime), slipped = randomStrategy(seed),
            random = Random(~seed)](const Level& level) mutable {
        std::optional<Move> move = aimed(level);
        if (move && random.value() < kCasualSlips) move = slipped(level);
        // A random move carries the flick time by default, so the slower drag is set for both
        // kinds.
        if (move) move->seconds = kCasualDragTime;
        return move;
    };
}

int runBot(Headless& game, const Strategy& strategy, double seconds) {
    // The handle turns null when the level is destroyed, which `playing` tests before it looks
    // inside.
    const Handle<Level> level = runningLevel();
    const double end = game.engine().time().unscaled + seconds;
    const auto playing = [&] { return level && !level->gameEnded && !game.hasQuit; };
    const auto timeLeft = [&] { return end - game.engine().time().unscaled; };

    int drops = 0;
    while (playing() && timeLeft() >= Engine::kStep) {
        if (level->gamePaused) {
            if (game.canTap(kClosePanel)) game.tap(kClosePanel);
        } else if (const std::optional<Move> move = strategy(*level)) {
            drops += dropBlock(game, move->slot, move->column, move->seconds);
        }
        // The wait ends early when play stops or less than one step of time remains. A drag
        // already begun is not cut short by the limit.
        game.waitUntil([&] { return !playing() || timeLeft() < Engine::kStep; }, kThinkTime);
    }
    return drops;
}

}  // namespace qx

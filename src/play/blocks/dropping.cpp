/*
 * Turns the drag of a queue block into lights on the field and its release into an action. On
 * release, `use` picks the action by the block's type and colour and reports whether it came to
 * anything. A failure sends the block back to its slot with the queue untouched; a success books a
 * booster first and then changes the queue. Both entry points clear the old lights before anything
 * else, so none outlive the drag.
 */
#include "play/blocks/dropping.hpp"

#include <optional>

#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_order.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/blocks/boosters.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/blocks/landing.hpp"
#include "play/combat/balls.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"

namespace qx {
namespace {

/// The "line" booster sends this many blocks up each open line, one every so often; some of them are wild.
constexpr int kLineRows = 2;
constexpr float kLineInterval = 0.1f;
constexpr float kLineWildAbove = 0.75f;

/// Three of the boosters act on the whole field, wherever they are let go.
bool needsAim(const Block& block) {
    return block.type != block_kind::kSpecial || block.color == booster_id::kSuperTower ||
           block.color == booster_id::kSuperColor;
}

std::optional<int> openColumnUnder(const Level& level, const Block& block) {
    // Empty both for a position beside the field and for a closed line, so callers need a single
    // test.
    const auto column = level.geometry().columnAt(block.transform().position().x);
    return column && level.field().line(*column).opened ? column : std::nullopt;
}

void highlightColumn(const Level& level, int column) {
    const Field& field = level.field();
    if (!field.line(column).opened || !acceptsBlock(field, column)) return;
    // Climbs from the queue row to the first cell that does not give way. Tiles already opened
    // stay unlit but do not end the climb.
    for (int row = field.queueRow(); row >= 0 && field.at(row, column).givesWay(); --row)
        if (const BgTile& tile = level.tiles().tileAt(row, column); !tile.opened)
            tile.highLight->object().setActive(true);
}

bool sendLine(Level& level) {
    int sent = 0;
    for (int row = 0; row < kLineRows; ++row) {
        for (int column = 0; column < level.field().fieldNoLenX(); ++column) {
            if (!level.field().line(column).opened) continue;
            // Decided now and copied into the delayed call; a draw above 0.75 makes the block
            // wild, about one in four.
            const bool wild = level.engine().random().value() > kLineWildAbove;
            // `sent` counts across both rounds: with three open lines the drops start at 0, 0.1
            // and 0.2 s, then 0.3, 0.4 and 0.5 s for the second round. The level may end in
            // between, hence the test inside the call.
            tween::delayedCall(level, kLineInterval * static_cast<float>(sent++), [&level, column, wild] {
                if (!level.gameEnded) level.blocks().drop(column, wild ? color_id::kAll : block_request::kAnyColor);
            });
        }
    }
    // True as soon as one drop is scheduled; whether a column then has room shows when its turn
    // comes.
    return sent > 0;
}

/// Closed lines get one too.
bool sendStrongLine(Level& level) {
    bool placed = false;
    // `|=` evaluates every drop. A short-circuiting `||` would stop at the first column that took
    // its block.
    for (int column = 0; column < level.field().fieldNoLenX(); ++column)
        placed |= level.blocks().drop(column, booster_id::kStrongLine);
    return placed;
}

/// Does what the block is for, and says whether that came to anything.
bool use(Level& level, const Block& block) {
    if (!needsAim(block)) {
        if (block.color == booster_id::kLine) return sendLine(level);
        if (block.color == booster_id::kStrongLine) return sendStrongLine(level);
        // Whatever special block needs no aim and is neither of the two lines ends up here.
        FireUltimateBullet(level);
        return true;
    }

    const auto column = openColumnUnder(level, block);
    if (!column) return false;
    // A ball needs an open line but no room in the column, so acceptsBlock is not asked.
    if (block.type == block_kind::kBall) {
        addNewBall(level, *column, block.color);
        return true;
    }
    if (block.type == block_kind::kSpecial)
        return level.blocks().drop(*column, block.color == booster_id::kSuperColor ? color_id::kAll : block.color);
    return level.blocks().drop(*column, requestFor(block.type, block.color));
}

}  // namespace

void highlighLines(Level& level, const Block& dragged) {
    level.tiles().removeAllHightLights();
    // Below the queue line a release would send the block back, so nothing is lit there.
    if (dragged.transform().position().y < level.geometry().queueLine()) return;
    if (!needsAim(dragged)) {
        for (int column = 0; column < level.field().fieldNoLenX(); ++column) highlightColumn(level, column);
    } else if (const auto column = openColumnUnder(level, dragged)) {
        highlightColumn(level, *column);
    }
}

void dropQueueBlock(Level& level, Block& block, Vec2 finger) {
    level.tiles().removeAllHightLights();
    // Tested before `use`, which already acts on the field and so must run last in the condition
    // below.
    const bool overField = block.transform().position().y > level.geometry().queueLine();
    // Nothing lands on a field that has ended, even in the moments before its window opens.
    if (level.gameEnded || !overField || !use(level, block)) return block.returnToStartPosition();

    const bool booster = block.type == block_kind::kSpecial;
    // Goes before the queue calls, because they may do away with the block whose colour serves as
    // the id here.
    if (booster) AddSpecialBlockEffect(level, block.color, finger);
    if (booster && block.color == booster_id::kSuperColor)
        level.queue().addSpecialAllBlocksInQueue();
    else
        level.queue().removeBlockInQueue(block);
}

}  // namespace qx

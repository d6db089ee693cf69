/*
 * Lays the ground under the field and switches jump tiles between ground and hole. create fills
 * bgTilesArr in a fixed row order, which tileAt relies on to compute an index instead of
 * searching, and gathers the jump tiles in a second list. turn and restart walk that second list
 * only. OpenTile changes the field's cell itself, so that the blocks and the ground agree.
 */
#include "play/field/tiles.hpp"

#include <algorithm>

#include "audio/sound_ids.hpp"
#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_templates.hpp"

namespace qx {
namespace {

/// Tiles overlap a little, so that no seam shows between them.
constexpr float kOverlap = 1.02f;

}  // namespace

void Tiles::create(int levelNo) {
    // The first levels, and all with jump tiles, keep to the plainest set.
    const auto sets = static_cast<int>(level_.templates().tilesVariants.size());
    // With 4 sets, level 6 takes set 2 and level 4 still has set 0, since the count must be below
    // the level number.
    if (sets < levelNo && level_.plan().jumpBlocks.empty()) variant_ = static_cast<std::size_t>(levelNo % sets);

    const Field& field = level_.field();
    for (int row = -1; row < field.fieldNoLenY(); ++row) {
        for (int column = -1; column <= field.fieldNoLenX(); ++column) {
            BgTile& tile = createTile(row, column);
            bgTilesArr.emplace_back(tile);
            if (tile.jumping()) jumpBlockArr.emplace_back(tile);
        }
    }
}

BgTile& Tiles::createTile(int row, int column) const {
    const LevelTemplates& templates = level_.templates();
    const auto& jumps = level_.plan().jumpBlocks;
    const auto jump = std::find_if(jumps.begin(), jumps.end(),
                                   [=](const jumpBlocksOptions& each) { return each.x == column && each.y == row; });
    // A jump entry outside the field is ignored, so a border tile is never made to jump.
    const bool jumping = jump != jumps.end() && level_.field().contains(row, column);

    Random& random = level_.engine().effectsRandom();
    Object& object = level_.spawn(jumping ? random.pick(templates.bgJumpTiles) : templates.bgTile,
                                  level_.geometry().returnPosition(row, column));
    // spawn has already set the scale to the field's cells, so the overlap has to be multiplied in
    // afterwards.
    object.transform.localScale *= kOverlap;
    object.sortingGroup()->sorting = {SortingLayer::BgTiles, level_.depth().next()};

    BgTile& tile = *object.get<BgTile>();
    tile.x = column;
    tile.y = row;
    object.name = tile.id();
    // The tile keeps a pointer into the plan's jumpBlocks, so that vector must not be changed or
    // reallocated while the tiles live.
    if (jumping)
        tile.jumpOptions = &*jump;
    else
        tile.sr->sprite = random.pick(row == level_.field().queueRow() ? sprites().bgRedTiles : sprites().bgTiles);
    tile.highLight->sprite = sprites().highlight;
    tile.danger->sprite = sprites().arrow;
    tile.danger->color = kClear;
    return tile;
}

BgTile& Tiles::tileAt(int row, int column) const {
    const int width = level_.field().fieldNoLenX() + 2;
    // Both indices are moved up by one for the borders. With 6 columns a row has 8 tiles, so row
    // 0, column 0 is entry 1 * 8 + 0 + 1 = 9. A row or column out of range can still land on
    // another tile; at() throws only past the ends of the list.
    return *bgTilesArr.at((row + 1) * width + column + 1);
}

const TilesVariants& Tiles::sprites() const {
    return level_.templates().tilesVariants[variant_];
}

void Tiles::removeAllHightLights() const {
    for (const Handle<BgTile>& tile : bgTilesArr) tile->highLight->object().setActive(false);
}

void Tiles::OpenTile(const jumpBlocksOptions& jumpOptions, bool how) const {
    const int row = jumpOptions.y;
    const int column = jumpOptions.x;
    Field& field = level_.field();
    if (how) {
        // The cell is crushed first, while it still shows what stands there; put then marks it as
        // a hole.
        level_.blocks().crushCell(row, column);
        field.put(row, column, CellStat::Hole);
        level_.playSound(sound_id::kJump);
        level_.spawn(level_.templates().effects.bgJumpTileOpenEffect, level_.geometry().returnPosition(row, column));
    } else if (field.at(row, column).stat == CellStat::Hole) {
        // A tile that was down already may have something standing on it.
        field.clear(row, column);
    }
    // Either way the cell's content may have changed, so the draw order and the shaking are worked
    // out again.
    level_.depth().SortBlocks();
    level_.blocks().CheckShaking();
}

void Tiles::turn(int turn) const {
    for (const Handle<BgTile>& tile : jumpBlockArr) tile->Turn(turn);
}

void Tiles::restart() const {
    for (const Handle<BgTile>& tile : jumpBlockArr) {
        // Only tiles that differ from their starting state are switched, so one that already fits
        // plays no opening or closing.
        if (tile->opened == tile->jumpOptions->startPositionOpened) continue;
        if (tile->opened)
            tile->DoClose();
        else
            tile->DoOpen();
    }
}

}  // namespace qx

/*
 * Draws a tutorial picture, a small board before and after a move with an arrow between them, from
 * maps written as text. Each letter stands for a piece with a sprite, a role and a scale, and '/'
 * starts a new row. Sizes are worked out in cells first; then one cell size is chosen that lets
 * the whole picture fit. The role decides whether a piece glows, pulses, bobs under a hand or is
 * drawn dizzy.
 */
#include "scene/ui_kit/lesson.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/engine.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/vignettes.hpp"

namespace qx {
namespace {

using namespace kit;

enum class Role {
    Plain,
    Dropped,  ///< The piece that the player adds.
    Result,
    Beaten,
};

struct Piece {
    // Must be unique, since the lookup takes the first match. Case counts: 'b' is a block lying on
    // the board, 'B' the same block being dropped.
    char letter;
    std::string_view sprite;
    Role role = Role::Plain;
    float scale = 1;
};

/// '.' is an empty cell.
constexpr Piece kPieces[]{
    {'b', "block-blue"},
    {'r', "block-red"},
    {'y', "block-yellow"},
    {'g', "block-green"},
    {'w', "block-rainbow"},
    {'B', "block-blue", Role::Dropped},
    {'R', "block-red", Role::Dropped},
    {'Y', "block-yellow", Role::Dropped},
    {'W', "block-rainbow", Role::Dropped},
    {'s', "strong-blue"},
    {'S', "strong-blue", Role::Result, 1.15f},
    {'#', "strong-line"},
    {'t', "tower-blue", Role::Plain, 1.1f},
    {'T', "tower-blue", Role::Result, 1.3f},
    {'U', "tower-yellow", Role::Result, 1.3f},
    {'V', "tower-red", Role::Result, 1.15f},
    {'X', "tower-super", Role::Result, 1.4f},
    {'*', "star", Role::Result, 1.3f},
    {'+', "icon-star", Role::Result},
    {'m', "mob-01-radish", Role::Plain, 1.1f},
    {'d', "mob-01-radish", Role::Beaten, 1.1f},
    {'a', "mob-02-acorn", Role::Beaten, 1.1f},
    {'o', "ball-blue", Role::Dropped},
    {'=', "tile-queue"},
    {'_', "trap-down-meadow", Role::Plain, 1.4f},
    {'^', "trap-up-meadow", Role::Plain, 1.4f},
    {'!', "heart-broken", Role::Plain, 1.5f},
    {'1', "booster-super-color", Role::Result, 1.7f},
    {'2', "booster-kill-all", Role::Result, 1.7f},
    {'3', "booster-strong-line", Role::Result, 1.7f},
    {'4', "booster-line", Role::Result, 1.7f},
    {'5', "booster-super-tower", Role::Result, 1.7f},
};

// The size is a limit for both maps and the arrow together. The largest cell stops a lesson of few
// cells from filling it with oversized pieces.
constexpr Vec2 kLargestPicture{664, 316};
constexpr float kLargestCell = 132;
/// In cells, the arrow between before and after with the room around it.
constexpr float kGap = 1.1f;

const Piece& pieceOf(char letter) {
    for (const Piece& piece : kPieces)
        if (piece.letter == letter) return piece;
    // A letter without a piece fails loudly as soon as the lesson is drawn. '.' has no entry
    // either, so it must be sorted out before the lookup.
    throw std::invalid_argument(std::string("no tutorial piece is written ") + letter);
}

/// Columns and rows.
Vec2 gridOf(std::string_view map) {
    // The first row sets the width, and find gives npos when there is only one, hence the min.
    // "bb/.B" is 2 by 2. Later rows should not be longer, or they would stick out to the right.
    return {std::min(map.find('/'), map.size()), 1 + std::count(map.begin(), map.end(), '/')};
}

/// In cells. A piece on its own may be drawn larger than one.
Vec2 extentOf(std::string_view map) {
    // "T" alone takes 1.3 by 1.3 cells. In larger maps an enlarged piece just overlaps its
    // neighbours.
    return map.size() == 1 ? Vec2(pieceOf(map.front()).scale) : gridOf(map);
}

void drawPiece(Object& step, const Piece& piece, Vec2 at, float cell) {
    const float size = cell * piece.scale;
    if (piece.role == Role::Beaten) {
        vignette::dizzyMob(step, piece.sprite, at, size);
        return;
    }
    // Added before the sprite, so that it shines from behind.
    if (piece.role != Role::Plain) glow(step, at, size * 1.7f, kGold.faded(0.8f));
    // The motion goes on this group, so the hand moves along with the piece it holds.
    Object& sprite = group(step, piece.sprite, at);
    // Sprites made of parts go through cutOut, which gets a scale factor where picture gets a
    // size; hence the division by the sprite's own width.
    if (const Sprite drawing = step.engine().sprite(piece.sprite); drawing->parts.empty())
        picture(sprite, piece.sprite, {}, size);
    else
        cutOut(sprite, piece.sprite, {}, size / drawing->size.x);
    if (piece.role == Role::Result) pulse(sprite, 0.06f);
    if (piece.role == Role::Dropped) {
        picture(sprite, "hand", Vec2(0.36f, -0.34f) * cell, cell * 0.66f);
        // The bob swings 7 units either way, and lowering the group by 7 makes the cell itself the
        // highest point.
        bob(sprite, 14, 1).transform.localPosition.y -= 7;
    }
}

void drawMap(Object& parent, std::string_view map, float x, float cell) {
    Object& step = group(parent, "step", {x, 0});
    // Centre of the first cell with the board centred on 0: a map of 3 by 2 starts at (-1, 0.5).
    const Vec2 topLeft = (gridOf(map) - 1.f) * Vec2(-0.5f, 0.5f);
    // The dropped piece goes last, so that its hand lies over the neighbours.
    for (const bool dropped : {false, true}) {
        Vec2 place = topLeft;
        for (const char letter : map) {
            if (letter == '/') {
                place = {topLeft.x, place.y - 1};
                continue;
            }
            // The test for '.' has to come first, because pieceOf throws on it.
            if (letter != '.' && (pieceOf(letter).role == Role::Dropped) == dropped)
                drawPiece(step, pieceOf(letter), place * cell, cell);
            // Moves on for empty cells and for pieces left to the other pass too, so both passes
            // agree on every place.
            place.x += 1;
        }
    }
}

}  // namespace

Vec2 drawLesson(Object& parent, const Lesson& lesson) {
    const Vec2 before = extentOf(lesson.before);
    const Vec2 after = extentOf(lesson.after);
    const Vec2 cells{before.x + kGap + after.x, std::max(before.y, after.y)};
    // With a board of 3 by 2 and a lone "S" after it, the picture is 3 + 1.1 + 1.15 = 5.25 cells
    // wide and 2 high. The limits are 132, 664 / 5.25 = 126.5 and 316 / 2 = 158, so the width
    // decides.
    const float cell = std::min({kLargestCell, kLargestPicture.x / cells.x, kLargestPicture.y / cells.y});

    // Everything is laid out from this edge, still in cells: in the same example it is -2.625,
    // which centres the board at -1.125, the arrow at 0.925 and the result at 2.05.
    const float left = -cells.x / 2;
    drawMap(parent, lesson.before, (left + before.x / 2) * cell, cell);
    picture(parent, "arrow", {(left + before.x + kGap / 2) * cell, 0}, cell * 0.72f);
    drawMap(parent, lesson.after, (-left - after.x / 2) * cell, cell);
    // The size actually covered, about 664 by 253 in that example, so the caller can place things
    // around it.
    return cells * cell;
}

}  // namespace qx

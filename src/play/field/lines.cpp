/*
 * Writes a column's open flag and stop row into the grid, then plays the change as delayed tweens
 * on its tiles. The delayed forms wait in a level routine and then call activateLine; breach calls
 * it after marking the stars lost. create has to run before a line opens, since opening moves a
 * marker made there. checkLines stands apart: it reads the grid and plays a warning without
 * changing any line.
 */
#include "play/field/lines.hpp"

#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/mobs.hpp"
#include "play/star_progress.hpp"

namespace qx {
namespace {

constexpr float kClosedBrightness = 0.45f;
constexpr float kAboveStopRowBrightness = 0.75f;
/// Seconds from one tile of a sweep to the next.
constexpr float kSweepStep = 0.07f;
constexpr float kPunchTime = 0.5f;
constexpr float kLoseWindowDelay = 3;

constexpr float kDangerFade = 0.3f;
constexpr float kDangerStep = 0.1f;

Color tileColor(const lineOptions& line, int row) {
    // The two factors multiply: a tile above the stop row of a closed line gets 0.45 * 0.75, about
    // 0.34, and one at or below the stop row of an open line gets 1.
    const float brightness = (line.opened ? 1 : kClosedBrightness) * (row < line.stopAt ? kAboveStopRowBrightness : 1);
    return {brightness, brightness, brightness};
}

float fadeTime(LineSweep sweep) {
    return sweep == LineSweep::Slow ? 0.5f : 0.35f;
}

/// The delay of the topmost tile. Each one below it starts sooner, so the sweep runs upwards.
float firstDelay(const Field& field, LineSweep sweep) {
    // The extra 1 stands for the border row at -1. With nine rows a Slow sweep starts its topmost
    // tile at 0.7 s and, one step less for each row, its lowest at 0.07 s.
    return static_cast<float>(field.fieldNoLenY() + 1) * kSweepStep * (sweep == LineSweep::Slow ? 1 : 0.5f);
}

}  // namespace

void Lines::create() {
    for (int column = 0; column < level_.field().fieldNoLenX(); ++column) {
        Object& marker = level_.spawn(level_.templates().stopLine, level_.geometry().returnPosition(0, column));
        SpriteRenderer& picture = *marker.find<SpriteRenderer>();
        picture.sprite = level_.engine().effectsRandom().pick(level_.tiles().sprites().stopLines);
        picture.color = kClear;
        // Markers are added in column order, because showStopMarker finds them by line number.
        stopLinesArr_.emplace_back(marker);
    }
}

void Lines::activateLine(int lineNo, int lineStop, bool openLine, LineSweep sweep) {
    Field& field = level_.field();
    if (lineNo < 0 || lineNo >= field.fieldNoLenX()) return;
    // Comes before anything is shown: the marker's place and the tiles' shades are read back from
    // this record.
    field.lines[static_cast<std::size_t>(lineNo)] = {openLine, lineStop};
    if (openLine) showStopMarker(lineNo);

    if (sweep != LineSweep::Red) {
        // A border column has no line of its own, so it takes the state of the outermost line
        // beside it. In a field of one column, that line sweeps both borders.
        if (lineNo == 0) sweepBorder(-1, lineNo, sweep);
        if (lineNo + 1 == field.fieldNoLenX()) sweepBorder(lineNo + 1, lineNo, sweep);
    }
    sweepColumn(lineNo, sweep);
    if (sweep == LineSweep::Red) shakeAndLose();
}

void Lines::activateLineWithDelay(int lineNo, int lineStop, bool openLine, float delayTime, LineSweep sweep) {
    level_.routines().after(delayTime, [=, this] { activateLine(lineNo, lineStop, openLine, sweep); });
}

void Lines::refreshLater(int lineNo, float delayTime) {
    level_.routines().after(delayTime, [=, this] {
        if (const lineOptions line = level_.field().line(lineNo); line.opened)
            activateLine(lineNo, line.stopAt, true, LineSweep::Fast);
    });
}

void Lines::breach(int lineNo) {
    // Has to come before activateLine, whose Red sweep ends in shakeAndLose, where the stars
    // decide whether the level is lost.
    level_.stars().stars = StarProgress::kLost;
    level_.stars().updateHud();
    activateLine(lineNo, level_.field().line(lineNo).stopAt, true, LineSweep::Red);
}

void Lines::showStopMarker(int lineNo) const {
    Object& marker = *stopLinesArr_[static_cast<std::size_t>(lineNo)];
    // returnPosition gives centres, so half a row less is the stop row's upper edge: a stop row of
    // 3 gives 2.5, the boundary between rows 2 and 3.
    const float topEdge = static_cast<float>(level_.field().line(lineNo).stopAt) - 0.5f;
    marker.transform.setPosition(level_.geometry().returnPosition(topEdge, static_cast<float>(lineNo)));
    tween::color(*marker.find<SpriteRenderer>(), kWhite, 0.3f).delay(0.5f);
}

void Lines::sweepBorder(int column, int lineNo, LineSweep sweep) const {
    const Field& field = level_.field();
    float delay = firstDelay(field, sweep);
    for (int row = -1; row < field.fieldNoLenY(); ++row, delay -= kSweepStep) {
        BgTile& tile = level_.tiles().tileAt(row, column);
        level_.depth().bringToFront(tile.object());
        tween::color(*tile.sr, tileColor(field.line(lineNo), row), fadeTime(sweep)).delay(delay);
    }
}

void Lines::sweepColumn(int lineNo, LineSweep sweep) const {
    const Field& field = level_.field();
    const float scale = level_.geometry().savedScale;
    const float duration = fadeTime(sweep);
    const bool red = sweep == LineSweep::Red;
    float delay = firstDelay(field, sweep);
    for (int row = -1; row < field.fieldNoLenY(); ++row) {
        BgTile& tile = level_.tiles().tileAt(row, lineNo);
        // Going from the top down, each tile gets a higher order than the one above it, so a
        // swelling tile is drawn over its upper neighbour.
        level_.depth().bringToFront(tile.object());
        // A jump tile gets a new order but neither colour nor punch. It uses up no step either, so
        // the next tile down takes its delay.
        if (tile.jumping()) continue;

        const Color color = tileColor(field.line(lineNo), row);
        if (red) {
            tween::color(*tile.sr, {color.r, 0, 0}, duration).delay(delay);
            tween::delayedCall(tile, delay, [this, &tile] { addRedEffect(tile); });
        }
        // In a Red sweep this waits for the reddening to end and then brings back the line's own
        // shade. A tile with a delay of 0.035 s turns red until 0.385 s and recovers after that.
        tween::color(*tile.sr, color, duration).delay(red ? delay + duration : delay);

        // Finishes a punch still running, so that the new one starts from the resting scale and
        // not from a swollen one.
        tween::complete(tile.transform());
        tween::punchScale(tile.transform(), Vec2(0.3f * scale), kPunchTime, 1).delay(delay);
        // Row -1 is border and lies outside the grid, so no block is looked up there.
        if (const Block* block = row >= 0 ? level_.blocks().at(row, lineNo) : nullptr)
            tween::punchScale(block->transform(), Vec2(0.17f * scale), kPunchTime, 1).delay(delay);
        delay -= red ? kSweepStep / 2 : kSweepStep;
    }
}

void Lines::shakeAndLose() const {
    Camera& camera = level_.engine().camera();
    tween::shakePosition(camera, {.duration = 1.2f, .strength = 0.3f});
    // The short shake has already been started. The rest is left out while stars remain, and also
    // once the game has ended, so that a later breach does not lose the level again.
    if (level_.stars().stars >= 0 || level_.gameEnded) return;

    level_.lose(kLoseWindowDelay);
    tween::shakePosition(camera, {.duration = 3, .strength = 0.7f}).delay(0.5f);
    level_.mobs().stayAll();
}

void Lines::addRedEffect(const BgTile& tile) const {
    // The fire template is optional; without it the tile still turns red but gets no flames.
    if (const Template fire = level_.templates().effects.efffire) level_.spawn(fire, tile.transform().position());
}

void Lines::checkLines() const {
    const Field& field = level_.field();
    for (int column = 0; column < field.fieldNoLenX(); ++column) {
        if (!isInDanger(field, column)) continue;
        for (int row = 0; row < field.fieldNoLenY(); ++row) {
            SpriteRenderer& arrow = *level_.tiles().tileAt(row, column).danger;
            const float delay = kDangerStep * static_cast<float>(row);
            tween::fade(arrow, 1, kDangerFade).delay(delay);
            // Starts just as the fade in ends. The arrow in row 2 appears from 0.2 to 0.5 s and
            // fades out from 0.5 to 0.8 s, so the flash runs down the column.
            tween::fade(arrow, 0, kDangerFade).delay(delay + kDangerFade);
        }
    }
}

}  // namespace qx
